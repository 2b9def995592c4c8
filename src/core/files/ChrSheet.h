// The character sheet file (.chr): a plain struct of everything a sheet file holds, the writer that
// turns it into the file's bytes and the reader that turns a file's bytes back into it. The main
// window copies its controls into a ChrSheet to save and copies a read ChrSheet into its controls to
// open; the rules of the format (quoting, the fixed block of 96 lines, the keyed lines, the notes
// encoding, the limits of the reader) live here and nowhere else.
//
// The file: text lines as toFileText writes them (windows-1252, UTF-8 for a line the page lacks
// letters for), CR LF line ends, one value a line between double quotes (nothing
// escaped). Lines 1-96 are the fixed block: the header "Character Sheet V.4", TxtC 0..5, TxtA 0..5,
// Txt 0..44, nine and nine empty lines (read into TxtS/TxtS1 0..8), TxtV 0..4, six and six empty
// lines (read into Txtm/TxtMF 0..5), the notes with "|" for each line break, two empty lines. From
// line 97 on, keyed lines in this order: "C-" "G1-" "G2-" path and ages, "F-" per firearm item,
// "Ann-" per specialty, "D1-"/"D2-" per named discipline, "M-" per melee item, "B1-"/"B2-"/"M1-"
// per background row and merit line, "HTn-" per HTML post slot, "THn-"/"NCn-" per path level,
// "W1-" "W2-" the weapon choices, "BP1-" "BP2-" the blood values, "IM-" the picture path.
//
// Opening a sheet with readChrFile / readChrSheet. Before it the window empties Specialties, takes
// the path as SheetPath, remembers its folder, takes a new CharKey, sets FirearmIndex and MeleeIndex
// to -1, sets HoldEvents to 0 and blanks the sheet (Command9_Click). When the result is not ok, the
// window blanks the sheet again, sets HoldEvents to 0, empties SheetPath and stops: no message, no
// common tail (the recent list, the settings file and the points left stay as they were). The
// handlers an original open would have run before its failure only touch what the blank sheet
// empties again, so nothing of the failed file is applied. When the result is ok, the window
// applies it in this order, because setting these controls from code runs their handlers:
//   1. TxtC 0..2 := sheet.TxtC 0..2; then, when generationEntry >= 0, Combo2 selects that entry
//      (runs Combo2_Click, which rewrites TxtC(2), TxtV(5) and TxtV(6)); below 0 it stays unselected.
//   2. TxtC 3..5; then, when TxtC(1) is not empty, cmbClan's edit text := TxtC(1) (runs
//      cmbClan_Change).
//   3. TxtA, Txt, TxtS 0..12, TxtS1 0..12, TxtV 0..4, Txtm, TxtB, TxtMF 0..15 and TxtHst (plain boxes,
//      no handler runs; rows the file did not give are empty in the struct, as the blank sheet left
//      them). TxtC 6..8 likewise.
//   4. Only when hasKeyedLines:
//      a. cmbW and cmbM := sheet.cmbW and sheet.cmbM, with no item selected (a Qt combo selects its
//         first item on its own: set the index back to -1 without firing the handler);
//         Specialties := sheet.Specialties; HtmlPost := sheet.HtmlPost;
//      b. every frmThaum.Text1(i) / frmNecro.Text1(i) whose sheet value is not empty := that value
//         (each runs that window's change handler);
//      c. when firearmChosen: cmbW selects sheet.FirearmIndex (runs cmbW_Click), then FirearmIndex :=
//         the selection; when meleeChosen: the same with cmbM, cmbM_Click and MeleeIndex;
//      d. when bloodPoolRead: TxtV(5) := sheet.TxtV(5); when bloodPerTurnRead: TxtV(6) :=
//         sheet.TxtV(6) (otherwise they keep what Combo2_Click wrote);
//      e. when sheet.picturePath names a picture that loads: Image3 shows that picture and its
//         Tag := the path; a picture that cannot be loaded (missing, a folder, damaged, not a
//         picture) is treated as missing: no picture, no message, the rest of the sheet opens;
//      f. ScoreSheet; let pending events run; AssignWeapons; frmHTML's Text1 0..4 := HtmlPost 0..4
//         trimmed and its Check1 0..2 ticked where HtmlPost 5..7 is not empty.
//   5. The caption := captionAfterOpen(TxtC(0)); cmbBP1 := "Strength", "Dexterity", "Stamina",
//      "Health", then every TxtS that is not blank, trimmed, in row order.
//   6. The common tail (TxtWW, WPLeft, Label5, BPLeft, BloodPerTurn, SaveSettings, the Sabbat lists,
//      LoadDice, frmSpec hidden, the point boxes, Label4, SetVal, Menuu, ThNec).
// Within one key the last line wins; a window that wants every intermediate handler run can replay
// keyedLines (every keyed line the reader applied, in file order; a "W1-"/"W2-" line met while its
// list was empty is not among them).
#pragma once

