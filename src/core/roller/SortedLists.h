// The order of the program's sorted list boxes, and the lists that start-up fills from the built-in
// tables: the action list and the brawl and melee maneuver lists. Each entry keeps the table row it came
// from, as a list box keeps one whole-number item data per entry.
#pragma once

#include "core/roller/GameTables.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace vantry {

struct ListEntry
{
    QString text;
    int row = -1;

    friend bool operator==(const ListEntry &, const ListEntry &) = default;
};

// The sorted list boxes' order: case-insensitive, character by character on the case-folded character
// codes, a text that begins another sorting first. It does not depend on the locale: blanks sort before
// digits and digits before letters, so " Throw" comes first and "1  Attack:   Firearms" (three blanks)
// before "1  Attack: Brawl" (one). Negative, zero or positive as a sorts before, with or after b.
int compareListTexts(QStringView a, QStringView b);

// Adds an entry where a sorted list box puts it: after every entry that does not sort after it, so
// texts equal but for letter case keep the order they were added in.
void insertSorted(std::vector<ListEntry> &list, ListEntry entry);

// The action list as start-up fills it: the display names of rows 0..LastAction in list order.
std::vector<ListEntry> actionListEntries(const GameTables &tables);

// Brawl group buttons, by button index: 0 "All" (kind "B"), 1 "Athletics" (group A), 2 "Punch" (P),
// 3 "Kick" (K), 4 "Throw" (T), 5 "Grab" (G), 6 "Aerial Moves" (effect codes contain a capital "A"),
// 7 "Tooth/Claw" (Z), 8 "Do" (D), 9 "Block/ Dodge" (X), 10 "Evasions" (Y). Comparisons are exact.
inline constexpr int BrawlGroupCount = 11;
bool brawlGroupTakes(const ManeuverRow &row, int group);

// The brawl maneuver list for a group button, names as the table holds them, in list order; start-up
// fills it with group 0. An index outside 0..10 gives an empty list.
std::vector<ListEntry> brawlManeuverEntries(const GameTables &tables, int group = 0);

// The melee maneuver list: every row whose kind is not "B", in list order.
std::vector<ListEntry> meleeManeuverEntries(const GameTables &tables);

} // namespace vantry
