// The pool builder's four combat steps on the main window: each reads its panel's weapon and options
// into the attack rules and writes the pool, the difficulty, the damage and the description back;
// and the clearing of the firearm options when a plain action is chosen.
#include "core/combat/AttackRules.h"
#include "core/sheet/SheetValues.h"
#include "core/text/Numbers.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/platform/Colors.h"
#include "ui/roller/RollerColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vantry {

namespace {

// The rules work on this copy instead of the module state itself. A field added here must also be
// added to keep(), or a change made by the rules is lost.
AttackModifiers modifiers(const Module1 &M)
{
    AttackModifiers m;
    m.weaponDamage = M.WeaponDamage;
    m.accuracyMod = M.AccuracyMod;
    m.damageMod = M.DamageMod;
    m.initMod = M.InitMod;
    m.targetAccMod = M.TargetAccMod;
    m.targetDamMod = M.TargetDamMod;
    m.fireRate = M.FireRate;
    return m;
}

// The reverse of modifiers(): each attack step calls it straight after the rules return, so that
// later reads of M.WeaponDamage in the same step see the new value.
void keep(Module1 &M, const AttackModifiers &m)
{
    M.WeaponDamage = m.weaponDamage;
    M.AccuracyMod = m.accuracyMod;
    M.DamageMod = m.damageMod;
    M.InitMod = m.initMod;
    M.TargetAccMod = m.targetAccMod;
    M.TargetDamMod = m.targetDamMod;
    M.FireRate = m.fireRate;
}

// The sheet's ratings: of the traits named, or of all.
SheetValues sheetRatings(const frmMain &w, std::initializer_list<int> traits)
{
    return w.sheet.values(SheetReading::ratingsOf(traits));
}
SheetValues sheetRatings(const frmMain &w)
{
    SheetReading ratings;
    ratings.groups = SheetReading::Ratings;
    return w.sheet.values(ratings);
}

// Looks through seven hit-location options starting at first: 0 for the melee panel, 7 for the
// firearm panel. The result pairs the code held in the option's Tag with its caption, and is an
// empty choice when none is checked.
HitLocationChoice chosenLocation(const CombatPart &c, int first)
{
    for (int i = first; i < first + 7; ++i) {
        const QRadioButton *b = c.OptBod[size_t(i)];
        if (b && b->isChecked())
            return { b->property("Tag").toString(), b->text() };
    }
    return {};
}

// Gives the number stored as the current item's data, which need not equal its position in the
// list. With no current item, or data that is not a number, the conversion fails and the result is
// -1.
int chosenIndex(const QComboBox *list)
{
    bool ok = false;
    const int row = list->currentData().toInt(&ok);
    return ok ? row : -1;
}

// Aiming adds the Perception rating; its box joins the formula without a recount, and the end of
// the build leaves the firearm as it is.
void tickPerception(frmMain &w)
{
    // Raised before the tick, because setChecked runs the box's handlers at once. It is not
    // lowered again here.
    w.M.HoldEvents = 1;
    w.sheet.Chk1[trait::Perception]->setChecked(true);
}

void setDamageCaptions(CombatPart &c, const QString &caption)
{
    // A slot without a caption label is skipped.
    for (QLabel *d : c.Damge)
        if (d)
            d->setText(caption);
}

} // namespace

// Uses the weapon damage left in the module state by an earlier attack step, together with the two
// success boxes, so it must run after that step.
void damageRollStep(frmMain &w)
{
    CombatPart &c = w.combat;
    const DamageRollStep s
        = damageRollPool(c.txtDam[AttackSuccessBox]->text(), c.txtDam[DodgeSuccessBox]->text(), w.M.WeaponDamage);
    w.roller.Dice->setEditText(s.dice);
    w.roller.Diff->setEditText(s.diff);
    if (c.Label6_2)
        c.Label6_2->setText(s.resultLabel);
    setDamageCaptions(c, weaponDamageCaption(w.M.WeaponDamage, true));
}

// The difficulty is fixed at 6 and the damage is the Strength rating alone. The pool in the Dice
// box is left as it stands.
void brawlStep(frmMain &w)
{
    w.roller.Diff->setEditText(QStringLiteral("6"));
    w.M.WeaponDamage = rating(sheetRatings(w, {trait::Strength}).Txt[trait::Strength]);
    setDamageCaptions(w.combat, brawlDamageCaption(w.M.WeaponDamage));
}

// Starts from the pool and difficulty already in the roller's boxes and writes the results back to
// the same boxes, so both must be filled in before this runs.
void meleeStep(frmMain &w)
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
    M.ActionText.clear();
    MeleeStepInput in;
    in.weaponItem = c.cmbM->count() > 0 ? c.cmbM->currentText() : QString();
    in.pool = rating(w.roller.Dice->currentText());
    in.diff = w.roller.Diff->currentText();
    const SheetValues sheet = sheetRatings(w, {trait::Strength, trait::Perception});
    in.strength = rating(sheet.Txt[trait::Strength]);
    in.perception = rating(sheet.Txt[trait::Perception]);
    // isHidden() tells whether the box itself was hidden, even while its panel is off screen.
    // isVisible() would be false in that case too.
    in.aimingShown = !c.chkMm[MeleeAimingCheck]->isHidden();
    in.aiming = c.chkMm[MeleeAimingCheck]->isChecked();
    in.targeting = c.chkMm[MeleeTargetingCheck]->isChecked();
    in.location = chosenLocation(c, 0);
    in.immobile = c.Opttarg[MeleeImmobileOption]->isChecked();
    in.moving = c.Opttarg[MeleeMovingOption]->isChecked();

    AttackModifiers mods = modifiers(M);
    const MeleeStep s = meleeAttack(M.Weapons, M.Tables, in, mods);
    keep(M, mods);
    // With no weapon found, the panel keeps the tool tip it had.
    if (s.weaponFound)
        c.Frame10->setToolTip(s.toolTip);
    if (s.tickPerception)
        tickPerception(w);
    M.ActionText = s.actionText;
    w.roller.Dice->setEditText(plainNumber(s.pool));
    w.roller.Diff->setEditText(s.diff);
    setDamageCaptions(c, weaponDamageCaption(M.WeaponDamage, false));
}

