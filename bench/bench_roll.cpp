// One general roll as Enter in the action list makes it: the dice, the result text, the roll code
// and the history record appended to its file.
#include <benchmark/benchmark.h>

#include "core/app/Clock.h"
#include "core/roller/Die.h"
#include "core/roller/GeneralRoll.h"
#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"

#include <QTemporaryDir>

using namespace vantry;

static void BM_GeneralRollRecorded(benchmark::State &state)
{
    // The history file lies in this folder and grows by one record per pass; it is removed with
    // the folder at the end.
    QTemporaryDir dir;
    const QString histPath = dir.filePath(kRollHistFile.toString());
    RandomDie die;
    SystemClock clock;

    GeneralRollInput in;
    in.action = QStringLiteral("Sneak");
    // The seven dice are the 4 and the 3 of the formula below.
    in.dice = QStringLiteral("7");
    in.diff = QStringLiteral("6");
    in.formula = QStringLiteral("Dexterity4+Stealth3");
    in.poolSpecs = QStringLiteral("Silent");
    in.specialized = true;
    in.woundLevel = QStringLiteral("Hurt");
    in.woundPenalty = 1;
    in.wpLeft = 5;
    in.bpLeft = 10;

    RollCodeInput sheet;
    for (int i = 0; i < kRatingCount; ++i)
        sheet.ratings[i] = i % 5;
    sheet.name = QStringLiteral("Ann Vantry");
    sheet.generation = QStringLiteral("12");
    sheet.clan = QStringLiteral(" Brujah");
    sheet.charKey = QStringLiteral("20261221090000");
    sheet.charAge = 120;
    sheet.benchPoints = 1250;
    sheet.totalPoints = 1300;
    sheet.bloodPerTurn = 2;

    // Declared outside the loop, so that all passes share one counter.
    qint16 RollCounter = 0;
    for (auto _ : state) {
        // The input is never changed, so every roll starts from 5 willpower and 10 blood points.
        // What the roll leaves of them is copied to the sheet before recording, because the roll
        // code is made from the sheet.
        const GeneralRollResult r = generalRoll(in, die);
        sheet.wpLeft = r.wpLeft;
        sheet.bpLeft = r.bpLeft;
        RecordedRoll rec = recordRoll(RollCounter, sheet, r.text, clock, histPath);
        benchmark::DoNotOptimize(rec);
    }
}
BENCHMARK(BM_GeneralRollRecorded)->Unit(benchmark::kMicrosecond);
