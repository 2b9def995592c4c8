// The windows that start-up loads hidden and builds only when they are first shown: shown by the
// user, each looks and reads as a window built at start-up does, with the colours and the picture of
// the settings and the values the sheet gave it while it had no controls.
#include <QTest>

#include "core/app/Clock.h"
#include "support/TestSupport.h"
#include "ui/app/frmHelp.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/monitor/MonitorLauncher.h"
#include "ui/monitor/frmCombat.h"
#include "ui/sheet/frmBench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

namespace {

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / width, y * 255 / height, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A settings file with only the three colours (lines 14 to 16).
QByteArray settingsWithColours()
{
    QByteArray out;
    for (int i = 0; i < 13; ++i)
        out += "\r\n";
    for (qint32 c : { 0x112233, 0x3060F0, 0xE0F0FF })
        out += ' ' + QByteArray::number(c) + " \r\n";
    return out;
}

// A path file of the given paths, five powers each, then the rituals.
QByteArray pathFile(int paths, int firstRitual, int lastRitual)
{
    QStringList lines { QStringLiteral("Path,Power,Level,BP,WP,Difficulty,Roll,Effect,Notes") };
    for (int p = 0; p < paths; ++p)
        for (int k = 1; k <= 5; ++k)
            lines << QStringLiteral("Way%1,P%1-%2,%2,1,,6,Wits+Occult,Effect,").arg(p).arg(k);
    for (int r = firstRitual; r <= lastRitual; ++r)
        lines << QStringLiteral("Ritual,Rite%1,%2,,,5,,Calls,").arg(r).arg(1 + (r - firstRitual) % 5);
    return lines.join(QStringLiteral("\r\n")).toLatin1();
}

QByteArray goldenSheet()
{
    QFile f(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every control of a window as the user meets it: kind, place, shown, text and colours.
QStringList describe(const QWidget *window)
{
    auto colours = [](const QWidget *w) {
        const QPalette &p = w->palette();
        QStringList c;
        for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Window })
            c << p.color(role).name();
        c << QString::number(p.brush(QPalette::Window).texture().cacheKey() != 0)
          << w->property("vbForeColor").toString() << w->property("vbBackColor").toString()
          << QString::number(w->property("DownPicture").value<QPixmap>().cacheKey() != 0);
        return c.join(u',');
    };
    QStringList out { colours(window) };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        QString text;
        if (const auto *l = qobject_cast<const QLabel *>(w))
            text = l->text();
        else if (const auto *e = qobject_cast<const QLineEdit *>(w))
            text = e->text();
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            text = b->text();
        else if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
            text = t->toPlainText();
        else if (const auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                text += list->item(i)->text() + u';';
        else if (const auto *box = qobject_cast<const QComboBox *>(w)) {
            text = QString::number(box->currentIndex()) + u'=' + box->currentText() + u':';
            for (int i = 0; i < box->count(); ++i)
                text += box->itemText(i) + u';';
        }
        out << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 [%8] %9")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(w->isVisibleTo(window))
                   .arg(text, colours(w));
    }
    return out;
}

struct Seen
{
    QStringList actions; // the action list's discipline entries once the sheet is open
    QStringList controls;
    QImage face;
};

// Starts a program with a background, stored colours and the path files, opens the golden sheet
// (three path levels) from the File menu, with blank then File > New, and shows a window as the
// user does, noting what it shows. With early, the window is built before start-up gives it
// anything.
class Run
{
public:
    enum Window { Thaumaturgy, Necromancy, Benchmark };

    static Seen shown(Window which, bool blank, bool early)
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("background.jpg"), jpeg(60, 40));
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), settingsWithColours());
        f.writeProgramFile(QStringLiteral("Thaum.csv"), pathFile(5, 26, 36));
        f.writeProgramFile(QStringLiteral("necro.csv"), pathFile(3, 16, 20));
        f.writeProgramFile(QStringLiteral("anne.chr"), goldenSheet());
        Program &P = *f.program;
        if (early && which != Benchmark) {
            P.thaum().build();
            P.necro().build();
        }
        f.start();
        frmMain &w = P.main();
        if (early)
            P.bench().build();
        else if (which == Benchmark)
            [&] { QVERIFY(!P.bench().built()); }();
        else
            [&] { QVERIFY(!P.thaum().built() && !P.necro().built()); }();

        f.dialog->choose(QDir(f.programFolder()).filePath(QStringLiteral("anne.chr")));
        w.files.mnuOpen->trigger();
        if (blank)
            w.files.mnuBlank->trigger();
        Seen seen;
        for (int i = 0; i < w.roller.cmbAct->count(); ++i)
            if (w.roller.cmbAct->itemText(i).startsWith(QLatin1String("Thaum"))
                || w.roller.cmbAct->itemText(i).startsWith(QLatin1String("Necro")))
                seen.actions << w.roller.cmbAct->itemText(i);

        QDialog *window = which == Thaumaturgy ? static_cast<QDialog *>(&P.thaum())
            : which == Necromancy              ? static_cast<QDialog *>(&P.necro())
                                               : static_cast<QDialog *>(&P.bench());
        bool wasShown = false;
        QTimer::singleShot(0, window, [&] {
            wasShown = window->isVisible();
            seen.controls = describe(window);
            seen.face = window->grab().toImage();
            window->reject();
        });
        if (which == Benchmark) {
            w.mnuOptions->popup(w.mapToGlobal(QPoint(0, 0)));
            QTest::keyClick(w.mnuOptions, Qt::Key_B);
        } else {
            w.sheet.optA[DisciplinesPage]->click();
            QTest::mouseClick(which == Thaumaturgy ? w.sheet.cmdThaum : w.sheet.cmdNecro, Qt::LeftButton);
        }
        [&] { QVERIFY(wasShown); }();
        return seen;
    }
};

