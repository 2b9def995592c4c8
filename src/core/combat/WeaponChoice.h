// The weapon choice without the windows: the text of a carried weapon (a blank, the group, a colon,
// two blanks, the name), the rows of the two weapons grids built from the weapon tables, the class of
// a firearm that decides which calibres it takes, and the calibre and load lists with their tool tips.
#pragma once

#include "core/combat/WeaponTables.h"
#include "core/roller/GameTables.h"
#include "core/roller/SortedLists.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace vantry {

// " Revolver:  Colt Python (.357M)": group and name each trimmed.
QString weaponItem(QStringView group, QStringView name);
// The group of an item: the text before the first colon, trimmed; empty when there is no colon.
QString weaponItemGroup(QStringView item);
// The weapon name of an item: the text after the first ": ", trimmed; the whole item trimmed when it
// holds no ": ".
QString weaponItemName(QStringView item);

// One weapon row of a grid: the four cells the grid shows, in column order.
struct WeaponGridRow
{
    QString item; // the weapon item
    QString difficulty; // " " and the difficulty
    QString damage; // firearms " 6"; melee "Str +3", or the damage as it is when it holds a "-"
    QString accuracy; // " +1", or a negative one after two blanks (firearms) or one (melee)
};

// The weapon rows of a table in table order, rows 0 through its count. A group row makes its trimmed
// name the current group; group carries the current group in and out, so a melee weapon above every
// melee group row takes the group the firearm rows ended with.
std::vector<WeaponGridRow> firearmGridRows(const WeaponTables &tables, QString &group);
std::vector<WeaponGridRow> meleeGridRows(const WeaponTables &tables, QString &group);

// The class of a firearm item, for the calibres it takes: its group; a group containing
// "Submachine Guns" is "SMG", one containing "Revolver", "Pistol" or "Semi" is "Handgun". An item
// without a colon has the empty class, which every calibre's class text contains.
QString firearmClass(QStringView item);
bool isShotgunClass(QStringView firearmClass);

// What the calibre list (list3) and the load list (list4) offer after "<None>", each entry with its
// table row: for a shotgun the gauges (gauge + " Guage") and the shells; otherwise the calibres whose
// class text contains the class (name + " cal.") and every special load.
struct AmmoChoices
{
    bool shotgun = false; // the lists hold the gauges and shells (their rows are read by readsShotgunAmmunition)
    std::vector<ListEntry> calibres;
    std::vector<ListEntry> loads;
};
AmmoChoices ammoChoices(const GameTables &tables, QStringView firearmClass);

// Whether the rows kept by a firearm's calibre and load entries are read from the shotgun tables
// (gauges and shells) by the tool tips and the damage: when the item text contains "Shotgun". The
// lists themselves are filled by the class, so a firearm named a shotgun in another group lists
// calibres whose rows are then read from the shotgun tables.
bool readsShotgunAmmunition(QStringView firearmItem);

// The cell of the table row that a chosen entry keeps: for the calibre list (list3) a gauge or a
// calibre, for the load list (list4) a shell or a load, by whether the shotgun tables are read;
// nullptr for a row outside that table ("<None>" keeps -1).
enum class AmmoList { Calibre, Load };
const QString *ammoCell(const GameTables &tables, AmmoList list, bool shotgun, int row, int col);

// The tool tips of a chosen calibre or load, from the table named as above. A row outside that
// table has no tool tip: empty.
QString calibreToolTip(const GameTables &tables, int row, bool shotgun); // "Damage: 8"
QString loadToolTip(const GameTables &tables, int row, bool shotgun); // "Dam: +2 - Glaser ..."

} // namespace vantry
