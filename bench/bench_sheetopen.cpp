// Opening a full character sheet into the main window: reading the file, applying it to the
// controls with every handler the open runs, and the common tail (the settings file written, the
// level lists, the recent files); "drawn" adds the repaint of the window that follows. The window
// is started offscreen once and reused.
#include <benchmark/benchmark.h>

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

ChrSheet fullSheetToOpen()
{
    ChrSheet s;
    s.TxtC = { "Anne Marie Duval", "Brujah", "9", "Survivor", "Bravo", "Ex-cop", "Humanity", "320", "27" };
    for (int i = 0; i < 6; ++i)
        s.TxtA[size_t(i)] = QStringLiteral("Custom %1").arg(i);
    for (int i = 0; i < 45; ++i)
        s.Txt[size_t(i)] = QString::number(i % 6);
    for (int k = 0; k < 13; ++k) {
        s.TxtS[size_t(k)] = QStringLiteral("Discipline %1").arg(k);
        s.TxtS1[size_t(k)] = QString::number(k % 6);
    }
    s.TxtV = { "3", "4", "2", "5", "6", "14", "2" };
    for (int k = 0; k < 16; ++k) {
        s.Txtm[size_t(k)] = QStringLiteral("Background %1").arg(k);
        s.TxtB[size_t(k)] = QString::number(k % 6);
        s.TxtMF[size_t(k)] = QStringLiteral("Merit or flaw number %1 (2)").arg(k);
    }
    for (int i = 0; i < 40; ++i)
        s.TxtHst += QStringLiteral("A line of the character's history, number %1.\r\n").arg(i);
    for (int i = 0; i < 20; ++i) {
        s.cmbW << QStringLiteral(" Pistols:  Firearm %1").arg(i);
        s.cmbM << QStringLiteral(" Blades:  Melee weapon %1").arg(i);
    }
    for (int i = 0; i <= 44; ++i)
        s.Specialties[size_t(i)] = QStringLiteral("Specialty %1").arg(i);
    s.HtmlPost = { "http://example.invalid/a.png", "Verdana", "red", "3", "Before\r\nthe roll", "X", "X", "X" };
    s.thaumLevels = { "3", "2", "1", "1", "1" };
    s.necroLevels = { "2", "1", "1" };
    s.FirearmIndex = 3;
    s.MeleeIndex = 7;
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
    static OpenWindow window;
    return window;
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

} // namespace
