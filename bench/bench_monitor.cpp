// The Monitor: reading a text of 500 roll codes into its rows, first as plain rows and then into the
// window's own grid; one reloaded roll as a double-click in the Roll History hands it over; and
// opening the Roll History window on a long history.
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchSheets.h"

#include "core/monitor/MonitorRows.h"
#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"
#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/monitor/frmCombat.h"
#include "ui/monitor/frmHist.h"
#include "ui/platform/GridView.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QTemporaryDir>

using namespace vantry;

namespace {

constexpr int kCodes = 500;

// The same i gives the same character every time, since name and key come from i alone. The key is
// a fixed date plus i padded to six digits, so character 42 gets 20260101000042.
RollCodeInput characterNumber(int i)
{
    RollCodeInput in;
    for (int t = 0; t < kRatingCount; ++t)
        in.ratings[size_t(t)] = (t + i) % 6;
    in.name = QStringLiteral("Character number %1").arg(i);
    in.generation = QString::number(8 + i % 6);
    in.clan = QStringLiteral(" Brujah");
    in.charKey = QStringLiteral("20260101%1").arg(i, 6, 10, QLatin1Char('0'));
    in.charAge = 20 + i;
    in.benchPoints = 245;
    in.totalPoints = 200 + i % 100;
    in.wpLeft = i % 10;
    in.bpLeft = i % 20;
    in.bloodPerTurn = 2;
    // Runs from -1 to 5: character 0 gets -1, character 6 gets 5, and character 7 starts over at
    // -1.
    in.healthIndex = i % 7 - 1;
    return in;
}

const QString kResult
    = QStringLiteral("Dexterity + Stealth (6 dice) Diff 6\r\nRolled: 3 7 8 10 1 6\r\n = 2 Successes\r\n");

// `count` codes (500 unless given) of `characters` characters in one text.
QString codes(int characters, int count = kCodes)
{
    QString text;
    const QDateTime when(QDate(2026, 1, 1), QTime(12, 0, 0));
    // The roll number wraps at 30000 to stay within qint16: i = 30000 gives 1 again, while the
    // time still moves on a second per code. Characters take turns, so 500 codes of 50 characters
    // hold ten codes each; characters must not be zero.
    for (int i = 0; i < count; ++i)
        text += rollCode(qint16(i % 30000 + 1), when.addSecs(i), characterNumber(i % characters), kResult);
    return text;
}

// A grid held in memory with no widget behind it, so the decoding is timed without any painting.
// Rows and columns are not checked; callers must stay within rows() and kMonitorCols.
class PlainGrid : public MonitorGrid
{
public:
    struct Cell
    {
        QString text;
        qint32 back = 0;
    };
    // Two rows exist before any code is read; the checks on the window's grid likewise expect two
    // rows more than there are characters.
    std::vector<std::array<Cell, kMonitorCols>> cells = std::vector<std::array<Cell, kMonitorCols>>(2);
    int rows() const override { return int(cells.size()); }
    void setRows(int rows) override { cells.resize(size_t(rows)); }
    void addRow() override { cells.emplace_back(); }
    QString text(int row, int col) const override { return cells[size_t(row)][size_t(col)].text; }
    void setText(int row, int col, const QString &text) override { cells[size_t(row)][size_t(col)].text = text; }
    qint32 backColor(int row, int col) const override { return cells[size_t(row)][size_t(col)].back; }
    void setBackColor(int row, int col, qint32 color) override { cells[size_t(row)][size_t(col)].back = color; }
};

void BM_DecodeRollCodesIntoRows(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString text = codes(int(state.range(0)));
    for (auto _ : state) {
        // Made anew for each pass, so that every pass adds its rows to an empty grid instead of
        // updating those of the pass before.
        PlainGrid grid;
        MonitorRows rows;
        const DropRollsResult r = dropRollCodes(grid, rows, text, dir.path(), {});
        if (r.codes != kCodes)
            state.SkipWithError("not every code was read");
        benchmark::DoNotOptimize(grid.cells.data());
    }
}
BENCHMARK(BM_DecodeRollCodesIntoRows)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Holds the text in memory in place of the desktop's clipboard. Reading leaves the content as it
// is, so one text can serve many passes.
class BenchClipboard : public ClipboardService
{
public:
    QString content;
    QString text() override { return content; }
    void clear() override { content.clear(); }
    void setText(const QString &t) override { content = t; }
};

// One started program, its Monitor shown, for every run.
struct MonitorWindow
{
    // The order of these members matters: they are destroyed from the last to the first, so the
    // program goes before the application its widgets need, and the folder is removed after both.
    QTemporaryDir folder;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<Program> program;
    // Not owned: the clipboard service takes the object over, and this pointer is kept only to
    // change its content.
    BenchClipboard *clip = nullptr;