// A control as the user tells it from the others: its kind and place on the window.
QString whereIs(const QWidget *control)
{
    if (!control)
        return QStringLiteral("none");
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 %2,%3")
        .arg(QString::fromLatin1(control->metaObject()->className()))
        .arg(at.x())
        .arg(at.y());
}

// The order Tab takes through the window's controls that can take it now.
QStringList tabOrder(QWidget &window)
{
    QStringList order;
    for (QWidget *c = window.nextInFocusChain(); c != &window; c = c->nextInFocusChain())
        if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus))
            order << whereIs(c);
    return order;
}

// A sheet page as the user meets it once chosen: its controls and face; with its first select box
// ticked (the pressed picture); the order Tab goes through the window.
struct PageSeen
{
    QStringList controls;
    QImage face;
    QImage ticked;
    QStringList tabs;
};

// Starts the program; with early, every sheet page is made before start-up gives the window anything.
frmMain &startMakingPages(ProgramFixture &f, bool early)
{
    if (early)
        for (int p = 0; p < kSheetPageCount; ++p)
            f.program->main().sheet.makePage(p);
    f.start();
    return f.program->main();
}

// Starts a program with a background, a pressed picture and stored colours and chooses a sheet page
// with its option. With early, every page is made before start-up gives the window anything.
PageSeen pageShown(int page, bool early)
{
    ProgramFixture f;
    f.writeProgramFile(QStringLiteral("background.jpg"), jpeg(60, 40));
    f.writeProgramFile(QStringLiteral("Vantry.sys"), jpeg(30, 12));
    f.writeProgramFile(QStringLiteral("Quorrel.sys"), settingsWithColours());
    frmMain &w = startMakingPages(f, early);
    PageSeen seen;
    if (!early)
        for (int p = AttributesPage; p < kSheetPageCount; ++p)
            [&] { QVERIFY2(!w.sheet.pageMade(p), "start-up made a page it does not show"); }();
    QString afterFirstPage;
    {
        const QStringList tabs = tabOrder(w);
        afterFirstPage = tabs.value(tabs.indexOf(whereIs(w.sheet.TxtC[RealAgeField])) + 1);
    }
    QTest::mouseClick(w.sheet.optA[size_t(page)], Qt::LeftButton);
    QFrame *frame = w.sheet.frT[size_t(page)];
    [&] { QVERIFY(frame->isVisible()); }();
    seen.controls = describe(frame);
    seen.face = frame->grab().toImage();

    seen.tabs = tabOrder(w);
    // Tab goes from the page options into the page shown, and from its last control on to where
    // it went from the first page's.
    const auto block = [&](const QStringList &tabs, const QFrame *shown) {
        QStringList inside;
        for (QWidget *c : shown->findChildren<QWidget *>())
            if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus))
                inside << whereIs(c);
        qsizetype from = tabs.size(), to = -1;
        for (const QString &c : inside) {
            from = std::min(from, tabs.indexOf(c));
            to = std::max(to, tabs.indexOf(c));
        }
        return std::tuple { from, to, inside.size() };
    };
    const QString lastOption = whereIs(w.sheet.optA[kSheetPageCount - 1]);
    if (const auto [from, to, count] = block(seen.tabs, frame); to >= 0) {
        // The bindings are copied in: clang 14 lets no lambda capture a structured binding.
        [&, from = from, to = to, count = count] {
            QCOMPARE(seen.tabs.value(from - 1), lastOption);
            QCOMPARE(to - from + 1, count);
            QCOMPARE(seen.tabs.value(to + 1), afterFirstPage);
        }();
    }
    if (page == AttributesPage) {
        QTest::mouseClick(w.sheet.Chk1[0], Qt::LeftButton);
        seen.ticked = frame->grab().toImage();
    }
    return seen;
}

