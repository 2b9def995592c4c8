// A Thaumaturgy or Necromancy power as the roller rolls it: the discipline tables' rows (nine text
// fields each: 0 path or group, 1 power name, 2 level, 3 blood cost, 4 willpower cost, 5 difficulty,
// 6 roll, 7 effect, 8 notes) and what choosing a power takes from its row. The general roll reads the
// two cost suffixes back from the formula, so their wording is fixed.
#pragma once

#include <QString>

#include <array>

namespace vantry {

inline constexpr int kThaumRows = 51; // rows 0..50
inline constexpr int kNecroRows = 41; // rows 0..40

struct PathTableRow
{
    std::array<QString, 9> field;
};
using ThaumTableRows = std::array<PathTableRow, kThaumRows>;
using NecroTableRows = std::array<PathTableRow, kNecroRows>;

struct PathRollPlan
{
    enum Kind {
        DifficultyOnly, // the roll is neither "WP" nor a "+" formula
        Willpower,      // a willpower roll: the pool is the willpower left
        Traits,         // the pool is built from the trait keys of `formula`
    };
    Kind kind = DifficultyOnly;
    QString difficulty; // field 5 unchanged; not bounded
    QString formula;    // the roll, trimmed (Traits)
    QString costs;      // ", Spend " + blood + " BP" and ", " + willpower + " WP", each when given
};
PathRollPlan planPathRoll(const PathTableRow &row);

// The formula text of a willpower roll.
QString willpowerRollText(qint16 willpowerLeft);

} // namespace vantry
