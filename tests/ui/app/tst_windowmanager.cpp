// The program's windows as a desktop has them: under a window manager (openbox) on a virtual
// 1280 x 1024 screen, with frames, stacking and placement of its own, at scale 1 and 1.5.
//
// Run as a test, the executable starts Xvfb on a free display and openbox on it, then runs itself
// again on that display on the xcb platform, once per scale, and stops both servers whatever the
// outcome. Clicks are real: xdotool moves the X pointer and presses its button.
#include <QTest>

#include "support/CaptionChecks.h"
#include "support/TestSupport.h"
#include "support/WindowWalk.h"
#include "ui/app/frmMain.h"
#include "ui/monitor/MonitorLauncher.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/Twips.h"
#include "ui/sheet/SheetPart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using namespace vantry;
using namespace vantry::test;

namespace {

constexpr int kWait = 5000; // ms: the longest wait for the X server or the window manager

// Allowed for rounding: at scale 1.5 a frame of whole device pixels is a fraction of a pixel.
int slack() { return qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("1") ? 0 : 1; }

bool framed(const QWidget *w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

// Shown, mapped and framed by the window manager, and settled after it.
bool waitFramed(QWidget *w)
{
    if (!QTest::qWaitForWindowExposed(w, kWait) || !QTest::qWaitFor([w] { return framed(w); }, kWait))
        return false;
    QTest::qWait(100);
    return true;
}

QPoint devicePoint(QWidget *w, QPoint local)
{
    return (QPointF(w->mapToGlobal(local)) * w->devicePixelRatioF()).toPoint();
}

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(kWait) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A press and release of the left button at `local` of `w`, through the X server.
void realClick(QWidget *w, QPoint local)
{
    const QPoint at = devicePoint(w, local);
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                      QString::number(at.y()) }));
    QVERIFY(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// "" when the window, frame included, stands wholly on the room its screen leaves free. A window
// whose frame Qt has not read back (now and then a window shown again soon after another) is
// taken with the frame `frame` of the window manager's other windows.
QString offScreen(QWidget *w, const QMargins &frame = {})
{
    const QRect room = w->screen()->availableGeometry();
    const QRect outer = framed(w) ? w->frameGeometry() : w->geometry().marginsAdded(frame);
    if (room.adjusted(-slack(), -slack(), slack(), slack()).contains(outer))
        return {};
    return QStringLiteral("%1 on a room of %2").arg(rectText(outer), rectText(room));
}

// With VANTRY_WM_SHOTS naming a folder, a picture of the whole screen, to look at.
void screenshot(const QString &what)
{
    const QString folder = qEnvironmentVariable("VANTRY_WM_SHOTS");
    if (folder.isEmpty())
        return;
    static int n = 0;
    QString name = QStringLiteral("scale%1-%2-%3.png").arg(qEnvironmentVariable("QT_SCALE_FACTOR")).arg(++n, 2, 10, QLatin1Char('0')).arg(what);
    name.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_'));
    QProcess::execute(QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), QDir(folder).filePath(name) });
}


// How a menu's text reads on the screen as the X server shows it: the screen under `area` (global
// coordinates) with the text and with blanks in its place; "" when the pixels that the text
// changes most stand out 4.5:1 from nine tenths of what is behind them.
QString textOnScreenFault(QWidget *w, const QRect &area, QAction *action)
{
    QScreen *screen = w->screen();
    auto grab = [&] {
        QTest::qWait(150);
        return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    };
    const QString text = action->text();
    const QImage drawn = grab();
    // Blanks at least as wide as the text: nothing else moves into its place.
    const QFontMetrics fm(w->font());
    action->setText(QString(fm.horizontalAdvance(text) / std::max(1, fm.horizontalAdvance(QLatin1Char(' '))) + 2, QLatin1Char(' ')));
    const QImage behind = grab();
    action->setText(text);
    if (drawn.isNull() || drawn.size() != behind.size())
        return QStringLiteral("'%1': the screen could not be read").arg(text);
    QColor ink;
    int most = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = behind.pixelColor(x, y);
            const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            if (d > most) {
                most = d;
                ink = a;
            }
        }
    if (most == 0)
        return QStringLiteral("'%1': the text does not show").arg(text);
    qint64 poor = 0, all = 0;
    for (int y = 0; y < behind.height(); ++y)
        for (int x = 0; x < behind.width(); ++x, ++all)
            if (contrastRatio(ink, behind.pixelColor(x, y)) < 4.5)
                ++poor;
    if (poor * 10 > all)
        return QStringLiteral("'%1': %2 on the screen behind it, %3% of it below 4.5:1").arg(text, ink.name()).arg(poor * 100 / all);
    return {};
}

