// The melee panel: a maneuver with a hand weapon, or aimed use of a ranged or thrown one, summed into
// the panel's boxes from the character's ratings and the chosen weapon.
#include "ui/combat/ManeuverPanels.h"

#include "core/combat/Maneuvers.h"
#include "core/roller/PoolBuild.h"
#include "core/sheet/SheetFields.h"
#include "core/text/Numbers.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/combat/ManeuverPanelParts.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Twips.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace vantry {

void buildMeleePanel(frmMain &w)
{
    CombatPart &c = w.combat;
    QWidget *panel = c.Frame10;

    setTwipsGeometry(c.Label1_22, 60, 720, 880, 255);
    setTwipsGeometry(c.List2, 960, 690, 3360, 1020);
    c.List2->setObjectName(QStringLiteral("List2"));
    // The choice is the selected entry: the focus may make an entry current without choosing it.
    QObject::connect(c.List2, &QListWidget::itemSelectionChanged, &w, [&w] { List2_Click(w); });
    // Mouse events on an item view arrive at its viewport, so the double-click is caught there and
    // not on the list itself.
    ControlEvents::on(c.List2->viewport()).dblClick = [&w] { List2_DblClick(w); };
    for (int i = 0; i < 2; ++i)
        QObject::connect(c.chkMm[size_t(i)], &QCheckBox::toggled, &w, [&w, i] { chkMm_Click(w, i); });

    // The list ends at 690 + 1020 = 1710, so the rows start 60 twips below it. Six rows of 285
    // bring rows.top() from 1770 to 3480, which puts the damage caption at 3525. Adding or
    // removing a row moves that caption too.
    PanelRows rows(panel, 1770);
    rows.text(QStringLiteral("Requirements:"), c.Txtt[MeleeRequirementsBox]);
    QLabel *initiative = rows.numbers(QStringLiteral("Roll Initiative"), c.Txtt[MeleeInitiativeBox],
        c.lblCombat[MeleeInitiativeFormula], QStringLiteral(" Wits+Dexterity+mod"),
        QStringLiteral(" Wits+Dexterity+mod"));
    // The caption toggles the panel's roll-initiative box through the sheet's label handler.
    w.sheet.fileInitiativeCaption(MeleeInitiativeCaption, initiative);
    c.Label1_33 = rows.numbers(QStringLiteral("Dicepool  to Hit . . . . . . ."), c.Txtt[MeleePoolBox],
        c.lblCombat[MeleePoolFormula], QStringLiteral("Dexterity+Brawl"), QStringLiteral("Dexterity+Brawl"));
    rows.numbers(QStringLiteral("Damage . . . . . . . . ."), c.Txtt[MeleeDamageBox], c.lblCombat[MeleeDamageFormula],
        QStringLiteral("Str+Weap+Maneuver"), QStringLiteral("Strength+mod"));
    rows.numbers(QStringLiteral("Moves . . . . . . . . . ."), c.Txtt[MeleeMovesBox], c.lblCombat[MeleeMovesFormula],
        QStringLiteral("Dex+mod=steps allowed"), QStringLiteral("Dex+mod=paces / turn"));
    rows.text(QStringLiteral("Results:"), c.Txtt[MeleeResultsBox]);
    // The rows above have to exist by now, as they create the boxes this loop names.
    for (int i = 6; i <= 11; ++i)
        c.Txtt[size_t(i)]->setObjectName(QStringLiteral("Txtt_%1").arg(i));
    // The target options stand below the caption on the left, the initiative box on the right.
    moveDamageCaption(c.Damge[MeleePanelSlot], panel, 1650, rows.top() + 45, 2690);
}

void List2_Click(frmMain &w) { chooseManeuver(w, w.combat.List2, &MeleeManeuver); }

void List2_DblClick(frmMain &w) { deselectManeuver(w, w.combat.List2, 9); }

// Targeting depends on aiming: any change of the aiming box unticks targeting, which stays enabled
// only while aiming is ticked. Unticking a ticked targeting box emits toggled and re-enters this
// handler with index 1. That nested call changes no other box, so it ends there, and the outer
// call then refills the panel once more.
void chkMm_Click(frmMain &w, int index)
{
    CombatPart &c = w.combat;
    if (index < 0 || index > 1)
        return;
    QCheckBox *box = c.chkMm[size_t(index)];
    const bool ticked = box->isChecked();
    showCaptionColor(box, ticked ? kWhite : kBlack);
    if (index == 0) {
        c.chkMm[MeleeTargetingCheck]->setChecked(false);
        c.chkMm[MeleeTargetingCheck]->setEnabled(ticked);
    }
    // MeleeManeuver reads the roller's dice and pool text, so the pool has to be rebuilt before it
    // runs.
    w.roller.LoadDice();
    MeleeManeuver(w, QStringLiteral("Aim"));
}

