// The sheet opener: the steps before a sheet file is read (specialties, sheet path, remembered
// folder, character key, weapon choices), the read sheet applied to the window in the order that
// runs the handlers an open runs, and the common tail that makes the rest of the program follow the
// new character. A plain-text sheet from the character generator is imported instead: its fields go
// into the plain boxes and the same common tail follows. A failed open leaves the blank sheet and no
// sheet path, without a message.
#include "core/app/Clock.h"
#include "core/files/SheetPaths.h"
#include "core/files/VtmImport.h"
#include "core/sheet/Traits.h"
#include "core/sheet/Clans.h"
#include "core/sheet/LevelCombos.h"
#include "core/sheet/SheetFields.h"
#include "core/sheet/SheetValues.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/roller/frmHTML.h"
#include "ui/combat/DisciplinesActions.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Pictures.h"
#include "ui/platform/Services.h"
#include "ui/platform/TextBoxes.h"
#include "ui/sheet/SheetPicture.h"
#include "ui/sheet/frmSpec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

#include <algorithm>

namespace vantry {

namespace {

// The clan list takes any text: a text that is one of its entries chooses that entry, any other
// stands in its edit area alone. Either way the clan handlers run.
void setClanText(QComboBox *clan, const QString &text)
{
    const int entry = clan->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) {
        clan->setCurrentIndex(entry);
    } else {
        clan->setCurrentIndex(-1);
        clan->setEditText(text);
    }
}

// Refills a list from code, as the design's lists are filled: no entry chosen afterwards and no
// handler run on the way.
void refill(QComboBox *list, const QStringList &entries)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
    if (list->isEditable())
        list->setEditText(QString());
}

// Unticks boxes 0..last and gives them the unspent colour. Only the boxes a roll spent change: a
// new colour restyles the box, which is slow for a whole track.
template <std::size_t N> void resetPointBoxes(PointBoxes<N> &boxes, std::size_t last, qint32 unspent)
{
    for (std::size_t i = 0; i <= last && i < N; ++i) {
        // A box not made yet is unticked in its first colour.
        if (!boxes.made(i) && boxes.firstColour(i) == unspent)
            continue;
        boxes[i]->setChecked(false);
        if (foreColor(boxes[i]) != unspent)
            setForeColor(boxes[i], unspent);
    }
}

// Holds back the repaints of a window while it lives: the window's update requests wait, and one is
// sent when the hold ends, so the window then paints what changed under it in one go. (Turning
// updates off and on again would mark every control of the window for painting.)
class PaintsHeldBack : public QObject
{
public:
    explicit PaintsHeldBack(QWidget *widget)
        : m_window(widget->window())
    {
        m_window->installEventFilter(this);
    }
    ~PaintsHeldBack() override
    {
        m_window->removeEventFilter(this);
        if (m_held)
            QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    PaintsHeldBack(const PaintsHeldBack &) = delete;
    PaintsHeldBack &operator=(const PaintsHeldBack &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            m_held = true;
            return true;
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_held = false;
};

// A box takes a value from the file. A box that holds it already is left alone: its change
// handler does not run for the same text, and every box laid out again is what an open costs.
void setBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        setWholeText(box, text);
}

// A whole number of a box (leading number, halves to even); false on a 16-bit overflow.
bool wholeNumber(const QLineEdit *box, qint16 *value)
{
    bool overflow = false;
    *value = toInt16(val(box->text()), &overflow);
    return !overflow;
}

// A trait ticked or a discipline picked into the pool.
bool anyPoolPick(const frmMain &w)
{
    for (const QCheckBox *box : w.sheet.Chk1.existing()) {
        if (box && box->isChecked())
            return true;
    }
    for (int k = 0; k < kDisciplineCount; ++k) {
        if (w.roller.disciplinePicked(k))
            return true;
    }
    return false;
}

} // namespace

