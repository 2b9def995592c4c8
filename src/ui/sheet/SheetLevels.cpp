// The sheet fields chosen from lists: the clan with its type-ahead and the virtue captions it
// sets, the generation with the blood pool it gives, the five level combos that write the ratings,
// and the two rows of point boxes laid out from the pool and the willpower.
#include "ui/sheet/SheetPart.h"

#include "core/sheet/Clans.h"
#include "core/sheet/Generation.h"
#include "core/sheet/LevelCombos.h"
#include "core/sheet/PointTracks.h"
#include "core/sheet/SheetFields.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"
#include "ui/app/frmMain.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/KeyCodes.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vantry {

namespace {

// Gives the rule functions a plain list of texts, in list order, so that an entry's position there
// equals its index in the combo.
QStringList entriesOf(const QComboBox *c)
{
    QStringList entries;
    entries.reserve(c->count());
    for (int i = 0; i < c->count(); ++i)
        entries.append(c->itemText(i));
    return entries;
}

// Places the boxes a layout moves; the others stay where they are.
template <std::size_t N> void applyTrack(PointBoxes<N> &boxes, const std::array<TrackBox, N> &track)
{
    for (std::size_t i = 0; i < N; ++i) {
        const TrackBox &b = track[i];
        // A box the layout does not move also keeps its visibility, since both showing and hiding
        // are skipped.
        if (!b.moved)
            continue;
        // Hidden boxes go through placeHidden, which only notes the place of a box not made yet.
        // Using boxes[i] here would create every hidden box of the track.
        if (!b.visible) {
            boxes.placeHidden(i, b.rect);
            continue;
        }
        setTwipsGeometry(boxes[i], b.rect.left(), b.rect.top(), b.rect.width(), b.rect.height());
        boxes[i]->show();
    }
}

} // namespace

