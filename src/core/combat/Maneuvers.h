// The brawl and melee maneuvers without the windows: the effect texts of a maneuver's codes, the way
// its modifiers are shown and added, the splitting of its roll traits into trait keys, and the texts
// of the brawl and melee panels summed from the character's ratings. The panels' handlers read the
// trait boxes into SheetTraits, call these, and write the results back (ticking the boxes named here
// through their own handlers). Sums are whole 16-bit numbers that stop at the ends of the range.
#pragma once

#include "core/combat/WeaponTables.h"
#include "core/roller/GameTables.h"
#include "core/sheet/SheetValues.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace vantry {

// A maneuver's roll traits name at most this many words; more are left out.
inline constexpr int kMaxManeuverWords = 11;

// The effect texts of a run of codes ("CKnockdown", "AHold", "I2"): each known code found in the text
// (case-sensitive substring test, in a fixed order) adds its text, with nothing between the texts.
// "I" adds "Add ", the digit after the first "I" (0 when it is none) and " to Initiative next turn".
QString maneuverEffectText(QStringView codes);

// A cell as the sums add it: its leading number rounded half-even ("1HL" 1, "-2/One" -2, "-" 0).
qint16 maneuverValue(QStringView cell);
// A cell as the formulas show it: a value above -1 as "+" and the trimmed cell ("+1HL", "+0"),
// any other as "-" and the absolute value of its leading number ("-2" for "-2/One").
QString maneuverModifier(QStringView cell);
// A whole number with its sign: "+3", "+0", "-2".
QString signedTerm(qint64 n);

// The trait keys of a roll-traits cell ("-Dexterity -Brawl"): while the rest holds a "-", the word is
// the rest after its first character when it holds no blank (and nothing remains), else the text from
// its second character up to the first blank (and what follows that blank remains); each trimmed.
// "-Dodge -Stamina 'attribs used" gives Dodge and Stamina.
QStringList maneuverRollWords(QStringView rollTraits);

// The trait boxes 0..38 as the panels read them: each box's key (its Tag) and its rating text.
struct SheetTraits
{
    std::array<QString, kTraitBoxCount> keys;
    std::array<QString, kTraitBoxCount> ratings;
};
// The trait boxes taken from the sheet's values, and what they need read of the sheet.
SheetTraits sheetTraits(const SheetValues &sheet);
SheetReading sheetTraitsReading();

// The brawl panel for one maneuver row.
struct BrawlPanelText
{
    QString requirements; // Txtt(0): the requirements as the table holds them
    QString initiative; // Txtt(1): " " and the sum
    QString damage; // Txtt(2): " " and the sum, or " " for a maneuver without damage
    QString pool; // Txtt(3): " " and the pool
    QString movement; // Txtt(4)
    QString effects; // Txtt(5)
    QString initiativeFormula; // lblCombat(0)
    QString poolFormula; // lblCombat(1)
    QString movementFormula; // lblCombat(2)
    QString damageFormula; // lblCombat(3)
    bool soak = false; // the pool is a soak pool ("Dicepool to Soak")
    bool hasDamage = false; // the damage captions become "Brawl Damage: " and damageSum
    qint16 damageSum = 0;
    qint16 poolSum = 0; // the pool box Dice, without a blank
    std::vector<int> poolBoxes; // the trait boxes to tick, in order (a box may come twice)
    bool specialized = false; // a pooled rating reads above 4
    QString actionText; // "Brawl Maneuver: " and the name as passed
};
BrawlPanelText brawlPanel(const ManeuverRow &row, const QString &name, const SheetTraits &sheet);

// The first melee row (kind not "B") whose trimmed name equals the trimmed name; -1 when none.
int findMeleeManeuverRow(const GameTables &tables, QStringView name);

// The weapon part of a melee weapon item as the description carries it: the text after the first
// ": " (" Katana" for " Sword:  Katana", whose colon has two blanks after it); the whole text when
// it holds no ": ".
QString meleeWeaponTail(QStringView weaponText);

// The chosen melee weapon's modifiers: its row of the melee table (weapon rows only, found by the
// trimmed weapon name of the item); all 0 and found false when there is no such row.
struct MeleeWeaponMods
{
    bool found = false;
    qint16 accuracy = 0; // column 3
    qint16 damage = 0; // column 2, over Strength
    qint16 initiative = 0; // column 4
    QString difficulty; // column 1 as the table holds it
};
MeleeWeaponMods meleeWeaponMods(const WeaponTables &weapons, QStringView weaponText);
// The tool tip of the melee weapon list: "Accuracy: 1  Damage: (Strength+3)".
QString meleeWeaponToolTip(const MeleeWeaponMods &mods);

// The melee panel for a maneuver row, or for aimed use of a ranged or thrown weapon (row null).
struct MeleePanelInput
{
    const ManeuverRow *row = nullptr; // null: aimed use ("Aim")
    bool aimingShown = false; // the Aiming box is shown (not hidden)
    qint16 accuracyMod = 0, damageMod = 0, initMod = 0; // the weapon's, 0 without one
    qint16 targetAccMod = 0, targetDamMod = 0; // the targeted hit location's
};

struct MeleePanelText
{
    bool setRequirementsAndEffects = false; // only with a row while the Aiming box is hidden
    QString requirements; // Txtt(6)
    QString effects; // Txtt(11)
    QString initiative; // Txtt(7)
    QString initiativeFormula; // lblCombat(4)
    bool soak = false; // "Dicepool (Soak) . . ."
    QString damage; // Txtt(8)
    QString damageFormula; // lblCombat(5)
    bool hasDamage = false; // the damage captions become "Melee Damage: " and damageSum
    qint16 damageSum = 0;
    bool setMovement = false; // aimed use keeps Txtt(10)
    QString movement; // Txtt(10)
    QString movementFormula; // lblCombat(7)
    std::vector<int> tickBoxes; // the trait boxes to tick (only with a row)
    bool specialized = false; // tick "Specialized" (never untick)
};
MeleePanelText meleePanel(const MeleePanelInput &in, const SheetTraits &sheet);

// Txtt(9): " " and the pool before the wound penalty.
QString meleePoolBox(QStringView dice, qint16 woundPenalty);
// lblCombat(6): " ", the pool formula label, then the weapon's and the hit location's dice.
QString meleePoolFormula(const QString &text2, qint16 accuracyMod, qint16 targetAccMod);
// The description: "Melee Maneuver: ", "Using a " (aimed use) or the name and " with a ", the weapon
// tail, and what the pool builder wrote before.
QString meleeActionText(bool aimed, const QString &name, QStringView weaponText, const QString &previous);

} // namespace vantry
