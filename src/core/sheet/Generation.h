// The generation list and the generation table: how a character's generation sets its blood pool
// and the blood points it can spend per turn, and the caption that shows the latter.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vantry {

// The 14 entries of the generation list, "3rd" .. "16th" (entry k is generation k + 3).
const QStringList &generationEntries();

// What choosing a generation entry writes into the hidden generation box: the entry's leading
// number as digits ("13th" gives "13").
QString generationNumberText(QStringView entry);

// The highest generation a sheet holds: a sheet file with a higher one does not open.
constexpr int kHighestGeneration = 16;

// The generation of a generation box's text (its leading number, halves to even) is one a sheet
// can hold, that is no higher than kHighestGeneration ("17th" is not; "", "3rd", "0" are).
bool generationFitsSheet(QStringView text);

struct GenerationRow
{
    qint16 bloodPool;
    qint16 perTurn;
};

// The row of the generation table for a generation number (2..16, matched by exact value);
// nothing for any other value, a fraction included.
std::optional<GenerationRow> generationRow(double generation);

// "Can use " + the blood per turn text without its blanks + " per turn".
QString perTurnCaption(QStringView perTurn);

// The text part of SetGeneration: from the generation box, the blood pool box and the per-turn box
// as they stand, the texts they hold afterwards and the caption of lblMax. An unknown generation
// leaves both boxes as they are.
struct GenerationValues
{
    bool fromTable = false; // the generation was found and both boxes were rewritten
    QString bloodPool; // TxtV(5)
    QString perTurn; // TxtV(6)
    QString maxCaption; // lblMax
};
GenerationValues generationValues(QStringView generation, QStringView bloodPool, QStringView perTurn);

} // namespace vantry