namespace {

// Filling an empty list chooses its first entry; the lists start with no entry chosen. Each list
// is filled before its handlers are connected.
void fillList(QComboBox *c, const QStringList &entries)
{
    // Typed text never completes itself nor chooses an entry by Enter.
    c->setCompleter(nullptr);
    c->addItems(entries);
    // Adding entries to an empty combo selects entry 0; this undoes it, and Combo2_GotFocus relies
    // on the index being below 0 until a generation is chosen.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

} // namespace

void SheetPart::buildLevelLists()
{
    fillList(cmbClan, clanEntries());
    fillList(Combo2, generationEntries());
    // Page -1 stands for the combos made with the window; those on later pages are filled when
    // their page is made.
    fillLevelLists(-1);
}

void SheetPart::fillLevelLists(int page)
{
    // Combo1[i] asks the page maker for the page again, even while that page is being built, so
    // makePage has to accept such a repeated call.
    Combo1.forPage(page, [this](size_t i) { fillList(Combo1[i], levelEntries(int(i))); });
}

void SheetPart::connectLevelHandlers()
{
    // Two signals are needed: typing changes the text without choosing an entry, and choosing
    // changes the index. Both end in clanCaptions.
    QObject::connect(cmbClan, &QComboBox::editTextChanged, &w, [this] { cmbClan_Change(); });
    QObject::connect(cmbClan, &QComboBox::currentIndexChanged, &w, [this] { cmbClan_Click(); });
    auto &clan = ControlEvents::on(cmbClan);
    clan.keyDown = [this](int &k, int) { cmbClan_KeyDown(k); };
    clan.keyPress = [this](int &k) { cmbClan_KeyPress(k); };
    clan.lostFocus = [this] { cmbClan_LostFocus(); };

    QObject::connect(Combo2, &QComboBox::currentIndexChanged, &w, [this] { Combo2_Click(); });
    auto &generation = ControlEvents::on(Combo2);
    generation.gotFocus = [this] { Combo2_GotFocus(); };
    generation.keyPress = [this](int &k) { Combo2_KeyPress(k); };

    connectLevelPage(-1);
}

void SheetPart::connectLevelPage(int page)
{
    Combo1.forPage(page, [this](size_t k) {
        // The index is copied into each handler, because the handlers run long after this loop has
        // ended.
        const int i = int(k);
        QObject::connect(Combo1[k], &QComboBox::currentIndexChanged, &w, [this, i] { Combo1_Click(i); });
        auto &level = ControlEvents::on(Combo1[k]);
        level.keyPress = [this, i](int &key) { Combo1_KeyPress(i, key); };
        level.keyUp = [this, i](int &key, int) { Combo1_KeyUp(i, key); };
        level.lostFocus = [this, i] { Combo1_LostFocus(i); };
    });
}

void SheetPart::clanCaptions()
{
    // The captions follow the text as it stands, whether it was chosen or typed.
    const VirtueCaptions captions = clanVirtueCaptions(cmbClan->currentText());
    Label1[VirtueOneCaption]->setText(captions.first);
    Label1[VirtueTwoCaption]->setText(captions.second);
}

void SheetPart::cmbClan_Change()
{
    clanCaptions();
}

void SheetPart::cmbClan_Click()
{
    clanCaptions();
}

void SheetPart::cmbClan_KeyDown(int &)
{
    clanCaptions();
}

void SheetPart::cmbClan_KeyPress(int &keyAscii)
{
    const ClanKeyResult r = clanTypeAhead(w.TypeAhead, keyAscii);
    // Every key is swallowed, so what appears in the box comes from the entry chosen below and not
    // from the characters themselves.
    keyAscii = 0;
    // The letters collected so far are left alone here; moving the focus away runs
    // cmbClan_LostFocus, which clears them.
    if (r.focusGeneration) {
        Combo2->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Stored before the test for a match, so the next key continues from the returned letters even
    // when no entry was found.
    w.TypeAhead = r.typeAhead;
    if (r.entry < 0)
        return;
    cmbClan->setCurrentIndex(r.entry);
    // Choosing the entry that is already chosen gives back its text as well.
    if (cmbClan->currentText() != cmbClan->itemText(r.entry))
        cmbClan->setEditText(cmbClan->itemText(r.entry));
    // Selects the first selectionLength characters of the entry. A combo without an edit line has
    // nothing to select.
    if (QLineEdit *edit = cmbClan->lineEdit())
        edit->setSelection(0, r.selectionLength);
}

// The clan reaches its sheet field only when the focus leaves the list, not with each key.
void SheetPart::cmbClan_LostFocus()
{
    TxtC[ClanField]->setText(trimBlanks(cmbClan->currentText()));
    w.TypeAhead.clear();
}

void SheetPart::Combo2_Click()
{
    // The field must be written first, because SetGeneration reads the generation from it and not
    // from the combo.
    TxtC[GenerationField]->setText(generationNumberText(Combo2->currentText()));
    SetGeneration();
}

void SheetPart::Combo2_GotFocus()
{
    // Choosing the first entry runs Combo2_Click, so merely entering an untouched list sets a
    // generation and lays out the blood track.
    if (Combo2->currentIndex() < 0)
        Combo2->setCurrentIndex(0);
}

void SheetPart::Combo2_KeyPress(int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    Combo1[WillpowerLevel]->setFocus(Qt::OtherFocusReason);
}

void SheetPart::Combo1_Click(int index)
{
    // While SetVal moves the combos to match the ratings, writing back from here would overwrite
    // the very ratings it is showing.
    if (w.SettingValues == 1)
        return;
    TxtV[levelRatingBox(index)]->setText(levelRatingText(index, Combo1[index]->currentIndex()));
    // Only willpower has a row of boxes to lay out, and ShowWillpower reads the rating written
    // just above.
    if (index == WillpowerLevel)
        ShowWillpower();
    Label5->setText(willpowerEntryText(entriesOf(Combo1[WillpowerLevel]), val(TxtV[WillpowerBox]->text())));
}

void SheetPart::Combo1_KeyPress(int index, int &keyAscii)
{
    const LevelKeyResult r = levelKeyPress(index, keyAscii);
    if (r.swallowed)
        keyAscii = 0;
    // The entry is chosen before the focus moves, so the rating is already updated when
    // Combo1_LostFocus scores the sheet.
    if (r.choose)
        Combo1[index]->setCurrentIndex(r.entry);
    QWidget *target = nullptr;
    switch (r.focus) {
    case LevelFocus::VirtueTwo:
        target = Combo1[VirtueTwoLevel];
        break;
    case LevelFocus::Courage:
        target = Combo1[CourageLevel];
        break;
    case LevelFocus::Humanity:
        target = Combo1[HumanityLevel];
        break;
    case LevelFocus::PathName:
        target = TxtC[PathNameField];
        break;
    case LevelFocus::Nature:
        target = TxtC[NatureField];
        break;
    case LevelFocus::Stay:
        break;
    }
    // Stay leaves the target null, and the focus remains on this combo.
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void SheetPart::Combo1_KeyUp(int index, int &)
{
    // Choosing the entry already chosen sends no index signal, so the rating is written again on
    // key release. Unlike Combo1_Click, this does not look at SettingValues.
    TxtV[levelRatingBox(index)]->setText(levelRatingText(index, Combo1[index]->currentIndex()));
}

void SheetPart::Combo1_LostFocus(int index)
{
    // Leaving the willpower combo sets the points left to the full rating, even if no entry
    // changed: with a rating of 6 and 4 points left, 6 are left afterwards. This comes before the
    // sheet is scored.
    if (index == WillpowerLevel)
        w.M.WPLeft = rating(TxtV[WillpowerBox]->text());
    ScoreSheet();
    w.TypeAhead.clear();
}

// Runs opposite to Combo1_Click: the ratings on the sheet choose the combo entries. SettingValues
// must be 1 before the first combo moves and return to 0 after the last, or later choices would
// write no rating.
void SheetPart::SetVal()
{
    w.SettingValues = 1;
    const std::array<QString, 5> ratings { TxtV[VirtueOneBox]->text(), TxtV[VirtueTwoBox]->text(),
        TxtV[CourageBox]->text(), TxtV[WillpowerBox]->text(), TxtV[HumanityBox]->text() };
    const LevelSelections s = levelSelections(ratings, w.M.WPLeft, entriesOf(Combo1[WillpowerLevel]));
    for (int i : { VirtueOneLevel, VirtueTwoLevel, CourageLevel, WillpowerLevel, HumanityLevel })
        Combo1[i]->setCurrentIndex(s.entries[std::size_t(i)]);
    // Set here directly because Combo1_Click, which otherwise renews this label, returns early
    // during this method.
    Label5->setText(s.willpowerLabel);
    w.SettingValues = 0;
}

void SheetPart::SetGeneration()
{
    const GenerationValues v
        = generationValues(TxtC[GenerationField]->text(), TxtV[BloodPoolBox]->text(), TxtV[PerTurnBox]->text());
    // When the values do not come from the table, the blood pool and per-turn boxes keep what they
    // held.
    if (v.fromTable) {
        TxtV[BloodPoolBox]->setText(v.bloodPool);
        TxtV[PerTurnBox]->setText(v.perTurn);
    }
    // Read back from the box after the step above, so the track matches the pool shown, whether it
    // came from the table or was there before.
    applyTrack(Check4, bloodTrackLayout(val(TxtV[BloodPoolBox]->text())));
    lblMax->setText(v.maxCaption);
}

void SheetPart::ShowWillpower()
{
    // The number of points comes from the rating box, not from the points left, so Combo1_Click
    // has to write the rating before calling this.
    applyTrack(ChkWPP, willpowerTrackLayout(val(TxtV[WillpowerBox]->text())));
}

} // namespace vantry