    MonitorWindow()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt allows one application object per process. If another benchmark has already made it,
        // app stays null and that one is used.
        if (!QApplication::instance()) {
            // Static because QApplication keeps referring to argc and argv for as long as it
            // lives.
            static int argc = 1;
            static char name[] = "vantry_bench";
            static char *argv[] = { name, nullptr };
            app = std::make_unique<QApplication>(argc, argv);
        }
        // Set before the program is built and started, so that its files go to the temporary
        // folder.
        setProgramFolderOverride(folder.path());
        auto c = std::make_unique<BenchClipboard>();
        clip = c.get();
        setClipboardService(std::move(c));
        program = std::make_unique<Program>();
        program->endProgram = [] {};
        Main(*program);
        program->combat().show();
    }
};

MonitorWindow &monitorWindow()
{
    // Built at the first call, so a run that selects none of these benchmarks starts no program.
    // The teardown is registered in the same branch, once per window built.
    static std::unique_ptr<MonitorWindow> window;
    if (!window) {
        window = std::make_unique<MonitorWindow>();
        bench::atBenchEnd([] { window.reset(); });
    }
    return *window;
}

// `count` roll codes of `characters` characters in one text handed to the Monitor's empty grid.
void monitorCodes(benchmark::State &state, int characters, int count = kCodes)
{
    MonitorWindow &window = monitorWindow();
    frmCombat &mon = window.program->combat();
    // The codes are made before the loop and stay out of the measured time.
    window.clip->content = codes(characters, count);
    for (auto _ : state) {
        // Emptying is not timed. Both the grid and Rows are cleared, so each pass starts with no
        // character known.
        state.PauseTiming();
        mon.Cleargrd();
        mon.Rows.clearAll();
        state.ResumeTiming();
        mon.DropRolls();
        QApplication::processEvents(); // the one repaint
        // One row per character plus two: 50 characters give 52. This needs count to be at least
        // characters, or some would have no code.
        if (mon.Grd->Rows() != characters + 2)
            state.SkipWithError("the rows are not filled");
    }
    state.SetItemsProcessed(state.iterations() * count);
    window.clip->content.clear();
}

void BM_FillTheMonitorsGrid(benchmark::State &state)
{
    monitorCodes(state, int(state.range(0)));
}
BENCHMARK(BM_FillTheMonitorsGrid)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// N roll codes: of N characters (N rows), or all of one character (one row, updated N times).
void BM_MonitorDistinctCharacters(benchmark::State &state)
{
    monitorCodes(state, int(state.range(0)), int(state.range(0)));
}
BENCHMARK(BM_MonitorDistinctCharacters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MonitorOneCharacter(benchmark::State &state)
{
    monitorCodes(state, 1, int(state.range(0)));
}
BENCHMARK(BM_MonitorOneCharacter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What a double-click in the Roll History does: one roll into a Monitor that follows 50 (or more)
// characters.
void BM_ReloadOneRoll(benchmark::State &state)
{
    MonitorWindow &window = monitorWindow();
    frmCombat &mon = window.program->combat();
    const int characters = int(state.range(0));
    mon.Cleargrd();
    mon.Rows.clearAll();
    // At least one code per character, so that each has a row: 50 characters get 500 codes, 10000
    // get 10000.
    window.clip->content = codes(characters, std::max(characters, kCodes));
    mon.DropRolls();
    // A character from the middle of the list, number 25 of 50, with a roll dated after all those
    // already read.
    window.clip->content
        = rollCode(7, QDateTime(QDate(2026, 1, 2), QTime(9, 0, 0)), characterNumber(characters / 2), kResult);
    for (auto _ : state) {
        mon.DropRolls();
        QApplication::processEvents();
    }
    // A roll taken for a new character would have added a row.
    if (mon.Grd->Rows() != characters + 2)
        state.SkipWithError("the roll did not go to its character's row");
    // The window is shared, so the next benchmark must not find these rows.
    mon.Cleargrd();
    mon.Rows.clearAll();
}
BENCHMARK(BM_ReloadOneRoll)->Arg(50)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OpenTheRollHistory(benchmark::State &state)
{
    MonitorWindow &window = monitorWindow();
    const QString path = programFile(kRollHistFile.toString());
    // Records are appended, so a file left by an earlier run would make the list longer than the
    // check expects.
    QFile::remove(path);
    const QDateTime when(QDate(2026, 1, 1), QTime(12, 0, 0));
    QString all;
    for (int i = 0; i < state.range(0); ++i) {
        const RollCodeInput in = characterNumber(i % 20);
        const QDateTime at = when.addSecs(i);
        all += rollHistRecord(
            qint16(i % 30000 + 1), at, in.name, kResult, rollCode(qint16(i % 30000 + 1), at, in, kResult));
    }
    appendRollHist(path, all);
    for (auto _ : state) {
        frmHist &hist = window.program->hist();
        // One row more than there are records: 500 records give 501.
        if (hist.Grd->Rows() != int(state.range(0)) + 1)
            state.SkipWithError("the history is not listed");
        window.program->unloadHist();
        // Carries out pending deleteLater calls now. No event loop runs between passes to do it,
        // and closed windows would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenTheRollHistory)->Arg(500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
