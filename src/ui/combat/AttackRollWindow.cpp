// The combat attack roll on the main window: the attack's panel boxes, the difficulty, the formula,
// the description and the willpower choice read into the roll, the roll made in core, and its text,
// points left, attack successes and record written back. Unlike the general roll, the action is not
// chosen again, so the panels keep their values.
#include "core/combat/AttackRoll.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackOptions.h"
#include "ui/roller/RollerPart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantry {

void RollerPart::RollAttack()
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
    AttackRollInput in;
    in.kind = attackKind(cmbAct->currentText());
    // The pool, damage and initiative boxes and the initiative box of each kind.
    int pool = 14, damage = 15, initiative = 16, initBox = 0;
    if (in.kind == AttackKind::Melee) {
        pool = 9, damage = 8, initiative = 7, initBox = 1;
    } else if (in.kind == AttackKind::Brawl) {
        pool = 3, damage = 2, initiative = 1, initBox = 2;
    }
    in.pool = attackBoxText(w, pool);
    in.damage = attackBoxText(w, damage);
    in.initiative = attackBoxText(w, initiative);
    in.rollInitiative = c.chkInit[size_t(initBox)] && c.chkInit[size_t(initBox)]->isChecked();
    if (in.kind == AttackKind::Firearm)
        in.extraShots = c.txtShot->text();
    in.diff = Diff->currentText();
    in.formula = Text2->text();
    in.actionText = M.ActionText;
    in.woundLevel = M.WoundLevel;
    in.woundPenalty = M.WoundPenalty;
    in.specialized = Check1[SpecializedBox]->isChecked();
    in.spendWillpower = chkWP->isChecked();
    in.wpLeft = M.WPLeft;
    // A greyed "Show Rolls" is not unticked.
    in.showRolls = chkShow->checkState() != Qt::Unchecked;
    in.potenceRating = M.PotenceRating;
    in.charmedExistence = Check2->isChecked();

    const AttackRollResult r = attackRoll(in, *w.P.die);
    M.AttackParts = r.parts;
    M.ShotDice = r.shots.dice;
    M.ShotCount = qint16(r.shots.count);
    if (!r.rolled)
        return;

    M.WPLeft = qint16(r.wpLeft);
    if (r.willpowerUsedUp)
        chkWP->setChecked(false);
    showPointsLeft();
    markSpentBoxes();
    c.txtDam[AttackSuccessBox]->setText(r.attackSuccesses);

    M.AttackResult = r.text;
    Results->setPlainText(r.text);
    if (r.text.size() > 2)
        RecordRoll(r.text);

    chkWP->setChecked(false);
    cmbBP->setCurrentIndex(-1);
    cmbBP1->setCurrentIndex(-1);
    w.focusActionList();
}

} // namespace vantry
