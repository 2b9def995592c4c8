// The melee panel: a maneuver with a hand weapon, or aimed use of a ranged or thrown one, summed into
// the panel's boxes from the character's ratings and the chosen weapon.
#include "ui/combat/ManeuverPanels.h"

#include "core/sheet/SheetFields.h"
#include "core/combat/Maneuvers.h"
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
    ControlEvents::on(c.List2->viewport()).dblClick = [&w] { List2_DblClick(w); };
    for (int i = 0; i < 2; ++i)
        QObject::connect(c.chkMm[size_t(i)], &QCheckBox::toggled, &w, [&w, i] { chkMm_Click(w, i); });

    PanelRows rows(panel, 1770);
    rows.text(QStringLiteral("Requirements:"), c.Txtt[6]);
    QLabel *initiative = rows.numbers(QStringLiteral("Roll Initiative"), c.Txtt[7], c.lblCombat[4],
        QStringLiteral(" Wits+Dexterity+mod"), QStringLiteral(" Wits+Dexterity+mod"));
    // The caption toggles the panel's roll-initiative box through the sheet's label handler.
    w.sheet.fileInitiativeCaption(MeleeInitiativeCaption, initiative);
    c.Label1_33 = rows.numbers(QStringLiteral("Dicepool  to Hit . . . . . . ."), c.Txtt[9], c.lblCombat[6],
        QStringLiteral("Dexterity+Brawl"), QStringLiteral("Dexterity+Brawl"));
    rows.numbers(QStringLiteral("Damage . . . . . . . . ."), c.Txtt[8], c.lblCombat[5],
        QStringLiteral("Str+Weap+Maneuver"), QStringLiteral("Strength+mod"));
    rows.numbers(QStringLiteral("Moves . . . . . . . . . ."), c.Txtt[10], c.lblCombat[7],
        QStringLiteral("Dex+mod=steps allowed"), QStringLiteral("Dex+mod=paces / turn"));
    rows.text(QStringLiteral("Results:"), c.Txtt[11]);
    for (int i = 6; i <= 11; ++i)
        c.Txtt[size_t(i)]->setObjectName(QStringLiteral("Txtt_%1").arg(i));
    // The target options stand below the caption on the left, the initiative box on the right.
    moveDamageCaption(c.Damge[1], panel, 1650, rows.top() + 45, 2690);
}

void List2_Click(frmMain &w) { chooseManeuver(w, w.combat.List2, &MeleeManeuver); }

void List2_DblClick(frmMain &w) { deselectManeuver(w, w.combat.List2, 9); }

void chkMm_Click(frmMain &w, int index)
{
    CombatPart &c = w.combat;
    if (index < 0 || index > 1)
        return;
    QCheckBox *box = c.chkMm[size_t(index)];
    const bool ticked = box->isChecked();
    showCaptionColor(box, ticked ? kWhite : kBlack);
    if (index == 0) {
        c.chkMm[1]->setChecked(false);
        c.chkMm[1]->setEnabled(ticked);
    }
    w.roller.LoadDice();
    MeleeManeuver(w, QStringLiteral("Aim"));
}

void MeleeManeuver(frmMain &w, const QString &maneuver)
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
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
    in.aimingShown = !c.chkMm[0]->isHidden();
    in.accuracyMod = M.AccuracyMod;
    in.damageMod = M.DamageMod;
    in.initMod = M.InitMod;
    in.targetAccMod = M.TargetAccMod;
    in.targetDamMod = M.TargetDamMod;
    const MeleePanelText p = meleePanel(in, readSheetTraits(w));

    if (p.setRequirementsAndEffects) {
        c.Txtt[6]->setText(p.requirements);
        c.Txtt[11]->setText(p.effects);
    }
    c.lblCombat[4]->setText(p.initiativeFormula);
    c.Txtt[7]->setText(p.initiative);
    c.Label1_33->setText(p.soak ? QStringLiteral("Dicepool (Soak) . . .") : QStringLiteral("Dicepool . . . . . . . ."));
    c.lblCombat[5]->setText(p.damageFormula);
    c.Txtt[8]->setText(p.damage);
    if (p.hasDamage) {
        for (QLabel *d : c.Damge)
            d->setText(QStringLiteral("Melee Damage: ") + plainNumber(p.damageSum));
    }
    c.lblCombat[7]->setText(p.movementFormula);
    if (p.setMovement)
        c.Txtt[10]->setText(p.movement);

    if (row) {
        tickPoolBoxes(w, p.tickBoxes);
        if (p.specialized)
            w.roller.setSpecialized(true);
    }

    c.Txtt[9]->setText(meleePoolBox(w.roller.Dice->currentText(), M.WoundPenalty));
    c.lblCombat[6]->setText(meleePoolFormula(w.roller.Text2->text(), M.AccuracyMod, M.TargetAccMod));
    M.ActionText = meleeActionText(aimed, maneuver, weapon, M.ActionText);
}

} // namespace vantry