#include "core/sheet/SheetFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vantry {

// Everything one .chr file holds. Members carry the names of the controls and module values they
// come from; every text is as the control holds it (the writer trims, the reader does not).
struct ChrSheet
{
    std::array<QString, 9> TxtC; // 0 name, 1 clan, 2 generation, 3 nature, 4 demeanor, 5 concept (fixed
                                 // block); 6 path name "C-", 7 real age "G1-", 8 apparent age "G2-"
    std::array<QString, 6> TxtA; // names of the custom abilities 39..44
    std::array<QString, 45> Txt; // ratings in trait index order
    std::array<QString, 13> TxtS; // discipline names ("D1-")
    std::array<QString, 13> TxtS1; // discipline ratings ("D2-")
    std::array<QString, 7> TxtV; // 0..2 virtues, 3 willpower, 4 humanity (fixed block);
                                 // 5 blood pool "BP1-", 6 blood per turn "BP2-"
    std::array<QString, 16> Txtm; // background names ("B1-")
    std::array<QString, 16> TxtB; // background ratings ("B2-")
    std::array<QString, 16> TxtMF; // merits and flaws ("M1-")
    QString TxtHst; // notes; line breaks are CR LF after reading (CR LF, LF or CR to write)
    QStringList cmbW; // carried firearm items ("F-"), untrimmed, in list order
    QStringList cmbM; // carried melee items ("M-")
    std::array<QString, 51> Specialties; // "Ann-": slot n of trait n; the writer stores 0..44
    std::array<QString, 8> HtmlPost; // "HT0-".."HT7-"
    std::array<QString, 5> thaumLevels; // frmThaum.Text1 0..4 ("TH0-".."TH4-")
    std::array<QString, 3> necroLevels; // frmNecro.Text1 0..2 ("NC0-".."NC2-")
    qint16 FirearmIndex = -1; // "W1-": the chosen item of cmbW, -1 for none
    qint16 MeleeIndex = -1; // "W2-"
    QString picturePath; // "IM-": Image3's Tag, empty without a picture

    bool operator==(const ChrSheet &) const = default;
};

// Why an open failed. Every failure leaves the blank sheet.
enum class ChrReadError {
    None,
    Unreadable, // the file is missing, unreadable, not a file, or too large to be a sheet
    EndsInsideBlock, // fewer lines than the fixed block needs (valid: 81, 93, 96 or more)
    GenerationAbove16, // the generation value of line 4 is above 16
    SpecialtyIndex, // an "A" line's index outside 0..50
    TooManyDisciplines, // a 14th "D1-" or "D2-" line
    TooManyBackgrounds, // a 17th "B1-", "B2-" or "M1-" line
    WeaponIndex, // a "W1-"/"W2-" value that is no number or lies outside -1 .. last item
};

// One keyed line as the reader applied it, in file order.
struct ChrKeyedLine
{
    int line = 0; // 1-based line number in the file
    QString key; // "C-", "A", "HT3-", ...
    QString value; // the rest of the value after the key, untrimmed
};

struct ChrReadResult
{
    bool ok = false;
    ChrReadError error = ChrReadError::None;
    int errorLine = 0; // 1-based line at which the reading failed (0 when ok)
    int lineCount = 0; // lines in the file
    ChrSheet sheet; // the sheet read; blank when not ok
    int generationEntry = -1; // Combo2 entry to select (generation - 3), -1 to leave it unselected
    bool hasBackgroundBlock = false; // the file went on after line 81 (lines 82-93 were read)
    bool hasNotes = false; // the file went on after line 93 (lines 94-96 were read)
    bool hasKeyedLines = false; // the file went on after line 96: the keyed step runs
    bool firearmChosen = false; // a "W1-" line selected in a non-empty cmbW
    bool meleeChosen = false; // a "W2-" line selected in a non-empty cmbM
    bool bloodPoolRead = false; // a "BP1-" line was read
    bool bloodPerTurnRead = false; // a "BP2-" line was read
    std::vector<ChrKeyedLine> keyedLines;
};

// The file's bytes for a sheet.
QByteArray writeChrSheet(const ChrSheet &sheet);

// The sheet held by a file's bytes. Untrusted input: any bytes give a result, never a crash.
ChrReadResult readChrSheet(const QByteArray &bytes);

// The same for a file on disk (path as given, not trimmed). A file that cannot be read gives
// ChrReadError::Unreadable.
ChrReadResult readChrFile(const QString &path);

// Writes the sheet to path through a temporary file renamed over the old one. False when the file
// could not be written; the old file is then untouched and the save must not be reported as done.
bool writeChrFile(const QString &path, const ChrSheet &sheet);

// Window captions: after an open the trimmed name with every character that follows a blank turned
// to upper case, after a save the trimmed name as typed; both followed by "'s Dice".
QString captionAfterOpen(const QString &name);
QString captionAfterSave(const QString &name);

} // namespace vantry