// Sums one maneuver, or aimed use, into the panel. The name "Aim" skips the maneuver table and
// leaves row null; a name the table lacks returns early, with the three modifiers at 0 and the
// panel's texts unchanged. The pool is not rebuilt directly here, so callers that need a fresh one
// run LoadDice first.
void MeleeManeuver(frmMain &w, const QString &maneuver)
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
    // Cleared first so that an earlier weapon's modifiers do not carry over when no weapon is
    // chosen or the chosen one is not found.
    M.InitMod = 0;
    M.DamageMod = 0;
    M.AccuracyMod = 0;

    const bool aimed = maneuver == QLatin1String("Aim");
    const ManeuverRow *row = nullptr;
    if (!aimed) {
        const int r = findMeleeManeuverRow(M.Tables, maneuver);
        if (r < 0)
            return;
        row = &M.Tables.ManeuverTable[size_t(r)];
    }

    const QString weapon = c.cmbM->currentText();
    if (!weapon.isEmpty()) {
        const MeleeWeaponMods mods = meleeWeaponMods(M.Weapons, weapon);
        if (mods.found) {
            M.AccuracyMod = mods.accuracy;
            M.DamageMod = mods.damage;
            M.InitMod = mods.initiative;
            c.cmbM->setToolTip(meleeWeaponToolTip(mods));
        }
    }

    MeleePanelInput in;
    in.row = row;
    // isHidden tells whether the box itself is hidden, whereas isVisible would also turn false
    // whenever a parent is not on screen.
    in.aimingShown = !c.chkMm[MeleeAimingCheck]->isHidden();
    in.accuracyMod = M.AccuracyMod;
    in.damageMod = M.DamageMod;
    in.initMod = M.InitMod;
    in.targetAccMod = M.TargetAccMod;
    in.targetDamMod = M.TargetDamMod;
    const MeleePanelText p = meleePanel(in, readSheetTraits(w));

    // Without this flag both boxes keep the text they had; the moves box below follows the same
    // rule.
    if (p.setRequirementsAndEffects) {
        c.Txtt[MeleeRequirementsBox]->setText(p.requirements);
        c.Txtt[MeleeResultsBox]->setText(p.effects);
    }
    c.lblCombat[MeleeInitiativeFormula]->setText(p.initiativeFormula);
    c.Txtt[MeleeInitiativeBox]->setText(p.initiative);
    c.Label1_33->setText(p.soak ? QStringLiteral("Dicepool (Soak) . . .") : QStringLiteral("Dicepool . . . . . . . ."));
    c.lblCombat[MeleeDamageFormula]->setText(p.damageFormula);
    c.Txtt[MeleeDamageBox]->setText(p.damage);
    if (p.hasDamage) {
        // The sum goes to every damage caption in Damge, not just the one moved onto this panel.
        for (QLabel *d : c.Damge)
            d->setText(QStringLiteral("Melee Damage: ") + plainNumber(p.damageSum));
    }
    c.lblCombat[MeleeMovesFormula]->setText(p.movementFormula);
    if (p.setMovement)
        c.Txtt[MeleeMovesBox]->setText(p.movement);

    const bool meleeChosen = w.roller.cmbAct->currentText() == kMeleeAttack;
    // tickPoolBoxes clears all trait boxes first, so it runs only for a table maneuver under the
    // melee attack action. Aimed use, or another action, leaves the user's ticks alone.
    if (row && meleeChosen) {
        tickPoolBoxes(w, p.tickBoxes);
        if (p.specialized)
            w.roller.setSpecialized(true);
    }

    // Read after the ticking, because the trait boxes' handlers have run by then and may have
    // changed the roller's dice.
    c.Txtt[MeleePoolBox]->setText(meleePoolBox(w.roller.Dice->currentText(), M.WoundPenalty));
    c.lblCombat[MeleePoolFormula]->setText(meleePoolFormula(w.roller.Text2->text(), M.AccuracyMod, M.TargetAccMod));
    if (meleeChosen)
        M.ActionText = meleeActionText(aimed, maneuver, weapon, M.ActionText);
}

// Refills the panel for what is already chosen: aimed use while the aiming box is not hidden,
// otherwise the list's selected maneuver. Unlike chooseManeuver it neither rebuilds the pool nor
// touches KeepFocus, so the dice shown are those the roller holds at the call.
void meleeManeuverInForce(frmMain &w)
{
    const CombatPart &c = w.combat;
    if (!c.chkMm[MeleeAimingCheck]->isHidden())
        MeleeManeuver(w, QStringLiteral("Aim"));
    else
        MeleeManeuver(w, chosenManeuver(c.List2));
}

} // namespace vantry
