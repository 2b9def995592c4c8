/*
 * Reads one table row into the kind of roll, its difficulty and its cost suffixes, and words the
 * formula of a willpower roll.
 */
#include "core/roller/PathRoll.h"

#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

PathRollPlan planPathRoll(const PathTableRow &row)
{
    PathRollPlan plan;
    plan.difficulty = row.field[5];
    const QString &roll = row.field[6];
    // The match is exact, blanks included.
    if (roll == QLatin1String("WP"))
        plan.kind = PathRollPlan::Willpower;
    else if (roll.contains(QLatin1Char('+'))) {
        plan.kind = PathRollPlan::Traits;
        plan.formula = trimBlanks(roll);
    } else
        return plan;
    // Rows that are neither kind have returned by now, so they carry a difficulty but no costs. A
    // blood field of "2" becomes ", Spend 2 BP".
    const QString blood = trimBlanks(row.field[3]);
    if (!blood.isEmpty())
        plan.costs += QLatin1String(", Spend ") + blood + QLatin1String(" BP");
    const QString willpower = trimBlanks(row.field[4]);
    if (!willpower.isEmpty())
        plan.costs += QLatin1String(", ") + willpower + QLatin1String(" WP");
    return plan;
}

QString willpowerRollText(qint16 willpowerLeft)
{
    return QLatin1String("Willpower Roll(") + plainNumber(willpowerLeft) + QLatin1Char(')');
}

} // namespace vantry
