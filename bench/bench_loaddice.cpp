// The pool builder as choosing an action runs it: Reset of the roller, the trait ticks with their
// formula terms and recounts, the disciplines, the difficulty, on a started main window (offscreen
// unless a platform is set).
#include <benchmark/benchmark.h>

#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/app/frmMain.h"
#include "ui/platform/ProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace vantry;

namespace {

const char *const kActions[] = {"Sneak", "4  Soak Normal Damage", "1  Attack: Brawl", "Holdup"};

// One program for every run: started once, with a sheet's ratings and disciplines typed in.
frmMain &mainWindow()
{
    static int argc = 1;
    static char name[] = "bench_loaddice";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static QTemporaryDir folder;
    static Program *program = [] {
        setProgramFolderOverride(folder.path());
        auto *p = new Program;
        p->endProgram = [] { };
        Main(*p);
        SheetPart &s = p->main().sheet;
        for (int i = 0; i < 45; ++i)
            s.Txt[size_t(i)]->setText(QString::number(1 + i % 5));
        s.TxtS[0]->setText(QStringLiteral("Fortitude"));
        s.TxtS1[0]->setText(QStringLiteral("3"));
        s.TxtS[1]->setText(QStringLiteral("Potence"));
        s.TxtS1[1]->setText(QStringLiteral("2"));
        p->M.Specialties[27] = QStringLiteral("Silent");
        return p;
    }();
    Q_UNUSED(app);
    return program->main();
}

} // namespace

static void BM_LoadDice(benchmark::State &state)
{
    frmMain &w = mainWindow();
    const QString action = QString::fromLatin1(kActions[state.range(0)]);
    w.roller.cmbAct->setCurrentIndex(w.roller.cmbAct->findText(action));
    state.SetLabel(action.toStdString());
    for (auto _ : state) {
        w.roller.LoadDice();
        benchmark::DoNotOptimize(w.roller.Dice);
    }
}
BENCHMARK(BM_LoadDice)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