bool sameImage(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_WindowsOnFirstUse : public QObject
{
    Q_OBJECT
private slots:
    void shownByTheUserAsIfBuiltAtStartUp_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("blank"); // File > New after the sheet
        QTest::newRow("Thaumaturgy Info") << int(Run::Thaumaturgy) << false;
        QTest::newRow("Necromancy Info") << int(Run::Necromancy) << false;
        QTest::newRow("Options > Benchmark") << int(Run::Benchmark) << false;
        QTest::newRow("Thaumaturgy Info, blank sheet") << int(Run::Thaumaturgy) << true;
        QTest::newRow("Options > Benchmark, blank sheet") << int(Run::Benchmark) << true;
    }

    void shownByTheUserAsIfBuiltAtStartUp()
    {
        QFETCH(int, which);
        QFETCH(bool, blank);
        const Seen built = Run::shown(Run::Window(which), blank, true);
        if (QTest::currentTestFailed())
            return;
        const Seen later = Run::shown(Run::Window(which), blank, false);
        if (QTest::currentTestFailed())
            return;
        // The sheet's levels list their powers and rituals whether the windows are built or not.
        QCOMPARE(built.actions.contains(QStringLiteral("Thaum Path-Way0 3: P0-3")), !blank);
        QCOMPARE(built.actions.contains(QStringLiteral("Necromancy Path of Way1 2: P1-2")), !blank);
        QCOMPARE(later.actions, built.actions);
        QCOMPARE(later.controls, built.controls);
        QVERIFY(!built.face.isNull());
        QVERIFY(sameImage(later.face, built.face));
    }

    // The sheet's pages after the first are made when first chosen; each then looks, reads and
    // takes the keyboard as a page made with the window does.
    void sheetPageChosenAsIfMadeWithTheWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Attributes") << int(AttributesPage);
        QTest::newRow("Disciplines") << int(DisciplinesPage);
        QTest::newRow("Backgrounds") << int(BackgroundsPage);
        QTest::newRow("Merits/Flaws") << int(MeritsFlawsPage);
        QTest::newRow("Notes") << int(NotesPage);
        QTest::newRow("Image") << int(ImagePage);
    }

    void sheetPageChosenAsIfMadeWithTheWindow()
    {
        QFETCH(int, page);
        const PageSeen made = pageShown(page, true);
        if (QTest::currentTestFailed())
            return;
        const PageSeen later = pageShown(page, false);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(later.controls, made.controls);
        QVERIFY(!made.face.isNull());
        QVERIFY(sameImage(later.face, made.face));
        QVERIFY(sameImage(later.ticked, made.ticked));
        QCOMPARE(later.tabs, made.tabs);
    }

    // Reading the sheet makes none of its pages: a save and a text export read what a page not made
    // yet holds, which is what it holds when made.
    void readingTheSheetMakesNoPage()
    {
        QByteArray saved[2];
        for (const bool early : { true, false }) {
            ProgramFixture f;
            f.program->clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2024, 3, 1), QTime(9, 8, 7)), 1);
            frmMain &w = startMakingPages(f, early);
            const QDir folder(f.programFolder());
            f.dialog->choose(folder.filePath(QStringLiteral("blank.chr")));
            w.files.mnuSaveA->trigger();
            f.dialog->choose(folder.filePath(QStringLiteral("blank.txt")));
            w.files.mnuExport->trigger();
            for (const char *name : { "blank.chr", "blank.txt" }) {
                QFile file(folder.filePath(QString::fromLatin1(name)));
                QVERIFY(file.open(QIODevice::ReadOnly));
                saved[early ? 0 : 1] += file.readAll();
            }
            if (!early)
                for (int p = AttributesPage; p < kSheetPageCount; ++p)
                    QVERIFY2(!w.sheet.pageMade(p), qPrintable(QStringLiteral("page %1 made by a reading").arg(p)));
        }
        QVERIFY(!saved[0].isEmpty());
        QCOMPARE(saved[1], saved[0]);
    }

    // The Monitor and the help window take the background scaled to their size when they are
    // first shown, from the Monitor's button and its "Help".
    void monitorAndHelpScaleThePictureWhenShown()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("background.jpg"), jpeg(60, 40));
        f.start();
        Program &P = *f.program;
        frmMain &w = P.main();
        const QImage picture = w.backgroundPicture().toImage();
        QVERIFY(!P.combat().built());

        QTest::mouseClick(cmdMon(w), Qt::LeftButton);
        frmCombat &monitor = P.combat();
        monitor.build();
        QVERIFY(monitor.isVisible());
        QVERIFY(sameImage(monitor.palette().brush(QPalette::Window).texture().toImage(),
            QPixmap::fromImage(picture).scaled(monitor.size()).toImage()));
        QVERIFY(sameImage(monitor.Image1->pixmap().toImage(), picture));

        bool helpShown = false;
        QTimer::singleShot(0, &monitor, [&] {
            frmHelp *help = P.helpIfLoaded();
            helpShown = help && help->isVisible();
            if (!help)
                return;
            QVERIFY(sameImage(help->palette().brush(QPalette::Window).texture().toImage(),
                QPixmap::fromImage(picture).scaled(help->size()).toImage()));
            help->cmdOK->click();
        });
        QTest::mouseClick(monitor.cmdHelp, Qt::LeftButton);
        QVERIFY(helpShown);
        monitor.hide();
    }
};

QTEST_MAIN(tst_WindowsOnFirstUse)
#include "tst_windowsonfirstuse.moc"
