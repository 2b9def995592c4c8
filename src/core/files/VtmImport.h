// The import of VtMChar plain-text sheets: a line parser that takes a character generator's text
// sheet, laid out in columns, and fills what it recognises of the main window's sheet. It turns the
// file's bytes into a ChrSheet holding only the fields an import sets; every other field is empty,
// as the blank sheet leaves it. The file is untrusted: any bytes give a result, never a crash.
//
// The layout it accepts: heading lines with label fields "Name: ", "Clan: ", "Generation: ",
// "Nature: ", "Demeanor: ", "Concept: " (label, one blank, the value; fields apart by two blanks or
// more); attribute and ability lines with each trait as "name  :  r" or "name:  r"; a line holding
// "Discip" before the discipline rows ("discipline  :  r  background  :  r", with the virtues
// "Conscience  :"/"Callousness  :", "Self-Control  :"/"Instincts  :", "Courage  :"/"Morale  :"
// anywhere after); a line holding "Other Traits" before the other traits, whose lines carry the
// merits and flaws from column 51; "Willpower" and "Humanity" lines with the rating in columns 46 to
// 49. Every line without a colon is skipped; all text tests are case-sensitive. A heading label with
// nothing after it in its field ("Concept:" ending its line or followed by a field gap) gives an
// empty field; a trait name inside a heading field's value ("Concept: Lawyer") is not that trait.
//
// Opening a ".txt" path (isImportPath) with importVtmFile. Before it the window takes the open's
// first steps as for a .chr file (Specialties emptied, SheetPath := the path, its folder remembered,
// a new CharKey, FirearmIndex and MeleeIndex -1), then sets HoldEvents to 1 and blanks the sheet
// (Command9_Click, which under HoldEvents keeps the chosen action). Then:
//   - not ok: the window blanks the sheet again (HoldEvents still 1), sets HoldEvents to 0, empties
//     SheetPath and stops: no common tail, so the recent list, the settings file and the points left
//     stay as they were. No message (error and errorLine say why, for a window that wants to).
//   - ok: the window sets these plain boxes from the sheet, in any order (no handler runs for them):
//     TxtC 0..5 (the hidden TxtC 1 and 2 only: cmbClan and Combo2 stay unselected and empty),
//     Txt 0..38, TxtS and TxtS1 0..12, Txtm and TxtB 0..12, TxtMF 0..15, TxtV 0..4. It leaves
//     TxtV 5 and 6, TxtA, TxtC 6..8, the notes, specialties, weapons, HTML post, path levels and
//     picture as the blank sheet made them. Then HoldEvents := 0, SheetPath := "" (an imported sheet
//     has no sheet file until Save As names one), and the open's common tail runs, whose Menuu puts
//     the imported path (txtFile's text, not the emptied SheetPath) at the head of the recent files.
//     An import neither sets the window caption, nor refills cmbBP1, nor scores the sheet.
#pragma once

#include "core/files/ChrSheet.h"

#include <QByteArray>
#include <QString>

namespace vantry {

// Why an import failed. Every failure leaves the blank sheet.
enum class VtmImportError {
    None,
    Unreadable, // the file is missing, unreadable, not a file, or over 1 MB (a sheet is a few KB)
    TooManyDisciplineRows, // a 14th discipline row (the discipline boxes end at row 12)
    TooManyMeritLines, // a 17th merit or flaw line
    BackgroundWithoutColon, // a discipline row whose rest after the rating holds no ":"
    TraitWithoutValue, // a trait name too close to the end of a "name:  r" line to leave a value
};

struct VtmImportResult
{
    bool ok = false;
    VtmImportError error = VtmImportError::None;
    int errorLine = 0; // 1-based line at which the import failed (0 when ok or unreadable)
    // The fields the import sets: TxtC 0..5 (the name with one blank in front), Txt 0..38, TxtS,
    // TxtS1, Txtm and TxtB rows 0..disciplineRows-1, TxtMF 0..meritLines-1, TxtV 0..4. Everything
    // else is empty. Blank when not ok.
    ChrSheet sheet;
    int disciplineRows = 0; // discipline and background rows read (at most 13)
    int meritLines = 0; // merit and flaw lines read (at most 16)
};

// The sheet a VtMChar text sheet's bytes give (each line windows-1252 or UTF-8, as fromFileText
// reads them; lines end at CR LF, LF or CR).
VtmImportResult importVtmSheet(const QByteArray &bytes);

// The same for a file on disk; a file that cannot be read gives VtmImportError::Unreadable.
VtmImportResult importVtmFile(const QString &path);

} // namespace vantry
