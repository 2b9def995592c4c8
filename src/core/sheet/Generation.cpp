/*
 * Converts generation texts to numbers and looks up the blood pool and the blood usable per turn.
 * generationValues ties the steps together: a generation with a table row supplies both values,
 * any other keeps the texts passed in, and the caption is built from whichever was chosen.
 */
#include "core/sheet/Generation.h"

#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <array>
#include <cmath>

namespace vantry {

const QStringList &generationEntries()
{
    static const QStringList entries {
        QStringLiteral("3rd"),
        QStringLiteral("4th"),
        QStringLiteral("5th"),
        QStringLiteral("6th"),
        QStringLiteral("7th"),
        QStringLiteral("8th"),
        QStringLiteral("9th"),
        QStringLiteral("10th"),
        QStringLiteral("11th"),
        QStringLiteral("12th"),
        QStringLiteral("13th"),
        QStringLiteral("14th"),
        QStringLiteral("15th"),
        QStringLiteral("16th"),
    };
    return entries;
}

bool generationFitsSheet(QStringView text)
{
    // Rounds before comparing, with halves going to the even number, so 14.5 counts as 14. Only
    // the upper bound is tested here.
    return roundHalfEven(val(text)) <= kHighestGeneration;
}

QString generationNumberText(QStringView entry)
{
    // Drops the ordinal ending, so "13th" becomes "13".
    return plainNumber(rating(entry));
}

std::optional<GenerationRow> generationRow(double generation)
{
    // Generations 2..16; 2 is not in the list and comes only from files.
    static constexpr std::array<GenerationRow, 15> table { {
        { 90, 25 },
        { 70, 15 },
        { 50, 10 },
        { 40, 8 },
        { 30, 6 },
        { 20, 4 },
        { 15, 3 },
        { 14, 2 },
        { 13, 1 },
        { 12, 1 },
        { 11, 1 },
        { 10, 1 },
        { 10, 1 },
        { 10, 1 },
        { 10, 1 },
    } };
    // The range test is negated so that NaN fails too, and a fraction such as 8.5 has no row. This
    // must come before the index is formed.
    if (!(generation >= 2.0 && generation <= 16.0) || generation != std::floor(generation))
        return std::nullopt;
    // Row 0 is generation 2, so generation 8 reads row 6, { 15, 3 }.
    return table[std::size_t(generation) - 2];
}

QString perTurnCaption(QStringView perTurn)
{
    return QStringLiteral("Can use ") + trimBlanks(perTurn) + QStringLiteral(" per turn");
}

GenerationValues generationValues(QStringView generation, QStringView bloodPool, QStringView perTurn)
{
    GenerationValues values;
    if (const auto row = generationRow(val(generation))) {
        // Tells the caller that the values come from the table and not from its own texts.
        values.fromTable = true;
        values.bloodPool = plainNumber(row->bloodPool);
        values.perTurn = plainNumber(row->perTurn);
    } else {
        values.bloodPool = bloodPool.toString();
        values.perTurn = perTurn.toString();
    }
    values.maxCaption = perTurnCaption(values.perTurn);
    return values;
}

} // namespace vantry