void frmMain::cmdOK_Click()
{
    M.Specialties.fill(QString());
    M.SheetPath = sheet.txtFile->text();
    files.rememberFolderOf(M.SheetPath);
    M.CharKey = charKey((files.clock ? *files.clock : *P.clock).now());
    M.FirearmIndex = -1;
    M.MeleeIndex = -1;

    auto failed = [this] {
        files.blankSheet();
        M.HoldEvents = 0;
        M.SheetPath.clear();
    };

    if (isImportPath(M.SheetPath)) {
        // The blank sheet under HoldEvents keeps the chosen action.
        M.HoldEvents = 1;
        const PaintsHeldBack held(client);
        files.blankSheet();
        const VtmImportResult imported = importVtmFile(M.SheetPath);
        if (!imported.ok) {
            failed();
            return;
        }
        files.applyImport(imported.sheet);
        M.HoldEvents = 0;
        // An imported sheet has no sheet file until Save As names one; the recent files take the
        // imported path from txtFile.
        M.SheetPath.clear();
        if (!files.commonTail())
            failed();
        return;
    }

    M.HoldEvents = 0;
    // The window shows the opened sheet once it is whole: a repaint halfway, when the open lets
    // pending events run, would draw every field twice.
    const PaintsHeldBack held(client);
    // The file is read before the sheet is blanked, so that the blank step can leave a box that
    // already holds its text from the file. A trait or discipline picked into the pool is
    // unpicked by the blank step, which reads its box: then every box is emptied.
    const ChrReadResult read = readChrFile(M.SheetPath);
    files.blankSheet(read.ok && !anyPoolPick(*this) ? &read.sheet : nullptr);
    if (!read.ok || !files.applySheet(read) || !files.commonTail())
        failed();
}

bool FilesPart::applySheet(const ChrReadResult &read)
{
    SheetPart &s = w.sheet;
    Module1 &M = w.M;
    const ChrSheet &c = read.sheet;

    // The generation list copies its number back into TxtC(2) and sets the blood pool from it.
    for (int i = CharacterNameField; i <= GenerationField; ++i)
        setBoxText(s.TxtC[i], c.TxtC[size_t(i)]);
    if (read.generationEntry >= 0)
        s.Combo2->setCurrentIndex(read.generationEntry);
    for (int i = NatureField; i <= ConceptField; ++i)
        setBoxText(s.TxtC[i], c.TxtC[size_t(i)]);
    // The clan list switches the virtue captions.
    if (!s.TxtC[ClanField]->text().isEmpty())
        setClanText(s.cmbClan, s.TxtC[ClanField]->text());

    for (int i = 0; i < kCustomAbilityCount; ++i)
        setBoxText(s.TxtA[i], c.TxtA[size_t(i)]);
    for (int i = 0; i < kTraitCount; ++i)
        setBoxText(s.Txt[i], c.Txt[size_t(i)]);
    for (int k = 0; k < kDisciplineCount; ++k) {
        setBoxText(s.TxtS[k], c.TxtS[size_t(k)]);
        setBoxText(s.TxtS1[k], c.TxtS1[size_t(k)]);
    }
    for (int i = VirtueOneBox; i <= HumanityBox; ++i)
        setBoxText(s.TxtV[i], c.TxtV[size_t(i)]);
    for (int k = 0; k < kBackgroundCount; ++k) {
        setBoxText(s.Txtm[k], c.Txtm[size_t(k)]);
        setBoxText(s.TxtB[k], c.TxtB[size_t(k)]);
        setBoxText(s.TxtMF[k], c.TxtMF[size_t(k)]);
    }
    if (!c.TxtHst.isEmpty() || !s.TxtHst->document()->isEmpty())
        s.TxtHst->setPlainText(c.TxtHst);
    for (int i = PathNameField; i <= ApparentAgeField; ++i)
        setBoxText(s.TxtC[i], c.TxtC[size_t(i)]);

    if (read.hasKeyedLines) {
        // The weapon lists are emptied and filled without a handler; the level boxes each run
        // their window's change handler; a chosen weapon runs its list's handler.
        setCarriedWeapons(w, c.cmbW, c.cmbM);
        M.Specialties = c.Specialties;
        M.HtmlPost = c.HtmlPost;
        {
            const ActionListHold hold(w.P);
            for (int i = 0; i < int(c.thaumLevels.size()); ++i) {
                if (!c.thaumLevels[size_t(i)].isEmpty())
                    w.P.thaum().setLevelText(i, c.thaumLevels[size_t(i)]);
            }
            for (int i = 0; i < int(c.necroLevels.size()); ++i) {
                if (!c.necroLevels[size_t(i)].isEmpty())
                    w.P.necro().setLevelText(i, c.necroLevels[size_t(i)]);
            }
        }
        if (read.firearmChosen)
            M.FirearmIndex = qint16(chooseFirearm(w, c.FirearmIndex));
        if (read.meleeChosen)
            M.MeleeIndex = qint16(chooseMeleeWeapon(w, c.MeleeIndex));
        if (read.bloodPoolRead)
            setBoxText(s.TxtV[BloodPoolBox], c.TxtV[BloodPoolBox]);
        if (read.bloodPerTurnRead)
            setBoxText(s.TxtV[PerTurnBox], c.TxtV[PerTurnBox]);
        // A picture that cannot be loaded (gone, a folder, damaged, no picture at all) is a
        // missing one: the sheet opens without it.
        if (!c.picturePath.isEmpty()) {
            const QPixmap picture = loadPicture(c.picturePath);
            if (!picture.isNull()) {
                showPicture(s.Image3, picture);
                s.Image3->setProperty("Tag", c.picturePath);
            }
        }
        s.ScoreSheet();
        DoEvents();
        AssignWeapons(w);
        // The HTML settings window takes HtmlPost 0..4 (trimmed) into its boxes and ticks its three
        // boxes where HtmlPost 5..7 is not empty; it reads them itself each time it loads, and when
        // its controls are built.
        if (frmHTML *html = w.P.htmlIfLoaded(); html && html->built())
            html->Form_Load();
    }

    w.setWindowTitle(captionAfterOpen(s.TxtC[CharacterNameField]->text()));
    QStringList targets = { QStringLiteral("Strength"), QStringLiteral("Dexterity"), QStringLiteral("Stamina"),
        QStringLiteral("Health") };
    for (const QLineEdit *name : s.TxtS) {
        const QString n = trimBlanks(name->text());
        if (!n.isEmpty())
            targets.append(n);
    }
    refill(w.roller.cmbBP1, targets);
    return true;
}

