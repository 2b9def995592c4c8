// What the two discipline windows make of their tables: which rows a path level shows, which rituals
// the primary path's level lists, the texts of their action-list entries and of their info label,
// and the action list with the shown powers and listed rituals among the built-in actions. Each
// power and ritual is named by its own table row throughout, so a name that occurs inside another
// name never brings in or shows the other row.
#pragma once

#include "core/roller/GameTables.h"
#include "core/roller/PathRoll.h"
#include "core/roller/SortedLists.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace vantry {

enum class PathDiscipline { Thaumaturgy, Necromancy };

// The table layout: path p's level-k power is row p * 5 + k (k = 1..5); the rituals follow the last
// path; row 0 belongs to no path and no ritual.
struct PathLayout
{
    int paths; // 5 Thaumaturgy, 3 Necromancy
    int firstRitual; // 26, 16
    int lastRitual; // 36, 20
    int rowCount; // 51, 41

    bool isPowerRow(int row) const { return row >= 1 && row <= paths * 5; }
    bool isRitualRow(int row) const { return row >= firstRitual && row <= lastRitual; }
};
const PathLayout &pathLayout(PathDiscipline d);

inline constexpr int kPathLevels = 5;
// Power label j of a window shows row j + 1.
inline int powerRowOfLabel(int label)
{
    return label + 1;
}

// The level a level box's text gives: its leading number, rounded half to even, when above 0 and
// below 6; else 0. A number that rounds to 6 (5.5 from a sheet file) gives the highest level, 5.
int pathLevel(QStringView levelText);

// Whether a ritual of the given level text is listed at the primary box's text: the level is at most
// the box's text, compared as texts by character codes. An empty level is listed at every level.
bool ritualListed(QStringView ritualLevel, QStringView primaryLevel);
// The ritual rows listed for the primary box's text, in table order.
std::vector<int> listedRitualRows(PathDiscipline d, std::span<const PathTableRow> rows, QStringView primaryLevel);

// Action-list entries (fields trimmed): "Thaum Path-" path " " level ": " name, "Thaum " group "-Lvl "
// level " - " name, "Necromancy Path of " path " " level ": " name, "Necromancy " group "-Lvl " level
// " - " name.
QString powerEntryText(PathDiscipline d, const PathTableRow &row);
QString ritualEntryText(PathDiscipline d, const PathTableRow &row);

// The info label's text, lines ended by CR LF. A power's: its name, costs, roll line, difficulty,
// effect and notes. A ritual's: costs, the roll line for the two known ritual rolls, difficulty,
// effect and notes, and for Thaumaturgy rituals after the first the time it takes.
QString powerInfoText(PathDiscipline d, const PathTableRow &row);
QString ritualInfoText(PathDiscipline d, std::span<const PathTableRow> rows, int row);

// What a window shows: the rows of its non-empty power labels, in label order, and the rows of its
// ritual list's items, in list order.
struct ShownPowers
{
    std::vector<int> powerRows;
    std::vector<int> ritualRows;
};

// Adds one entry per shown power and listed ritual, each keeping its table row, in sorted place. A
// row outside its kind's rows or without a name adds nothing.
void addPathEntries(
    std::vector<ListEntry> &list, PathDiscipline d, std::span<const PathTableRow> rows, const ShownPowers &shown);

// The whole action list: the built-in action names, then the Thaumaturgy powers and rituals, then the
// Necromancy ones, all in the list's sorted order.
std::vector<ListEntry> actionListWithPaths(const GameTables &tables, std::span<const PathTableRow> thaumRows,
    const ShownPowers &thaum, std::span<const PathTableRow> necroRows, const ShownPowers &necro);

} // namespace vantry
