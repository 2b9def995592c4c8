/*
 * Builds list box contents from the game tables, with one comparison deciding the order
 * everywhere. The fill functions collect the matching rows, sort them once and return them by
 * value. Every entry carries its table row, because after sorting its position no longer tells
 * where it came from.
 */
#include "core/roller/SortedLists.h"

#include "core/roller/ActionEntry.h"

#include <algorithm>

namespace vantry {

namespace {

bool sortsBefore(const ListEntry &a, const ListEntry &b)
{
    return compareListTexts(a.text, b.text) < 0;
}

// Sorting the whole fill at once gives the same order as adding the entries one by one.
void sortList(std::vector<ListEntry> &list)
{
    // The sort must be stable: entries with equal texts then stay in row order, just as
    // insertSorted would leave them.
    std::stable_sort(list.begin(), list.end(), sortsBefore);
}

} // namespace

int compareListTexts(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

void insertSorted(std::vector<ListEntry> &list, ListEntry entry)
{
    // The list must already be in this order for the binary search to work. Adding "punch" to
    // "Kick", "Punch", "Throw" puts it between "Punch" and "Throw".
    const auto at = std::upper_bound(list.begin(), list.end(), entry, sortsBefore);
    list.insert(at, std::move(entry));
}

std::vector<ListEntry> actionListEntries(const GameTables &tables)
{
    std::vector<ListEntry> list;
    list.reserve(LastAction + 1);
    for (int r = 0; r <= LastAction; ++r)
        list.push_back({ actionDisplayName(tables.ActionList[r]), r });
    sortList(list);
    return list;
}

bool brawlGroupTakes(const ManeuverRow &row, int group)
{
    // Entries 0 and 6 are placeholders, as those two groups are decided below without a letter.
    static constexpr char16_t Letters[BrawlGroupCount] = { 0, u'A', u'P', u'K', u'T', u'G', 0, u'Z', u'D', u'X', u'Y' };
    if (group == 0)
        return row.kind == u"B";
    if (group == 6)
        return row.effects.contains(u'A');
    if (group < 0 || group >= BrawlGroupCount)
        return false;
    // The size test comes first because front() needs a non-empty string; it also means that a
    // group text of two letters matches no button.
    return row.group.size() == 1 && row.group.front() == QChar(Letters[group]);
}

std::vector<ListEntry> brawlManeuverEntries(const GameTables &tables, int group)
{
    std::vector<ListEntry> list;
    for (int r = 0; r <= LastManeuver; ++r) {
        if (brawlGroupTakes(tables.ManeuverTable[r], group))
            list.push_back({ tables.ManeuverTable[r].name, r });
    }
    sortList(list);
    return list;
}

std::vector<ListEntry> meleeManeuverEntries(const GameTables &tables)
{
    std::vector<ListEntry> list;
    for (int r = 0; r <= LastManeuver; ++r) {
        if (tables.ManeuverTable[r].kind != u"B")
            list.push_back({ tables.ManeuverTable[r].name, r });
    }
    sortList(list);
    return list;
}

} // namespace vantry
