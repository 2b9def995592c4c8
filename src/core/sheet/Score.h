// The point score of a character: the weighted sum of its dots, its age level and how the sum
// compares with that level's benchmark, with the summary text the benchmark window shows; and the
// small texts that every rescoring rewrites (the blood-spend list, the "left" labels).
#pragma once

#include "core/sheet/SheetValues.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>

namespace vantry {

// The boxes the score reads, as their texts.
struct ScoreInput
{
    QString name; // TxtC(0)
    QString realAge; // TxtC(7)
    std::array<QString, kTraitCount> traits; // Txt 0..44: attributes 0..8, abilities 9..44
    std::array<QString, kDisciplineCount> disciplines; // TxtS1 0..12
    std::array<QString, kBackgroundCount> backgrounds; // TxtB 0..15
    std::array<QString, 3> virtues; // TxtV 0..2
    QString willpower; // TxtV(3)
    QString humanity; // TxtV(4)
};

struct SheetScore
{
    // Rewritten by every rescoring. 16-bit: a figure beyond the range stays at its end.
    qint16 CharAge = 0;
    qint16 AttrDots = 0;
    qint16 AbilityDots = 0;
    qint16 DiscDots = 0;
    qint16 BackgroundDots = 0;
    qint16 VirtueDots = 0;
    qint16 HumanityDots = 0;
    qint16 WillpowerDots = 0;
    qint16 TotalPoints = 0;
    bool overflow = false; // the age, a sum or the total was held at the end of the 16-bit range

    int level = -1; // age level, -1 for none
    // Only when a level with a positive benchmark was found (`rated`): BenchPoints, the summary
    // (Text4), the level name (Twink) and the band colour (picTw) are to be written; otherwise the
    // benchmark window keeps its last result.
    bool rated = false;
    float BenchPoints = 0.0f;
    float score = 0.0f;
    qint32 bandColor = 0;
    QString levelName;
    QString summary;
};

SheetScore scoreSheet(const ScoreInput &input);
// The boxes the score reads, taken from the sheet's values, and what it reads of the sheet.
ScoreInput scoreInput(const SheetValues &sheet);
SheetReading scoreReading();

// The number forms of the summary: "#####" (an integer, nothing at all for 0) and "#.00" (two
// decimals, no digit before the point below 1; halves round away from zero).
QString formatWholeOrNothing(long long n);
QString formatScore(float score);

// The entries of the blood-spend list for a blood per turn text: " 1" .. " 9", "10", "11", ...
// up to the rounded per-turn figure; none for 0 or less.
QStringList bloodSpendEntries(QStringView perTurn);

// "WP Left: " and "BP Left: " followed by the points left.
QString willpowerLeftCaption(int willpowerLeft);
QString bloodLeftCaption(int bloodLeft);

} // namespace vantry
