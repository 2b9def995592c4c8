// The program's start-up, step by step: the time of building the windows, of each Load step of the
// main window and of the first paint, in milliseconds, printed once the main window is painted.
#include "FirstPaint.h"

#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/app/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    const vantry::Application app(argc, argv);
    const qint64 appReady = clock.nsecsElapsed();
    vantry::Program program;
    program.endProgram = [] { };
    std::vector<std::pair<int, qint64>> marks;
    vantry::frmMain &w = program.main();
    const qint64 mainBuilt = clock.nsecsElapsed();
    w.loadStepProbe = [&](int step) { marks.emplace_back(step, clock.nsecsElapsed()); };
    QuitAfterFirstPaint quit;
    vantry::Main(program);
    const qint64 mainDone = clock.nsecsElapsed();
    QApplication::exec();
    const qint64 painted = clock.nsecsElapsed();
    auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    std::printf("application %.2f\nmain window built %.2f\n", ms(appReady), ms(mainBuilt - appReady));
    for (size_t i = 0; i < marks.size(); ++i) {
        const qint64 end = i + 1 < marks.size() ? marks[i + 1].second : mainDone;
        std::printf("step %2d %.2f\n", marks[i].first, ms(end - marks[i].second));
    }
    std::printf("Main to first paint %.2f\ntotal %.2f\n", ms(painted - mainDone), ms(painted));
}
