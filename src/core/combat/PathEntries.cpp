/*
 * Turns rows of the two discipline tables into display texts and into entries of the sorted action
 * list. A row number is the handle throughout: the layout says whether it is a power or a ritual,
 * the text builders read its cells, and the list entry carries it along. The discipline passed in
 * selects both the layout and the wording, so it must belong to the same table as the rows.
 * Nothing here keeps state between calls.
 */
#include "core/combat/PathEntries.h"

#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cmath>

namespace vantry {

namespace {

// The first ritual row is one past the last power row: 5 * 5 + 1 = 26 and 3 * 5 + 1 = 16. Changing
// the number of paths therefore means moving the ritual rows too.
constexpr PathLayout kThaum { 5, 26, 36, kThaumRows };
constexpr PathLayout kNecro { 3, 16, 20, kNecroRows };

const QLatin1String kCrLf("\r\n");

// The index is not checked, so f must name an existing column. Trimming here lets callers test a
// cell of blanks as empty.
QString field(const PathTableRow &row, int f)
{
    return trimBlanks(row.field[size_t(f)]);
}

// A number as the info text writes it: a whole number without a leading blank, else with its fraction.
QString numberText(double v)
{
    // The finite and size tests come with the cast: converting a double outside the range of long
    // long is undefined. 15 takes this way, while 12.5 is written with up to 15 significant
    // digits.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return plainNumber((long long)(v));
    return QString::number(v, 'g', 15);
}

QString rollLine(PathDiscipline d, const PathTableRow &row)
{
    const QString roll = field(row, 6);
    if (roll == QLatin1String("WP"))
        return QStringLiteral("Roll Willpower");
    // The power's own roll is named, so the text never tells of a roll the roller does not make.
    if (d == PathDiscipline::Thaumaturgy && roll == QLatin1String("Wits+Survival"))
        return QStringLiteral("Roll Wits + Survival");
    // Any other roll is shown as the cell holds it, blanks included; only the comparisons above
    // use the trimmed text.
    return QLatin1String("Roll ") + row.field[6];
}

} // namespace

const PathLayout &pathLayout(PathDiscipline d)
{
    return d == PathDiscipline::Thaumaturgy ? kThaum : kNecro;
}

int pathLevel(QStringView levelText)
{
    const double v = val(levelText);
    // Written as a negation so that a NaN is also refused.
    if (!(v > 0 && v < 6))
        return 0;
    // Half-even rounding makes 2.5 level 2 and 3.5 level 4. A value such as 0.4 passes the test
    // above but still gives 0, and 5.5 rounds to 6, which the next line caps.
    const int level = int(roundHalfEven(v));
    return level > kPathLevels ? kPathLevels : level;
}

bool ritualListed(QStringView ritualLevel, QStringView primaryLevel)
{
    return ritualLevel.compare(primaryLevel, Qt::CaseSensitive) <= 0;
}

std::vector<int> listedRitualRows(PathDiscipline d, std::span<const PathTableRow> rows, QStringView primaryLevel)
{
    const PathLayout &l = pathLayout(d);
    std::vector<int> listed;
    // The last ritual row is included; the size test ends the loop early when the table is shorter
    // than its layout.
    for (int r = l.firstRitual; r <= l.lastRitual && r < int(rows.size()); ++r) {
        if (ritualListed(rows[size_t(r)].field[2], primaryLevel))
            listed.push_back(r);
    }
    return listed;
}

QString powerEntryText(PathDiscipline d, const PathTableRow &row)
{
    const QLatin1String head
        = d == PathDiscipline::Thaumaturgy ? QLatin1String("Thaum Path-") : QLatin1String("Necromancy Path of ");
    return head + field(row, 0) + u' ' + field(row, 2) + QLatin1String(": ") + field(row, 1);
}

QString ritualEntryText(PathDiscipline d, const PathTableRow &row)
{
    const QLatin1String head
        = d == PathDiscipline::Thaumaturgy ? QLatin1String("Thaum ") : QLatin1String("Necromancy ");
    return head + field(row, 0) + QLatin1String("-Lvl ") + field(row, 2) + QLatin1String(" - ") + field(row, 1);
}

QString powerInfoText(PathDiscipline d, const PathTableRow &row)
{
    const bool thaum = d == PathDiscipline::Thaumaturgy;
    QString t = field(row, 1) + u':' + kCrLf + QLatin1String("Requirements: ");
    const QString blood = field(row, 3);
    // Necromancy sets blanks around its unit because a willpower cost can follow on the same line,
    // as in "2 BP 1 WP ".
    if (!blood.isEmpty())
        t += blood + (thaum ? QLatin1String("BP") : QLatin1String(" BP "));
    const QString willpower = field(row, 4);
    if (!thaum && !willpower.isEmpty())
        t += willpower + QLatin1String(" WP ");
    t += kCrLf + rollLine(d, row) + kCrLf;
    const QString diff = field(row, 5);
    if (!diff.isEmpty())
        t += QLatin1String("Diff: ") + diff + kCrLf;
    t += QLatin1String("EFFECT: ") + kCrLf + field(row, 7) + kCrLf;
    t += kCrLf + field(row, 8);
    return t;
}

QString ritualInfoText(PathDiscipline d, std::span<const PathTableRow> rows, int row)
{
    if (row < 0 || row >= int(rows.size()))
        return QString();
    const bool thaum = d == PathDiscipline::Thaumaturgy;
    const PathTableRow &r = rows[size_t(row)];
    QString t = QStringLiteral("Requirements: ");
    const QString blood = field(r, 3);
    if (!blood.isEmpty())
        t += blood + QLatin1String("BP");
    const QString roll = field(r, 6);
    // Both rolls are matched against the whole trimmed cell, and the second is spelled with a
    // slash in one table and a plus in the other. Any other roll adds no roll line.
    if (roll == QLatin1String("Intelligence+Occult"))
        t += kCrLf + QLatin1String("Roll Intelligence + Occult") + kCrLf;
    else if (roll == (thaum ? QLatin1String("Wits/Survival") : QLatin1String("Wits+Survival")))
        t += kCrLf + QLatin1String("Roll Wits + Survival") + kCrLf;
    const QString diff = field(r, 5);
    if (!diff.isEmpty())
        t += QLatin1String("Diff: ") + diff + kCrLf;
    t += QLatin1String("EFFECT: ") + kCrLf + field(r, 7) + kCrLf + kCrLf + field(r, 8);
    // The strict lower bound leaves out row 26, the first ritual. For later ones the level's
    // leading number is multiplied by five, so level 3 takes 15 minutes.
    if (thaum && row > pathLayout(d).firstRitual && row <= pathLayout(d).lastRitual)
        t += kCrLf + QLatin1String("Takes ") + numberText(val(r.field[2]) * 5) + QLatin1String(" minutes to perform.");
    return t;
}

void addPathEntries(
    std::vector<ListEntry> &list, PathDiscipline d, std::span<const PathTableRow> rows, const ShownPowers &shown)
{
    const PathLayout &l = pathLayout(d);
    // The range tests must stay ahead of the cell access, since the row numbers come from the
    // caller and may lie outside the span.
    auto named = [&rows](int r) { return r >= 0 && r < int(rows.size()) && !field(rows[size_t(r)], 1).isEmpty(); };
    for (int r : shown.powerRows) {
        // The layout test keeps a ritual's row from being listed with a power's text; the loop
        // below guards the other way round.
        if (l.isPowerRow(r) && named(r))
            insertSorted(list, { powerEntryText(d, rows[size_t(r)]), r });
    }
    for (int r : shown.ritualRows) {
        if (l.isRitualRow(r) && named(r))
            insertSorted(list, { ritualEntryText(d, rows[size_t(r)]), r });
    }
}

std::vector<ListEntry> actionListWithPaths(const GameTables &tables, std::span<const PathTableRow> thaumRows,
    const ShownPowers &thaum, std::span<const PathTableRow> necroRows, const ShownPowers &necro)
{
    std::vector<ListEntry> list = actionListEntries(tables);
    // An upper bound, as rows that are refused add nothing; it only spares reallocations during
    // the inserts.
    list.reserve(list.size() + thaum.powerRows.size() + thaum.ritualRows.size() + necro.powerRows.size()
        + necro.ritualRows.size());
    addPathEntries(list, PathDiscipline::Thaumaturgy, thaumRows, thaum);
    addPathEntries(list, PathDiscipline::Necromancy, necroRows, necro);
    return list;
}

} // namespace vantry