QRect globalRect(QWidget *w, const QRect &local) { return QRect(w->mapToGlobal(local.topLeft()), local.size()); }

QByteArray number(int twipsValue) { return (twipsValue < 0 ? "" : " ") + QByteArray::number(twipsValue) + " "; }

// A settings file with the five windows' places (pixels at scale 1) and the shipped colours.
QByteArray settingsWithPlaces(const QList<QPoint> &places)
{
    QList<QByteArray> lines = { "", "" };
    for (const QPoint &p : places)
        lines << number(toTwips(p.x())) << number(toTwips(p.y()));
    lines << "" << " 8437984 " << " 9474303 " << " 2105376 " << "0" << "M" << "M" << "M" << "M";
    return lines.join("\r\n") + "\r\n";
}

} // namespace

class tst_WindowManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSizeF device = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
        QVERIFY2(std::abs(device.width() - 1280) <= 2 && std::abs(device.height() - 1024) <= 2,
                 qPrintable(QStringLiteral("a screen of %1 x %2").arg(device.width()).arg(device.height())));
        // The window manager is up once it frames a window mapped after it started.
        bool up = false;
        for (int tries = 0; tries < 20 && !up; ++tries) {
            QWidget probe;
            probe.resize(200, 100);
            probe.show();
            up = QTest::qWaitForWindowExposed(&probe, kWait) && QTest::qWaitFor([&] { return framed(&probe); }, 500);
        }
        QVERIFY2(up, "no window manager framed a window");
    }

    // No settings file: the main window's outer size is the design's, its frame stands in the
    // bottom-right corner of the free screen, and the bottom row shows whole.
    void mainWindowHasItsOuterSizeInTheCorner()
    {
        ProgramFixture f;
        installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), false);
        f.start();
        frmMain &w = f.program->main();
        QVERIFY(waitFramed(&w));
        const QRect outer = w.frameGeometry();
        const QRect room = w.screen()->availableGeometry();
        QVERIFY2(std::abs(outer.width() - twips(8955)) <= slack() && std::abs(outer.height() - twips(6645)) <= slack(),
                 qPrintable(rectText(outer)));
        QVERIFY2((outer.bottomRight() - room.bottomRight()).manhattanLength() <= 2 * slack(),
                 qPrintable(rectText(outer) + QLatin1String(" in ") + rectText(room)));
        for (const char *name : { "cmdMon", "cmdSend" }) {
            auto *button = w.client->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            const QRect inClient(button->pos(), button->size());
            QVERIFY2(w.client->rect().contains(inClient),
                     qPrintable(QStringLiteral("%1: %2 in a client area of %3").arg(QLatin1String(name), rectText(inClient), rectText(w.client->rect()))));
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(room.contains(onScreen), qPrintable(QLatin1String(name) + QLatin1String(": ") + rectText(onScreen)));
        }
    }

    // Every window the walk reaches, at its stored or computed place, stands wholly on the screen.
    void everyWindowStandsWhollyOnTheScreen_data()
    {
        QTest::addColumn<int>("settings"); // 0 none, 1 shipped, 2 places stored at scale 1
        QTest::newRow("no settings file") << 0;
        QTest::newRow("shipped settings") << 1;
        QTest::newRow("places stored at scale 1 near the right edge") << 2;
    }
    void everyWindowStandsWhollyOnTheScreen()
    {
        QFETCH(int, settings);
        ProgramFixture f;
        installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), settings == 1);
        if (settings == 2)
            // Main window, weapons, Thaumaturgy, Monitor, Necromancy: each wholly on a 1280 x 1024
            // screen at scale 1, each reaching past the right edge at scale 1.5.
            f.writeProgramFile(QStringLiteral("Quorrel.sys"),
                               settingsWithPlaces({ { 683, 581 }, { 820, 100 }, { 400, 300 }, { 700, 500 }, { 600, 400 } }));
        const QString sheet = QDir(f.programFolder()).filePath(QStringLiteral("golden.chr"));
        QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), sheet);
        QStringList faults;
        int seen = 0;
        QMargins mainFrame;
        walkWindows(f, sheet, [&](const QString &where, QWidget *window) {
            if (mainFrame.isNull() && window == &f.program->main() && waitFramed(window)) {
                const QRect in = window->geometry(), out = window->frameGeometry();
                mainFrame = QMargins(in.left() - out.left(), in.top() - out.top(), out.right() - in.right(),
                                     out.bottom() - in.bottom());
            }
            if (!window) {
                faults << where + QLatin1String(": the window did not come up");
                return;
            }
            ++seen;
            if (!QTest::qWaitForWindowExposed(window, kWait)) {
                faults << where + QLatin1String(": never shown");
                return;
            }
            const bool frameless = window->windowType() == Qt::SplashScreen
                || window->windowFlags().testFlag(Qt::FramelessWindowHint);
            const QMargins frame = frameless ? QMargins() : mainFrame;
            if (!frameless)
                waitFramed(window);
            const QString off = offScreen(window, frame);
            screenshot(QTest::currentDataTag() + QLatin1Char('-') + where);
            if (!off.isEmpty())
                faults << where + QLatin1String(": ") + off;
        });
        QVERIFY(seen > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The Monitor is a tool window of the main window: a click on the main window leaves it on
    // top, and one press of "Monitor" then hides it.
    void theMonitorStaysAboveTheMainWindow()
    {
        ProgramFixture f;
        installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), true);
        f.start();
        frmMain &w = f.program->main();
        QVERIFY(waitFramed(&w));
        QPushButton *button = cmdMon(w);
        realClick(button, button->rect().center());
        frmCombat &monitor = f.program->combat();
        QVERIFY(QTest::qWaitFor([&] { return monitor.isVisible(); }, kWait));
        QVERIFY(waitFramed(&monitor));
        const QPoint middle = monitor.frameGeometry().center();
        auto onTop = [&] { return QGuiApplication::topLevelAt(middle) == monitor.windowHandle(); };
        QVERIFY2(QTest::qWaitFor(onTop, kWait), "the Monitor does not show over the main window");

        // A click on the main window, away from the Monitor: on the "Character:" caption.
        const QPoint onMain = w.client->mapTo(&w, QPoint(twips(150), twips(150)));
        QVERIFY(!monitor.frameGeometry().contains(w.mapToGlobal(onMain)));
        realClick(&w, onMain);
        QVERIFY(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kWait));
        QTest::qWait(300);
        QVERIFY2(onTop(), "a click on the main window put it over the Monitor");

        realClick(button, button->rect().center());
        QVERIFY2(QTest::qWaitFor([&] { return !monitor.isVisible(); }, kWait), "one press of Monitor did not hide it");
    }

    // The menu bar's titles read on the screen, with the shipped settings and with none; a real
    // click on each opens its menu, whose entries read too.
    void theMenusReadOnTheScreen_data()
    {
        QTest::addColumn<bool>("withSettings");
        QTest::newRow("shipped settings") << true;
        QTest::newRow("no settings file") << false;
    }
    void theMenusReadOnTheScreen()
    {
        QFETCH(bool, withSettings);
        ProgramFixture f;
        installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), withSettings);
        f.start();
        frmMain &w = f.program->main();
        QVERIFY(waitFramed(&w));
        QMenuBar *bar = w.menuBar();
        QStringList faults;
        for (QAction *title : bar->actions()) {
            if (!title->isVisible() || !title->menu())
                continue;
            const QRect at = bar->actionGeometry(title);
            const QString fault = textOnScreenFault(bar, globalRect(bar, at), title);
            if (!fault.isEmpty())
                faults << QStringLiteral("menu title ") + fault;
            QMenu *menu = title->menu();
            realClick(bar, at.center());
            if (!QTest::qWaitFor([&] { return menu->isVisible(); }, kWait)) {
                faults << QStringLiteral("a click on '%1' opened no menu").arg(title->text());
                continue;
            }
            QVERIFY(QTest::qWaitForWindowExposed(menu, kWait));
            for (QAction *entry : menu->actions()) {
                if (!entry->isVisible() || !entry->isEnabled() || entry->isSeparator() || entry->text().isEmpty())
                    continue;
                const QString e = textOnScreenFault(menu, globalRect(menu, menu->actionGeometry(entry)), entry);
                if (!e.isEmpty())
                    faults << title->text() + QLatin1String(" entry ") + e;
            }
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([&] { return !menu->isVisible(); }, kWait));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A message box is wide enough for its whole title on the title bar: the Image page's picture
    // chooser given a file that is no picture.
    void aMessageBoxShowsItsWholeTitle()
    {
        ProgramFixture f;
        installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), true);
        setMessageBoxService(nullptr); // the real message box
        QTemporaryDir files;
        const QString bad = QDir(files.path()).filePath(QStringLiteral("notapicture.jpg"));
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("no picture");
        out.close();
        f.dialog->choose(bad);
        f.start();
        frmMain &w = f.program->main();
        QVERIFY(waitFramed(&w));
        // The frame's sides, for a box whose frame Qt has not read back.
        const int sides = w.frameGeometry().width() - w.width();
        w.sheet.optAGroup.select(ImagePage);
        QPushButton *load = w.sheet.cmdLoadImage;
        QVERIFY(load->isVisible());

        QString title, fault = QStringLiteral("no message box came up");
        bool clicked = false;
        connect(load, &QPushButton::clicked, this, [&] { clicked = true; });
        // Looks for the box while it is up (its modal loop runs the timer).
        QTimer watch;
        watch.setInterval(50);
        int ticks = 0;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (++ticks > kWait / 25) {
                // Nothing to look at came up: whatever is up is closed, so the test cannot hang.
                watch.stop();
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            if (!box || !box->isVisible())
                return;
            watch.stop();
            title = box->windowTitle();
            fault.clear();
            waitFramed(box);
            screenshot(QStringLiteral("message box"));
            // The title bar's face (a bold face of 8 points, drawn unscaled), and room for the
            // bar's icon and its three buttons, each with its padding.
            const QFont bar(QStringLiteral("DejaVu Sans"), 8, QFont::Bold);
            const int needed = QFontMetrics(bar).horizontalAdvance(title) + 100;
            const int outer = framed(box) ? box->frameGeometry().width() : box->width() + sides;
            const int width = qRound(outer * box->devicePixelRatioF());
            if (width < needed)
                fault = QStringLiteral("the box is %1 px wide; its title \"%2\" needs %3").arg(width).arg(title).arg(needed);
            QTest::keyClick(box, Qt::Key_Return);
        });
        watch.start();
        realClick(load, load->rect().center());
        QVERIFY2(QTest::qWaitFor([&] { return clicked; }, kWait), "the click did not reach the button");
        QVERIFY(QTest::qWaitFor([&] { return !title.isEmpty(); }, kWait));
        QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, kWait));
        QCOMPARE(title, QStringLiteral("Load Picture"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

namespace {

// Children die with the test: the X server and the window manager are never left behind.
void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

void stop(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// A display number no X server holds, and an Xvfb started on it (the servers of other users may
// take numbers meanwhile: an Xvfb that cannot have its number ends at once, and the next is tried).
int startX(QProcess &x)
{
    for (int n = 300 + int(getpid() % 200), tries = 0; tries < 40; ++n, ++tries) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) || QFileInfo::exists(socket))
            continue;
        x.setChildProcessModifier(dieWithParent);
        x.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        x.setStandardOutputFile(QProcess::nullDevice());
        x.start(QStringLiteral("Xvfb"), { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!x.waitForStarted(kWait))
            return -1;
        if (QTest::qWaitFor([&] { return QFileInfo::exists(socket) || x.state() == QProcess::NotRunning; }, kWait)
            && x.state() == QProcess::Running)
            return n;
        stop(x);
    }
    return -1;
}

int runUnderWindowManager(int argc, char **argv)
{
    QProcess x, wm;
    const int display = startX(x);
    if (display < 0) {
        qCritical("tst_windowmanager: no X server could be started (is xvfb installed?)");
        return 1;
    }
    QTemporaryDir config; // the window manager's own settings: its defaults, not a user's
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    wm.setProcessEnvironment(env);
    wm.setChildProcessModifier(dieWithParent);
    wm.setStandardOutputFile(QProcess::nullDevice());
    wm.setStandardErrorFile(QProcess::nullDevice());
    wm.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
    int failed = 0;
    if (!wm.waitForStarted(kWait) || wm.state() != QProcess::Running) {
        qCritical("tst_windowmanager: openbox could not be started (is openbox installed?)");
        failed = 1;
    }
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    for (const char *scale : { "1", "1.5" }) {
        if (wm.state() != QProcess::Running)
            break;
        QProcess child;
        QProcessEnvironment childEnv = env;
        childEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        childEnv.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        childEnv.insert(QStringLiteral("VANTRY_WM_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(childEnv);
        child.setChildProcessModifier(dieWithParent);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        qInfo("tst_windowmanager: scale %s on display :%d", scale, display);
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForFinished(130000)) {
            qCritical("tst_windowmanager: scale %s did not end in time", scale);
            stop(child);
            failed = 1;
        } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            failed = 1;
        }
    }
    stop(wm);
    stop(x);
    return failed;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("VANTRY_WM_CHILD")) {
        QApplication app(argc, argv);
        tst_WindowManager test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    return runUnderWindowManager(argc, argv);
}

#include "tst_windowmanager.moc"
