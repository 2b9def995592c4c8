// The general roll on the main window: its controls read into a plain input, the roll made in
// core, and the result written back in the order of the roll's steps (points left and their boxes,
// a raised attribute and the rescoring, the difficulty of a quick roll, the attack successes, the
// result boxes, the roll code and its record), then the roller made ready for the next roll.
#include "ui/roller/RollerPart.h"

#include "core/roller/RollHistory.h"
#include "core/sheet/LevelCombos.h"
#include "core/sheet/PointTracks.h"
#include "core/sheet/SheetFields.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantry {

namespace {

// The last box of each track that ever shows. The box after it holds the track's unspent colour,
// which opening a sheet gives back to the others, so a roll never blackens it.
constexpr int kLastWillpowerBox = kWillpowerBoxCount - 2;
constexpr int kLastBloodBox = kBloodBoxesShown - 1;

template <std::size_t N> void markSpent(PointBoxes<N> &boxes, BoxRange range)
{
    for (int i = range.first; i <= range.last && i < int(N); ++i) {
        QCheckBox *box = boxes[size_t(i)];
        box->setChecked(true);
        // A new colour restyles the box; most boxes a roll reaches are black already.
        if (foreColor(box) != kBlack)
            setForeColor(box, kBlack);
    }
}

} // namespace

GeneralRollInput RollerPart::readRollInput() const
{
    const Module1 &M = w.M;
    const SheetPart &s = w.sheet;
    GeneralRollInput in;
    in.dice = Dice->currentText();
    in.diff = Diff->currentText();
    in.formula = Text2->text();
    in.action = cmbAct->currentText();
    in.poolSpecs = M.PoolSpecs;
    in.specialized = Check1[SpecializedBox]->isChecked();
    // A greyed "Show Rolls" is not unticked.
    in.showRolls = chkShow->checkState() != Qt::Unchecked;
    in.spendWillpower = chkWP->isChecked();
    in.bloodCount = cmbBP->currentText();
    in.bloodUse = cmbBP1->currentText();
    in.bloodUseIndex = cmbBP1->currentIndex();
    if (in.bloodUseIndex >= 0 && in.bloodUseIndex <= 2)
        in.bloodAttribute = s.Txt.text(size_t(in.bloodUseIndex));
    in.wpLeft = M.WPLeft;
    in.bpLeft = M.BPLeft;
    in.woundLevel = M.WoundLevel;
    in.woundPenalty = M.WoundPenalty;
    in.potenceRating = M.PotenceRating;
    in.actionText = M.ActionText;
    in.firearm = w.combat.cmbW->currentText();
    in.attackSuccesses = w.combat.txtDam[AttackSuccessBox]->text();
    in.dodgeSuccesses = w.combat.txtDam[DodgeSuccessBox]->text();
    in.quickRollKind = w.QuickRollKind;
    if (in.quickRollKind == 3) {
        in.quickRollName = QStringLiteral("Willpower");
    } else if (in.quickRollKind >= 0 && in.quickRollKind <= 4) {
        static constexpr int kLabelOfKind[]
            = { VirtueOneCaption, VirtueTwoCaption, CourageCaption, WillpowerCaption, HumanityCaption };
        in.quickRollName = trimBlanks(s.captionText(kLabelOfKind[in.quickRollKind]));
    }
    return in;
}

void RollerPart::showPointsLeft()
{
    const Module1 &M = w.M;
    SheetPart &s = w.sheet;
    s.Label4[WillpowerLeftLabel]->setText(wpLeftLabel(M.WPLeft));
    s.Label4[BloodLeftLabel]->setText(bpLeftLabel(M.BPLeft));
    // The level of the willpower left: entry (points left - 1) of the willpower list.
    const QComboBox *levels = s.Combo1[WillpowerLevel];
    const int entry = M.WPLeft - 1;
    s.Label5->setText(entry >= 0 && entry < levels->count() ? levels->itemText(entry) : QString());
}

void RollerPart::markSpentBoxes()
{
    const Module1 &M = w.M;
    SheetPart &s = w.sheet;
    markSpent(s.ChkWPP, spentBoxRange(M.WPLeft, rating(s.TxtV[WillpowerBox]->text()), kLastWillpowerBox));
    markSpent(s.Check4, spentBoxRange(M.BPLeft, rating(s.TxtV[BloodPoolBox]->text()), kLastBloodBox));
}

void RollerPart::Command1_Click()
{
    Module1 &M = w.M;
    SheetPart &s = w.sheet;
    Text1->clear();
    const GeneralRollInput in = readRollInput();
    const GeneralRollResult r = generalRoll(in, *w.P.die);
    SpecTag = r.specTag;
    RollNote = r.rollNote;

    // The charges of the formula, the willpower box and the blood.
    M.WPLeft = qint16(r.wpLeft);
    M.BPLeft = qint16(r.bpLeft);
    if (r.willpowerSpent && r.wpLeft == 0)
        chkWP->setChecked(false);
    if (r.raisedAttribute >= 0) {
        s.Txt[size_t(r.raisedAttribute)]->setText(r.raisedRating);
        s.ScoreSheet();
    }
    showPointsLeft();
    markSpentBoxes();

    if (in.quickRollKind >= 0)
        Diff->setEditText(r.diff);
    if (r.setsAttackSuccesses)
        w.combat.txtDam[AttackSuccessBox]->setText(r.attackSuccesses);
    Text1->setPlainText(r.text);
    Results->setPlainText(r.text);
    RecordRoll(r.text);

    chkWP->setChecked(false);
    cmbBP->setCurrentIndex(-1);
    cmbBP1->setCurrentIndex(-1);
    cmbAct_Click();
    w.focusActionList();
}

void RollerPart::RecordRoll(const QString &result)
{
    if (!Record->isChecked())
        return;
    Module1 &M = w.M;
    const SheetPart &s = w.sheet;
    RollCodeInput in;
    for (int i = 0; i < kRatingCount; ++i)
        in.ratings[size_t(i)] = rating(s.Txt.text(size_t(i)));
    in.name = s.TxtC.text(CharacterNameField);
    in.generation = s.TxtC.text(GenerationField);
    in.clan = s.cmbClan->currentText();
    in.charKey = M.CharKey;
    in.charAge = M.CharAge;
    in.benchPoints = M.BenchPoints;
    in.totalPoints = M.TotalPoints;
    in.wpLeft = M.WPLeft;
    in.bpLeft = M.BPLeft;
    in.bloodPerTurn = M.BloodPerTurn;
    in.healthIndex = optHealthGroup.selected();

    const RecordedRoll rec = recordRoll(M.RollCounter, in, result, *w.P.clock, programFile(kRollHistFile.toString()));
    if (!rec.recorded)
        return;
    M.RollCode = rec.rollCode;
    clipboard().setText(rec.rollCode);
}

} // namespace vantry
