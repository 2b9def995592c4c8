/*
 * Places an age on the level table and rates a point total against a benchmark. The ratio goes
 * through scoreBand to a band and from there to a colour, with single precision kept throughout.
 */
#include "core/sheet/AgeLevels.h"

#include "core/text/Numbers.h"

namespace vantry {

int findAgeLevel(qint32 age)
{
    for (int i = 0; i < kAgeLevelCount; ++i) {
        // The first cap above the age ends the search, which relies on the caps rising. Age 60
        // stops at cap 100, index 4, and gives 3; age 14 stops at once and gives -1.
        if (LevelTable[std::size_t(i)].ageCap > age)
            return i - 1;
    }
    // Older than the last cap: the oldest level, not the first.
    return kAgeLevelCount - 1;
}

float scoreRatio(qint32 total, float benchmark)
{
    return float(total) / benchmark;
}

ScoreBand scoreBand(float score)
{
    // Each bound belongs to the lower band. A total of 220 against 275 gives exactly 0.8f and is
    // Low; compared with a double 0.8 it would come out above the bound.
    if (score <= 0.8f)
        return ScoreBand::Low;
    if (score <= 1.0f)
        return ScoreBand::Even;
    if (score <= 1.2f)
        return ScoreBand::High;
    return ScoreBand::TooHigh;
}

qint32 scoreBandColor(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Low:
        return 0xFFC0FF;
    case ScoreBand::Even:
        return 0xFF00;
    case ScoreBand::High:
        return 0xFFFF;
    case ScoreBand::TooHigh:
        // TooHigh leaves the switch for the final return, which also serves a value outside the
        // enumeration.
        break;
    }
    return 0xFF;
}

QString levelListing()
{
    QString text = QStringLiteral(" Level\t\tAge Cap\tBenchmark\r\n");
    for (int i = 0; i < kAgeLevelCount; ++i) {
        const AgeLevel &level = LevelTable[std::size_t(i)];
        // The longer names take one tab less so that the columns line up.
        const bool longName = i == 3 || i >= 11;
        text += LevelNames[std::size_t(i)];
        text += longName ? QStringLiteral("\t") : QStringLiteral("\t\t");
        text += plainNumber(level.ageCap) + QLatin1Char('\t') + plainNumber(level.benchmark) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace vantry
