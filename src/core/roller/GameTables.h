// The game data built into the program: the action list, the maneuver table, the hit locations and the
// firearm ammunition tables. They are built once at start-up and never change afterwards, so readers
// index them directly and never copy them. Every cell is text; a numeric cell is read by its leading
// number (val(): "1HL" gives 1, "-" and "N/A" give 0).
#pragma once

#include <QString>

#include <array>

namespace vantry {

// Last rows of the two long tables; readers loop from row 0 up to these bounds inclusive.
inline constexpr int LastAction = 51;
inline constexpr int LastManeuver = 90;

inline constexpr int HitLocationCount = 7;
inline constexpr int AmmoRowCount = 40;
inline constexpr int ShotgunGaugeCount = 5;
inline constexpr int ShotgunAmmoCount = 14;

// Column numbers of the maneuver table as its readers address them. Columns 9 and 10 are not used.
namespace ManeuverCol {
inline constexpr int Name = 0; // shown in the maneuver lists; compared with blanks trimmed
inline constexpr int Requirements = 1; // shown unchanged
inline constexpr int Initiative = 2; // a number, or "-" for none
inline constexpr int Accuracy = 3; // dice, or "-" for none
inline constexpr int Damage = 4; // added to Strength; "-" for no damage; "1HL", "2/1" by leading number
inline constexpr int Movement = 5; // steps added to Dexterity; "-"/"None", "One"/"Two", or a number
inline constexpr int RollTraits = 6; // hyphen-prefixed trait keys separated by one blank
inline constexpr int Effects = 7; // effect code words run together, empty for none
inline constexpr int Group = 8; // group letter of the brawl group buttons; "W" on melee rows
inline constexpr int Kind = 11; // "B" brawl, "M" melee
} // namespace ManeuverCol

struct ManeuverRow
{
    QString name;
    QString requirements;
    QString initiative;
    QString accuracy;
    QString damage;
    QString movement;
    QString rollTraits;
    QString effects;
    QString group;
    QString kind;

    // The cell by its column number (ManeuverCol); the unused columns and any other number read empty.
    const QString &column(int col) const;
};

// The hit locations as the rules and both panels know them, in the table's row order: the code (the
// Tag of the location's options), the dice and damage modifiers as the table holds them, the options'
// caption and tool tip, and the option of each panel that stands for it (OptBod 0..6 on the melee
// panel, 7..13 on the firearm panel).
struct HitLocation
{
    const char *code;
    const char *dice;
    const char *damage;
    const char *caption;
    const char *toolTip;
    int meleeOption;
    int firearmOption;
};
inline constexpr std::array<HitLocation, HitLocationCount> HitLocationTable { {
    { "HN", "-3", "4", "Head/Neck", "Acc-3, Dam:+4 / Rnd: 1", 3, 7 },
    { "AH", "-3", "-1", "Arms/Hands", "Acc-3, Dam:-1 / Rnd: 2-3", 2, 8 },
    { "CT", "-1", "0", "Chest/Torso", "Acc-1, Dam:+0 / Rnd: 4-7", 1, 9 },
    { "V", "-2", "3", "Vitals", "Acc-2, Dam:+3 / Rnd: 8", 4, 13 },
    { "LF", "-2", "0", "Legs/Feet", "Acc-2, Dam:+0 / Rnd: 9-10", 0, 10 },
    { "H", "-4", "+3", "Heart", "Acc-4, Dam:+3 / Rnd: N/A", 6, 11 },
    { "E", "-5", "3", "Eyes", "Acc-5, Dam:+3 / Rnd: N/A", 5, 12 },
} };
// The location an option OptBod 0..13 stands for; nullptr for any other index.
const HitLocation *hitLocationOfOption(int optBod);

// A row of the table as Dataa stores it.
struct HitLocationRow
{
    QString code; // the Tag of the hit-location option
    QString dice; // dice modifier of the attack
    QString damage; // damage modifier

    const QString &column(int col) const; // 0 code, 1 dice, 2 damage
};

// A calibre (column 1 at 4 or more: damage dice; column 2 the weapon classes that take it) or a special
// load (column 1 below 4: damage modifier; column 2 its effect).
struct AmmoRow
{
    QString name;
    QString damage;
    QString text;

    const QString &column(int col) const; // 0 name, 1 damage, 2 classes or effect
    bool isCalibre() const;
};

struct ShotgunGaugeRow
{
    QString gauge;
    QString damage;

    const QString &column(int col) const; // 0 gauge, 1 damage
};

struct ShotgunAmmoRow
{
    QString name;
    QString damage; // modifier; "N/A" counts 0
    QString effect;

    const QString &column(int col) const; // 0 name, 1 damage modifier, 2 effect
};

struct GameTables
{
    std::array<QString, LastAction + 1> ActionList;
    std::array<ManeuverRow, LastManeuver + 1> ManeuverTable;
    std::array<HitLocationRow, HitLocationCount> HitLocations;
    std::array<AmmoRow, AmmoRowCount> AmmoTable;
    std::array<ShotgunGaugeRow, ShotgunGaugeCount> ShotgunGauges;
    std::array<ShotgunAmmoRow, ShotgunAmmoCount> ShotgunAmmo;
};

// The main window's Dataa builds, in this order: the action list (buildActionList), the weapon tables
// from the weapon files (the weapon-file reader, which may fail), then the other tables
// (buildCombatTables: hit locations, ammunition, shotgun gauges, shotgun loads, maneuvers). Building the
// built-in tables cannot fail.
void buildActionList(GameTables &tables);
void buildCombatTables(GameTables &tables);

// Row finds as the readers do them; -1 when no row matches.
// The first action row whose display name equals the text with blanks trimmed (exact, case-sensitive).
int findActionRow(const GameTables &tables, QStringView text);
// The first maneuver row of either kind whose name, trimmed, equals the trimmed name.
int findManeuverRow(const GameTables &tables, QStringView name);

} // namespace vantry
