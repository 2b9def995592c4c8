#include "support/WindowWalk.h"

#include "core/roller/PoolBuild.h"
#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"
#include "ui/app/frmHelp.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/combat/DisciplinesActions.h"
#include "ui/monitor/MonitorLauncher.h"
#include "ui/monitor/frmCombat.h"
#include "ui/monitor/frmHist.h"
#include "ui/platform/GridView.h"
#include "ui/roller/frmHTML.h"
#include "ui/sheet/SheetPicture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vantry::test {

namespace {

// A fixed moment instead of the clock, shared by the roll code and the history record so that both
// carry the same time.
const QDateTime kWhen(QDate(2026, 3, 4), QTime(20, 15, 30));

// Runs `open`, which shows a window modally; while it is up, visits it, runs `inside` on it (which
// may open further windows) and hides it, which ends its modal loop.
void visitModal(const QString &where, const std::function<void()> &open, const WindowVisit &visit,
                const std::function<void(QWidget *)> &inside = {})
{
    // Shared because the timer's lambda can outlive this call: if open returns without running an
    // event loop, the lambda fires later, finds false and does nothing.
    auto pending = std::make_shared<bool>(true);
    QTimer::singleShot(0, [=] {
        if (!*pending)
            return;
        *pending = false;
        QWidget *modal = QApplication::activeModalWidget();
        visit(where, modal);
        // Runs before the hide, since further windows have to open on top of this one while its
        // loop is still running.
        if (modal && inside)
            inside(modal);
        if (modal)
            modal->hide();
    });
    open();
    if (*pending) {
        *pending = false;
        visit(where, nullptr); // nothing came up: the visitor reports it
    }
}

void chooseAction(frmMain &w, QStringView action)
{
    // The whole text has to match, case and spaces included; a text that is not in the list gives
    // -1, which leaves nothing selected.
    const int at = w.roller.cmbAct->findText(action.toString());
    w.roller.cmbAct->setCurrentIndex(at);
}

// A roll of the open character as the roller records it: on the clipboard and in the history.
void recordRoll(ProgramFixture &f)
{
    frmMain &w = f.program->main();
    RollCodeInput in;
    for (int i = 0; i < kRatingCount; ++i)
        in.ratings[size_t(i)] = w.sheet.Txt[size_t(i)]->text().trimmed().toInt();
    in.name = w.sheet.TxtC[CharacterNameField]->text();
    in.generation = w.sheet.TxtC[GenerationField]->text();
    in.clan = w.sheet.cmbClan->currentText();
    in.charKey = QStringLiteral("20260304201530");
    in.charAge = 120;
    in.benchPoints = 320;
    in.totalPoints = 272;
    in.wpLeft = 5;
    in.bpLeft = 10;
    in.bloodPerTurn = 1;
    const QString result = QStringLiteral("Brawl4 Diff 6\r\nRolled: 9 3 6 10\r\n = 2 Successes\r\n");
    const QString code = rollCode(1, kWhen, in, result);
    appendRollHist(QDir(f.programFolder()).filePath(QStringLiteral("RollHist.txt")),
                   rollHistRecord(1, kWhen, in.name, result, code));
    f.clip->content = code;
    f.program->combat().build();
    f.program->combat().DropRolls();
}

// A press on the first character's coloured "ST" cell opens the Monitor's stats panel.
void pressScoreCell(frmCombat &monitor)
{
    GridView *grid = monitor.Grd;
    grid->setRow(1);
    grid->setCol(3);
    // The grid's numbers count the fixed headings, the model's do not: with one fixed row and no
    // fixed column, grid cell 1, 3 is model cell 0, 3.
    const QModelIndex cell = grid->model()->index(1 - grid->FixedRows(), 3 - grid->FixedCols());
    // Sent to the viewport, because visualRect is in its coordinates and an item view takes its
    // mouse events there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

} // namespace

void installShippedFiles(ProgramFixture &f, const QString &assetsFolder, bool withSettings)
{
    const QDir assets(assetsFolder);
    for (const QString &name : assets.entryList(QDir::Files)) {
        if (!withSettings && name == QLatin1String("Quorrel.sys"))
            continue;
        QFile file(assets.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            f.writeProgramFile(name, file.readAll());
    }
}

void walkWindows(ProgramFixture &f, const QString &sheet, const WindowVisit &visit)
{
    // The main window as a start without a sheet shows it, before anything is picked or reset:
    // what every control has from its build and the settings alone, on each page.
    f.start();
    {
        frmMain &started = f.program->main();
        visit(QStringLiteral("main as started"), &started);
        for (int page = 1; page < int(started.sheet.optA.size()); ++page) {
            started.sheet.optAGroup.select(page);
            visit(QStringLiteral("main as started: page %1").arg(page), &started);
        }
    }
    // The same program folder, started again (nothing of that run written) with the sheet open.
    f.restart({ sheet });
    Program &P = *f.program;
    frmMain &w = P.main();

    frmSplash &splash = P.splash();
    splash.show();
    visit(QStringLiteral("splash"), &splash);
    P.unloadSplash();

    for (int page = 0; page < int(w.sheet.optA.size()); ++page) {
        w.sheet.optAGroup.select(page);
        visit(QStringLiteral("main: page %1").arg(page), &w);
    }
    for (QStringView action : { kFirearmAttack, kMeleeAttack, kBrawlAttack, kDamageRoll }) {
        chooseAction(w, action);
        visit(QStringLiteral("main: ") + action.toString().simplified(), &w);
    }

    visitModal(QStringLiteral("weapons"), [&] { cmdWW(w)->click(); }, visit);
    visitModal(QStringLiteral("thaumaturgy"), [&] { cmdThaum_Click(w); }, visit);
    visitModal(QStringLiteral("necromancy"), [&] { cmdNecro_Click(w); }, visit);
    visitModal(QStringLiteral("benchmark"), [&] { w.sheet.mnuBench->trigger(); }, visit);
    visitModal(QStringLiteral("HTML settings"), [&] { mnuHTML_Click(w); }, visit);
    visitModal(QStringLiteral("about"), [&] { w.mnuAbout->trigger(); }, visit);

    cmdMon(w)->click();
    frmCombat &monitor = P.combat();
    monitor.build();
    visit(QStringLiteral("Monitor"), &monitor);
    recordRoll(f);
    visit(QStringLiteral("Monitor with a character"), &monitor);
    pressScoreCell(monitor);
    visit(QStringLiteral("Monitor: stats panel"), &monitor);
    monitor.cmdOOK->click();
    visitModal(QStringLiteral("Monitor help"), [&] { monitor.cmdHelp->click(); }, visit);
    visitModal(QStringLiteral("Roll History"), [&] { monitor.cmdHist->click(); }, visit, [&](QWidget *) {
        frmHist *hist = qobject_cast<frmHist *>(QApplication::activeModalWidget());
        if (!hist)
            return;
        visitModal(QStringLiteral("Roll History help"), [&] { hist->cmdHlp->click(); }, visit);
        // A double-click on a roll loads it again and writes the status line.
        GridView *grid = hist->Grd;
        const QModelIndex first = grid->model()->index(0, 0);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
        visit(QStringLiteral("Roll History: a roll loaded again"), hist);
    });
    monitor.hide();
}

} // namespace vantry::test