// Like the melee step, this takes its starting pool and difficulty from the roller's boxes. It
// reads the ratings of the whole sheet because Dexterity and Wits are looked up by key, not by
// trait number.
void firearmStep(frmMain &w)
{
    Module1 &M = w.M;
    CombatPart &c = w.combat;
    FirearmStepInput in;
    in.weaponItem = c.cmbW->currentText();
    in.pool = rating(w.roller.Dice->currentText());
    in.diff = w.roller.Diff->currentText();
    const SheetValues sheet = sheetRatings(w);
    in.perception = rating(sheet.Txt[trait::Perception]);
    in.dexterity = ratingByKey(sheet, u"Dexterity");
    in.wits = ratingByKey(sheet, u"Wits");
    FirearmOptions &o = in.options;
    o.changingPosition = c.chkP[ChangingPositionCheck]->isChecked();
    o.cover = c.coverGroup.selected();
    o.aiming = c.chkP[AimingCheck]->isChecked();
    o.scope = c.chkP[ScopeCheck]->isChecked();
    o.targeting = c.chkP[TargetingCheck]->isChecked();
    o.location = chosenLocation(c, 7);
    o.range = c.rangeGroup.selected();
    const int mode = c.fireModeGroup.selected();
    // The fire-mode group counts from 0, but its options are OptRange 2 and 3. A selection of 1
    // becomes 3, and no selection stays -1 instead of turning into 1.
    o.fireMode = mode < 0 ? -1 : 2 + mode;
    o.target = c.firearmTargetGroup.selected();
    o.extraShots = c.txtShot->text();
    in.calibreText = c.list3->currentText();
    in.loadText = c.list4->currentText();
    in.calibreIndex = c.list3->currentIndex();
    in.loadIndex = c.list4->currentIndex();
    // The rules get both numbers for each list: the position in the list above, and the row stored
    // with the item here.
    in.calibreRow = chosenIndex(c.list3);
    in.loadRow = chosenIndex(c.list4);

    AttackModifiers mods = modifiers(M);
    const FirearmStep s = firearmAttack(M.Weapons, M.Tables, in, mods);
    keep(M, mods);
    // These parts describe the weapon itself, so they change only when one was found. The
    // fire-mode frame appears for automatic weapons and is hidden for others.
    if (s.weaponFound) {
        c.Frame9->setVisible(s.automatic);
        c.lblRate->setText(s.rateLabel);
        c.lblClip->setText(s.clipLabel);
        c.Frame5->setToolTip(s.toolTip);
    }
    if (s.tickPerception)
        tickPerception(w);
    M.ActionText = s.actionText;
    w.roller.Dice->setEditText(plainNumber(s.pool));
    w.roller.Diff->setEditText(s.diff);
    c.Txtt[FirearmInitiativeBox]->setText(blankedNumber(s.initiative));
    // Read from the module state after keep(), so this is the damage as the rules left it.
    c.Txtt[FirearmDamageBox]->setText(blankedNumber(M.WeaponDamage));
    c.Txtt[FirearmPoolBox]->setText(blankedNumber(s.pool));
    c.Text3->setText(s.actionText);
    // A description longer than its box reads from its start, "Firing a ...".
    c.Text3->setCursorPosition(0);
    setDamageCaptions(c, weaponDamageCaption(M.WeaponDamage, true));
}

// Takes the check boxes first, then the option groups, then the captions. Each unticked box also
// runs chkP_Click, which rebuilds the pool, so this can cause several rebuilds.
void clearFirearmOptions(frmMain &w)
{
    CombatPart &c = w.combat;
    // Unticking a box runs its handler, so a ticked Targeting box also hides its hit locations.
    for (QCheckBox *box : c.chkP) {
        box->setChecked(false);
        showCaptionColor(box, kBlack);
    }
    c.coverGroup.clear();
    c.rangeGroup.clear();
    c.fireModeGroup.clear();
    c.firearmTargetGroup.clear();
    for (QRadioButton *b : c.Optpos)
        showCaptionColor(b, kBlack);
    for (QRadioButton *b : c.OptRange)
        showCaptionColor(b, kBlack);
    // Opttarg also holds the melee panel's two target options, so the firearm pair is named one by
    // one and the melee pair keeps its colours.
    showCaptionColor(c.Opttarg[FirearmImmobileOption], kBlack);
    showCaptionColor(c.Opttarg[FirearmMovingOption], kBlack);
    c.txtShot->clear();
}

} // namespace vantry