void FilesPart::applyImport(const ChrSheet &c)
{
    SheetPart &s = w.sheet;
    // Plain boxes only: the clan and generation lists stay unselected, so no handler runs.
    for (int i = CharacterNameField; i <= ConceptField; ++i)
        setBoxText(s.TxtC[i], c.TxtC[size_t(i)]);
    for (int i = 0; i < kTraitBoxCount; ++i)
        setBoxText(s.Txt[i], c.Txt[size_t(i)]);
    // Each discipline row of the import also carries a background.
    for (int k = 0; k < kDisciplineCount; ++k) {
        setBoxText(s.TxtS[k], c.TxtS[size_t(k)]);
        setBoxText(s.TxtS1[k], c.TxtS1[size_t(k)]);
        setBoxText(s.Txtm[k], c.Txtm[size_t(k)]);
        setBoxText(s.TxtB[k], c.TxtB[size_t(k)]);
    }
    for (int k = 0; k < kBackgroundCount; ++k)
        setBoxText(s.TxtMF[k], c.TxtMF[size_t(k)]);
    for (int i = VirtueOneBox; i <= HumanityBox; ++i)
        setBoxText(s.TxtV[i], c.TxtV[size_t(i)]);
}

bool FilesPart::commonTail()
{
    SheetPart &s = w.sheet;
    Module1 &M = w.M;

    s.TxtWW->setText(QStringLiteral("Current Willpower: ") + s.TxtV[WillpowerBox]->text()
        + QStringLiteral("     Current Bloodpool: ") + s.TxtV[BloodPoolBox]->text());
    // The points left never go below 0.
    qint16 number = 0;
    if (!wholeNumber(s.TxtV[WillpowerBox], &number))
        return false;
    M.WPLeft = std::max<qint16>(0, number);
    QStringList willpowerEntries;
    for (int i = 0; i < s.Combo1[WillpowerLevel]->count(); ++i)
        willpowerEntries.append(s.Combo1[WillpowerLevel]->itemText(i));
    s.Label5->setText(willpowerEntryText(willpowerEntries, M.WPLeft));
    if (!wholeNumber(s.TxtV[BloodPoolBox], &number))
        return false;
    M.BPLeft = std::max<qint16>(0, number);
    if (!wholeNumber(s.TxtV[PerTurnBox], &number))
        return false;
    M.BloodPerTurn = number;

    w.SaveSettings();

    const VirtueSet &virtues = sheetVirtueSet(s.cmbClan->currentText());
    s.Label1[VirtueOneCaption]->setText(virtues.firstCaption);
    s.Label1[VirtueTwoCaption]->setText(virtues.secondCaption);
    refill(s.Combo1[VirtueOneLevel], virtues.firstEntries);
    refill(s.Combo1[VirtueTwoLevel], virtues.secondEntries);

    DoEvents();
    w.roller.LoadDice();
    w.P.specialty().hide();

    resetPointBoxes(s.Check4, 69, s.Check4.colour(kBloodColourBox));
    resetPointBoxes(s.ChkWPP, 9, s.ChkWPP.colour(kWillpowerColourBox));
    s.Label4[WillpowerLeftLabel]->setText(QStringLiteral("WP Left: ") + plainNumber(M.WPLeft));
    s.Label4[BloodLeftLabel]->setText(QStringLiteral("BP Left: ") + plainNumber(M.BPLeft));

    s.SetVal();
    Menuu(s.txtFile->text());
    s.ThNec();
    return true;
}

} // namespace vantry
