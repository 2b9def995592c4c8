// Opening a full character sheet into the main window: reading the file, applying it to the
// controls with every handler the open runs, and the common tail (the settings file written, the
// level lists, the recent files); "drawn" adds the repaint of the window that follows. The window
// is started offscreen once and reused.
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchSheets.h"

#include "core/files/ChrSheet.h"
#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/app/frmMain.h"
#include "ui/platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace vantry;

namespace {

// The full sheet as the window shows it: clan and generation without their leading blank, a blood
// pool that 9th generation keeps, and no picture (there is none to load here).
ChrSheet fullSheetToOpen()
{
    ChrSheet s = bench::fullSheet();
    s.TxtC[1] = QStringLiteral("Brujah");
    s.TxtC[2] = QStringLiteral("9");
    s.TxtV[5] = QStringLiteral("14");
    s.picturePath.clear();
    return s;
}

// One started program for every run of the benchmark.
struct OpenWindow
{
    QTemporaryDir folder;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<Program> program;
    QString sheetPath;
    QString otherPath; // a second sheet, so that every open changes the recent files

    OpenWindow()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "vantry_bench";
            static char *argv[] = { name, nullptr };
            app = std::make_unique<QApplication>(argc, argv);
        }
        setProgramFolderOverride(folder.path());
        program = std::make_unique<Program>();
        program->endProgram = [] {};
        Main(*program);
        sheetPath = QDir(folder.path()).filePath(QStringLiteral("anne.chr"));
        writeChrFile(sheetPath, fullSheetToOpen());
        otherPath = QDir(folder.path()).filePath(QStringLiteral("other.chr"));
        writeChrFile(otherPath, fullSheetToOpen());
    }
};

OpenWindow &openWindow()
{
    static std::unique_ptr<OpenWindow> window;
    if (!window) {
        window = std::make_unique<OpenWindow>();
        bench::atBenchEnd([] { window.reset(); });
    }
    return *window;
}

// The same sheet again and again: the settings file already holds what the open writes.
void BM_OpenFullSheetIntoTheWindow(benchmark::State &state)
{
    OpenWindow &window = openWindow();
    frmMain &w = window.program->main();
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        w.sheet.txtFile->setText(window.sheetPath);
        w.cmdOK_Click();
        // The window drawn with the opened sheet.
        if (draw)
            QCoreApplication::processEvents();
        if (w.M.SheetPath != window.sheetPath)
            state.SkipWithError("the sheet did not open");
    }
}
BENCHMARK(BM_OpenFullSheetIntoTheWindow)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two sheets in turn: every open replaces the settings file (the recent files change), which
// waits for the disk.
void BM_OpenTwoSheetsInTurn(benchmark::State &state)
{
    OpenWindow &window = openWindow();
    frmMain &w = window.program->main();
    bool other = false;
    for (auto _ : state) {
        const QString &path = other ? window.otherPath : window.sheetPath;
        other = !other;
        w.sheet.txtFile->setText(path);
        w.cmdOK_Click();
        if (w.M.SheetPath != path)
            state.SkipWithError("the sheet did not open");
    }
}
BENCHMARK(BM_OpenTwoSheetsInTurn)->Unit(benchmark::kMillisecond);

// The first sheet opened after start-up, in a program just started: the sheet's pages not shown
// yet are made by this open.
void BM_OpenTheFirstSheetAfterStartUp(benchmark::State &state)
{
    OpenWindow &window = openWindow();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        program->endProgram = [] {};
        Main(*program);
        frmMain &w = program->main();
        state.ResumeTiming();
        w.sheet.txtFile->setText(window.sheetPath);
        w.cmdOK_Click();
        state.PauseTiming();
        if (w.M.SheetPath != window.sheetPath)
            state.SkipWithError("the sheet did not open");
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheFirstSheetAfterStartUp)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
