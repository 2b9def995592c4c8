// The combat rules of the pool builder as plain values: the damage roll's pool from the attack and
// dodge successes, the brawl and melee attacks' difficulty and damage, and the firearm attack with
// its weapon row, cover, aiming, targeting, range, target, fire mode, extra shots and ammunition. The
// main window reads its panels into these inputs and writes the results back to its boxes.
//
// Sums are held wide and written as 16-bit numbers clamped to their range. A weapon that matches no
// table row changes no damage: the kept damage of the last attack stays as it is.
#pragma once

#include "core/combat/WeaponTables.h"
#include "core/roller/GameTables.h"

#include <QString>
#include <QStringView>

#include <array>

namespace vantry {

// What the combat steps carry from build to build (the module variables of the same names).
struct AttackModifiers
{
    qint16 weaponDamage = 0;
    qint16 accuracyMod = 0;
    qint16 damageMod = 0;
    qint16 initMod = 0;
    qint16 targetAccMod = 0;
    qint16 targetDamMod = 0;
    qint16 fireRate = 0;
};

// The damage roll: the attack successes less the dodge successes.
struct DamageRollStep
{
    QString dice; // " 7" (a blank before a number that is not negative), or "0" for a miss
    QString diff; // "6", or "0" for a miss
    QString resultLabel; // "= 2 Succ, so Dice Pool is  7", "= -1 Succ, so you missed!"
};
DamageRollStep damageRollPool(QStringView attackSuccesses, QStringView dodgeSuccesses, qint16 weaponDamage);

// " Weapon Damage 5" (firearm and damage roll), "Weapon Damage 5" (melee), "Brawl Damage 3" (brawl).
QString weaponDamageCaption(qint16 weaponDamage, bool leadingBlank);
QString brawlDamageCaption(qint16 weaponDamage);

// A hit location chosen on a panel: the option's Tag (a hit-location code) and its caption; both
// empty when none is selected.
struct HitLocationChoice
{
    QString tag;
    QString caption;
};

// The melee attack. The pool and difficulty come in as the builder left them.
struct MeleeStepInput
{
    QString weaponItem; // `cmbM` text
    qint16 pool = 0;
    QString diff; // `Diff` text
    qint16 strength = 0;
    qint16 perception = 0;
    bool aimingShown = false; // the aiming boxes are shown (a ranged or thrown weapon)
    bool aiming = false;
    bool targeting = false;
    HitLocationChoice location;
    bool immobile = false; // `Opttarg(3)`
    bool moving = false; // `Opttarg(2)`
};
struct MeleeStep
{
    qint16 pool = 0;
    QString diff;
    QString actionText; // the phrases, in order
    bool weaponFound = false;
    QString toolTip; // "Accuracy Mod: 1  Damage mod: 3"; empty without a weapon row
    bool tickPerception = false; // aiming: the Perception box is ticked and HoldEvents set
};
MeleeStep meleeAttack(
    const WeaponTables &weapons, const GameTables &tables, const MeleeStepInput &in, AttackModifiers &mods);

// The firearm panel's option controls.
enum class FirearmControl : quint8 { chkP, Optpos, OptRange, Opttarg, txtShot };

// What a chosen firearm option does besides adding its difficulty and dice and its phrase.
enum class OptionRule : quint8 {
    Adds, // only that
    SetsDiff, // the difficulty becomes the row's difficulty, whatever came before (point blank)
    Perception, // also the Perception rating to the pool; the Perception box is ticked (aiming)
    HitLocation, // also the chosen location's dice to the pool and its damage; the phrase names it
    Shots, // also the number in the box to the difficulty; the phrase shows the box's text
};

// One firearm option: its control, caption and tool tip, and what it does to the attack. A phrase's
// "%1" stands for the chosen location's caption (HitLocation) or the box's text (Shots).
struct FirearmOptionRow
{
    FirearmControl control;
    int index; // in its control array
    const char *caption; // the box's caption; for the extra shots the label beside it
    const char *toolTip; // empty for none
    OptionRule rule;
    int diff;
    int dice;
    const char *phrase;
};

// The firearm options in the order the attack applies them; the ammunition phrase comes between the
// first FirearmOptionsBeforeAmmunition rows (up to the target options) and the fire modes.
inline constexpr std::array<FirearmOptionRow, 15> FirearmOptionTable { {
    { FirearmControl::chkP, 0, "Changng Position", "Add 1 to Diff", OptionRule::Adds, 1, 0, " changing position, " },
    { FirearmControl::Optpos, 0, "Lying Flat", "Add 1 to Diff", OptionRule::Adds, 1, 0, " lying down" },
    { FirearmControl::Optpos, 1, "Behind Pole", "Add 2 to Diff", OptionRule::Adds, 2, 0, " from behind pole" },
    { FirearmControl::Optpos, 3, "Behind wall", "Add 3 to Diff", OptionRule::Adds, 3, 0, " from behind wall" },
    { FirearmControl::Optpos, 2, "Head Exp", "Add 4 to Diff", OptionRule::Adds, 4, 0, " with only head exposed" },
    { FirearmControl::chkP, 1, "Aiming", "Add Perception to Dice Pool", OptionRule::Perception, 0, 0, " aiming" },
    { FirearmControl::chkP, 2, "Scope", "", OptionRule::Adds, 0, 2, " with a scope" },
    { FirearmControl::chkP, 3, "Targeting", "Add 2 to Diff", OptionRule::HitLocation, 2, 0, " for the %1" },
    { FirearmControl::OptRange, 0, "Long Range", "Add 1 to Diff", OptionRule::Adds, 1, 0, " at long range" },
    { FirearmControl::OptRange, 1, "Point Blank", "Diff is 4", OptionRule::SetsDiff, 4, 0, " at point blank range" },
    { FirearmControl::Opttarg, 0, "Immobile", "Subtract 2 from Diff", OptionRule::Adds, -2, 0,
        " at an immobile target" },
    { FirearmControl::Opttarg, 1, "Moving", "Add 1 to Diff", OptionRule::Adds, 1, 0, " at a moving target" },
    { FirearmControl::OptRange, 2, "Full Auto", "", OptionRule::Adds, 3, 10, "...Full Auto" },
    { FirearmControl::OptRange, 3, "3 Rd Brst", "Add 1 to Diff", OptionRule::Adds, 1, 3, "...3 round bursts" },
    { FirearmControl::txtShot, 0, "Extra shots", "Add 1 to Diff for every shot", OptionRule::Shots, 0, 0,
        " with %1 extra shots." },
} };
inline constexpr int FirearmOptionsBeforeAmmunition = 12;

// The row of a control; nullptr when the table has none.
const FirearmOptionRow *firearmOptionRow(FirearmControl control, int index);

// The firearm attack's options as the panel holds them.
struct FirearmOptions
{
    bool changingPosition = false; // chkP(0)
    int cover = -1; // Optpos 0 lying flat, 1 behind pole, 2 head exposed, 3 behind wall; -1 none
    bool aiming = false; // chkP(1)
    bool scope = false; // chkP(2)
    bool targeting = false; // chkP(3)
    HitLocationChoice location; // among OptBod 7..13
    int range = -1; // OptRange 0 long range, 1 point blank; -1 none
    int target = -1; // Opttarg 0 immobile, 1 moving; -1 none
    int fireMode = -1; // OptRange 2 full auto, 3 three-round bursts; -1 none
    QString extraShots; // txtShot
};

struct FirearmStepInput
{
    QString weaponItem; // `cmbW` text
    qint16 pool = 0;
    QString diff;
    qint16 perception = 0;
    qint16 dexterity = 0;
    qint16 wits = 0;
    FirearmOptions options;
    QString calibreText; // list3 text
    QString loadText; // list4 text
    int calibreIndex = -1; // list3 position
    int loadIndex = -1; // list4 position
    int calibreRow = -1; // item data of the chosen list3 entry
    int loadRow = -1; // item data of the chosen list4 entry
};

struct FirearmStep
{
    qint16 pool = 0;
    QString diff;
    QString actionText;
    qint16 initiative = 0;
    bool weaponFound = false;
    bool automatic = false; // the fire-mode frame shows (kept from the row; only with weaponFound)
    QString rateLabel; // "(Rate: 2 per turn)"
    QString clipLabel; // "Clip holds 6 rounds"
    QString toolTip; // "Accuracy: 0  Damage: 5"
    bool tickPerception = false;
};
FirearmStep firearmAttack(
    const WeaponTables &weapons, const GameTables &tables, const FirearmStepInput &in, AttackModifiers &mods);

// The extra-shots box after a key: a number above the firearm's rate less one becomes that limit
// (written without a blank); anything else stays. Returns whether the text changed.
// Whether the row's option is ticked, selected or, for the extra shots, holds a number above 0.
bool isChosen(const FirearmOptions &options, const FirearmOptionRow &row);

bool capExtraShots(QString &text, qint16 fireRate);

} // namespace vantry
