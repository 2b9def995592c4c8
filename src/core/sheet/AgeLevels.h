// The age levels a character is rated against: 23 levels, each with a name, the lowest age of the
// level and a benchmark of weighted points; the search that finds a character's level, and the
// colour bands of a score. The sheet's score and the Monitor share these.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <array>

namespace vantry {

inline constexpr int kAgeLevelCount = 23;

struct AgeLevel
{
    qint16 ageCap; // the lowest age of the level
    qint16 benchmark; // weighted points expected at this level
};

// Every name begins with a blank; " Child II " and " Methuselah IV " end with one as well.
inline constexpr std::array<QLatin1StringView, kAgeLevelCount> LevelNames { {
    QLatin1StringView(" Child"),
    QLatin1StringView(" Child II "),
    QLatin1StringView(" Neonate"),
    QLatin1StringView(" Neonate II"),
    QLatin1StringView(" Ancilla"),
    QLatin1StringView(" Ancilla II"),
    QLatin1StringView(" Elder"),
    QLatin1StringView(" Elder II"),
    QLatin1StringView(" Elder III"),
    QLatin1StringView(" Elder IV"),
    QLatin1StringView(" Elder V"),
    QLatin1StringView(" Methuselah"),
    QLatin1StringView(" Methuselah II"),
    QLatin1StringView(" Methuselah III"),
    QLatin1StringView(" Methuselah IV "),
    QLatin1StringView(" Methuselah V"),
    QLatin1StringView(" Methuselah VI"),
    QLatin1StringView(" Methuselah VII"),
    QLatin1StringView(" Methuselah VIII"),
    QLatin1StringView(" Methuselah IX"),
    QLatin1StringView(" Methuselah X"),
    QLatin1StringView(" Antediluvian I"),
    QLatin1StringView(" Antediluvian II"),
} };

inline constexpr std::array<AgeLevel, kAgeLevelCount> LevelTable { {
    { 15, 220 },
    { 25, 230 },
    { 35, 245 },
    { 50, 275 },
    { 100, 320 },
    { 200, 380 },
    { 350, 455 },
    { 550, 545 },
    { 800, 620 },
    { 1100, 695 },
    { 1450, 755 },
    { 1850, 815 },
    { 2300, 860 },
    { 2800, 905 },
    { 3350, 935 },
    { 3950, 965 },
    { 4600, 980 },
    { 5300, 995 },
    { 6050, 1005 },
    { 6850, 1015 },
    { 7700, 1025 },
    { 8600, 1030 },
    { 9550, 1035 },
} };

// Weights of the point total.
inline constexpr int kAttributeWeight = 5;
inline constexpr int kAbilityWeight = 2;
inline constexpr int kDisciplineWeight = 7;
inline constexpr int kBackgroundWeight = 1;
inline constexpr int kVirtueWeight = 2;
inline constexpr int kHumanityWeight = 1;
inline constexpr int kWillpowerWeight = 1;

// The level of an age: the last level whose cap is at or below it. -1 (no level) below the first
// cap; from the last cap on, the last level.
int findAgeLevel(qint32 age);

// A score in single precision: total / benchmark.
float scoreRatio(qint32 total, float benchmark);

enum class ScoreBand {
    Low, // score <= 0.8: pink
    Even, // up to 1.0: green
    High, // up to 1.2: yellow
    TooHigh // above 1.2: red
};
// The bounds are single-precision numbers and compared in single precision.
ScoreBand scoreBand(float score);
// The band's colour (&HBBGGRR): &HFFC0FF, &HFF00, &HFFFF or &HFF.
qint32 scoreBandColor(ScoreBand band);
inline qint32 scoreBandColor(float score)
{
    return scoreBandColor(scoreBand(score));
}

// The listing of the levels in the benchmark window: a header line, then one line per level with
// name, age cap and benchmark separated by tabs; every line ends with CR LF.
QString levelListing();

} // namespace vantry
