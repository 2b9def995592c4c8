// The settings file of a started program: written on Exit and around every open and save, read at
// the next start group by group, and deleted after a reading that overflowed.
#include <QTest>

#include "core/files/SettingsFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/ScreenFit.h"
#include "ui/platform/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

using namespace vantry;
using namespace vantry::test;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does. A test that must
// tell the two apart asks QFile::exists as well, as the overflow test does.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString settingsPath()
{
    return programFile(QStringLiteral("Quorrel.sys"));
}

// Undoes what fileOf builds, so an index here is the index in fullLines: 0 and 1 come first, 2 to
// 11 hold five pairs of window places, 12 the picture, 13 to 15 the colours, 16 the check box and
// 17 to 20 the recent files.
QList<QByteArray> settingsLines()
{
    // A file that ends in a line break leaves an empty piece after the last split, and so does an
    // empty file. Dropping that piece keeps the line count exact: 21 lines give 21 entries, an
    // unreadable file gives none.
    QList<QByteArray> lines = fileBytes(settingsPath()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Each line still carries the CR of its CR LF end. The last byte is cut without looking at it,
    // so this fits CR LF files alone.
    for (QByteArray &l : lines)
        l.chop(1);
    return lines;
}

// The last line gets its CR LF too, as in the files the program writes. An empty list gives an
// empty file, which is the row of 0 lines in theReadingGroupsCut.
QByteArray fileOf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

QPoint corner()
{
    const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
    return QPoint(s.right() + 1 - twips(8955), s.bottom() + 1 - twips(6645));
}

// A settings file with every line, naming folder as the sheets' folder.
QList<QByteArray> fullLines(const QString &folder)
{
    // Numbers have a trailing blank and, unless negative, a leading one. The places are twips, so
    // the pairs read 200,100 then 30,40 then 50,60 then 70,80 then 90,100 in pixels. The third
    // colour, -2147483643, is 0x80000005 as a signed 32-bit number. Tests overwrite single entries
    // by index, so the order must stay.
    return { "/", folder.toUtf8(), " 3000 ", " 1500 ", " 450 ", " 600 ", " 750 ", " 900 ", " 1050 ", " 1200 ", " 1350 ",
        " 1500 ", "/no/such/picture.jpg", " 255 ", "-2147483643 ", " 65280 ", "1", "M/sheets/a.chr", "M/sheets/b.chr",
        "M/sheets/c.chr", "M/sheets/d.chr" };
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT
private slots:
    void writtenOnExitAndReadAtTheNextStart()
    {
        ProgramFixture f;
        QTemporaryDir sheets;
        f.start();
        frmMain &w = f.program->main();
        // No settings file: the corner, no recent files.
        QCOMPARE(w.pos(), corner());
        QVERIFY(!w.files.mnuRecent[FilesPart::kRecentSeparator]->isVisible() && !w.files.mnuRecent[1]->isVisible());

        // The five windows get ten coordinates that differ except where 50 to 110 step past each
        // other in other pairs, so a mixed-up pair or a swapped x and y shows in the file and
        // again after the restart.
        w.move(200, 100);
        f.program->weap().move(30, 40);
        f.program->thaum().move(50, 60);
        f.program->combat().move(70, 80);
        f.program->necro().move(90, 110);
        w.roller.chkShow->setChecked(true);
        w.M.BackgroundPath = QStringLiteral("/pictures/castle.jpg");
        const QString a = QDir(sheets.path()).filePath(QStringLiteral("a.chr"));
        const QString b = QDir(sheets.path()).filePath(QStringLiteral("b.chr"));
        QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), a);
        QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), b);
        // Opening through the path box and the OK handler leaves the file dialog out of it. The
        // order matters: b is opened last and must come first in the list written on Exit.
        for (const QString &p : { a, b }) {
            w.sheet.txtFile->setText(p);
            w.cmdOK_Click();
        }
        // The file written by the second open holds the list as it stood before it.
        QCOMPARE(settingsLines().mid(17), (QList<QByteArray> { "M" + a.toUtf8(), "M", "M", "M" }));

        w.mnuExit->trigger();
        QCOMPARE(f.ends, 1);
        // Exit writes once more, so the list now holds both sheets, unlike the file checked just
        // above.
        const QList<QByteArray> lines = settingsLines();
        QCOMPARE(lines.size(), 21);
        // Worked from the moves above at 15 twips a pixel: 200 gives 3000, 110 gives 1650. The
        // folder on the second line was set by opening the sheets, and the two free recent places
        // keep their bare mark.
        const QList<QByteArray> expected = { "/", sheets.path().toUtf8(), " 3000 ", " 1500 ", " 450 ", " 600 ", " 750 ",
            " 900 ", " 1050 ", " 1200 ", " 1350 ", " 1650 ", "/pictures/castle.jpg",
            // Colours never read are written as the windows are designed.
            "-2147483640 ", "-2147483635 ", "-2147483643 ", "1", "M" + b.toUtf8(), "M" + a.toUtf8(), "M", "M" };
        QCOMPARE(lines, expected);

        f.restart();
        frmMain &next = f.program->main();
        QCOMPARE(next.pos(), QPoint(200, 100));
        QCOMPARE(f.program->weap().pos(), QPoint(30, 40));
        QCOMPARE(f.program->thaum().pos(), QPoint(50, 60));
        QCOMPARE(f.program->combat().pos(), QPoint(70, 80));
        QCOMPARE(f.program->necro().pos(), QPoint(90, 110));
        QVERIFY(next.roller.chkShow->isChecked());
        QCOMPARE(next.M.BackgroundPath, QStringLiteral("/pictures/castle.jpg"));
        // The file holds -2147483640, which is the bit pattern 0x80000008 read as a signed number.
        // The cast compares the same 32 bits.
        QCOMPARE(next.M.ColorTable[0], qint32(0x80000008u));
        QVERIFY(next.M.ColorRead[2]);
        QCOMPARE(next.files.Dirlist, sheets.path());
        QCOMPARE(next.files.recentCaption(1), b);
        QCOMPARE(next.files.recentCaption(2), a);
        QVERIFY(next.files.mnuRecent[FilesPart::kRecentSeparator]->isVisible() && next.files.mnuRecent[2]->isVisible());
        QVERIFY(!next.files.mnuRecent[3]->isVisible());
        QCOMPARE(next.SettingValues, qint16(0));
        QVERIFY(next.loadStepErrors.isEmpty());
    }

    void theReadingGroupsCut_data()
    {
        QTest::addColumn<int>("lineCount");
        // The counts sit on both sides of the limits checked below. Zero stands for an empty file,
        // and 3 cuts the main window's pair in half, so that x is stored and y is not.
        for (int n : { 0, 1, 2, 3, 4, 6, 8, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 })
            QTest::newRow(qPrintable(QStringLiteral("%1 lines").arg(n))) << n;
    }
    // An entry at index i needs a file of at least i + 1 lines. Comparing two truth values checks
    // both directions at once: the entry is applied when its line is there, and not applied when
    // it is cut off.
    void theReadingGroupsCut()
    {
        QFETCH(int, lineCount);
        ProgramFixture f;
        QTemporaryDir sheets;
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), fileOf(fullLines(sheets.path()).mid(0, lineCount)));
        f.start();
        frmMain &w = f.program->main();
        QCOMPARE(w.files.Dirlist == sheets.path(), lineCount >= 2);
        // The two coordinates are taken one by one. With 3 lines the window stands at x 200 but
        // keeps the corner's y.
        QCOMPARE(w.pos().x(), lineCount >= 3 ? 200 : corner().x());
        QCOMPARE(w.pos().y(), lineCount >= 4 ? 100 : corner().y());
        QCOMPARE(f.program->weap().pos().y() == 40, lineCount >= 6);
        QCOMPARE(f.program->necro().pos().y() == 100, lineCount >= 12);
        // The path is kept although no such picture exists; reading the settings does not depend
        // on the picture loading.
        QCOMPARE(w.M.BackgroundPath == QStringLiteral("/no/such/picture.jpg"), lineCount >= 13);
        QCOMPARE(w.M.ColorRead[0], lineCount >= 14);
        QCOMPARE(w.M.ColorTable[1], lineCount >= 15 ? qint32(0x80000005u) : 0);
        QCOMPARE(w.M.ColorRead[2], lineCount >= 16);
        QCOMPARE(w.roller.chkShow->isChecked(), lineCount >= 17);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(w.files.mnuRecent[i]->isVisible(), lineCount >= 17 + i);
        // The separator follows the whole group of recent files.
        QCOMPARE(w.files.mnuRecent[FilesPart::kRecentSeparator]->isVisible(), lineCount == 21);
        // A file that ends early is no error: no load step reports one and the file is left in
        // place, in contrast to an overflow.
        QCOMPARE(w.SettingValues, qint16(0));
        QVERIFY(w.loadStepErrors.isEmpty());
        QVERIFY(QFile::exists(settingsPath()));
    }

    void linesThatDoNotSuit()
    {
        ProgramFixture f;
        QList<QByteArray> lines = fullLines(QStringLiteral("/no/such/folder"));
        lines[2] = "left"; // the main window stays in the corner
        lines[8] = "x"; // the Monitor's left becomes 0
        lines[13] = " 1.5 "; // rounded to the even neighbour
        lines[14] = "-2147483640 "; // a system colour
        lines[16] = "2"; // greyed
        lines[17] = "M";
        lines[18] = "M  /sheets/b.chr  ";
        lines[19] = "";
        lines[20] = "M/sheets/d.chr";
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), fileOf(lines));
        f.start();
        frmMain &w = f.program->main();
        // The word in place of x costs x alone; y on the next line is still read as 1500 twips, or
        // 100 pixels.
        QCOMPARE(w.pos().x(), corner().x());
        QCOMPARE(w.pos().y(), 100);
        QCOMPARE(f.program->combat().pos().x(), 0);
        QVERIFY(w.files.Dirlist != QStringLiteral("/no/such/folder"));
        QCOMPARE(w.M.ColorTable[0], 2);
        QCOMPARE(w.M.ColorTable[1], qint32(0x80000008u));
        QCOMPARE(w.roller.chkShow->checkState(), Qt::PartiallyChecked);
        // Blanks around the path are cut. The bare mark and the empty line yield no entry, so the
        // second and fourth lines become entries 1 and 2.
        QCOMPARE(w.files.recentCaption(1), QStringLiteral("/sheets/b.chr"));
        QCOMPARE(w.files.recentCaption(2), QStringLiteral("/sheets/d.chr"));
        QVERIFY(w.files.mnuRecent[2]->isVisible() && !w.files.mnuRecent[3]->isVisible());

        w.mnuExit->trigger();
        // Writing does not echo the odd lines: the greyed box goes out as 0, and the recent files
        // go out closed up, with bare marks filling the list to four.
        const QList<QByteArray> written = settingsLines();
        QCOMPARE(written[14], QByteArray("-2147483640 "));
        QCOMPARE(written[16], QByteArray("0"));
        QCOMPARE(written.mid(17), (QList<QByteArray> { "M/sheets/b.chr", "M/sheets/d.chr", "M", "M" }));
    }

    // A recent line of the mark and blanks names no file: no empty entry shows, the entries after it
    // move up, and the settings written by the next open keep them in their place.
    void aBlankRecentLineShowsNoEntry()
    {
        ProgramFixture f;
        QTemporaryDir sheets;
        QList<QByteArray> lines = fullLines(sheets.path());
        lines[17] = "M   ";
        lines[18] = "M/sheets/b.chr";
        lines[19] = "M";
        lines[20] = "M ";
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), fileOf(lines));
        f.start();
        frmMain &w = f.program->main();
        QCOMPARE(w.files.recentCaption(1), QStringLiteral("/sheets/b.chr"));
        QVERIFY(w.files.mnuRecent[FilesPart::kRecentSeparator]->isVisible() && w.files.mnuRecent[1]->isVisible());
        for (int i = 2; i <= 4; ++i)
            QVERIFY(!w.files.mnuRecent[i]->isVisible());

        // The open makes the program write its settings, which shows how the closed-up list is
        // stored: the one real entry first, then three bare marks.
        const QString p = QDir(sheets.path()).filePath(QStringLiteral("a.chr"));
        QVERIFY(QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), p));
        w.files.Dirlist = sheets.path();
        f.dialog->choose(p);
        w.files.mnuOpen->trigger();
        QCOMPARE(w.M.SheetPath, p);
        // Written before the open's path joined the list.
        QCOMPARE(settingsLines().mid(17), (QList<QByteArray> { "M/sheets/b.chr", "M", "M", "M" }));
        QCOMPARE(w.files.recentCaptions(), (std::array<QString, 4> { p, QStringLiteral("/sheets/b.chr"), {}, {} }));
        QVERIFY(w.files.mnuRecent[2]->isVisible() && !w.files.mnuRecent[3]->isVisible());
    }

    void anOverflowDeletesTheFileAfterReading()
    {
        ProgramFixture f;
        QList<QByteArray> lines = fullLines(QStringLiteral("/"));
        // The value is past the 32-bit maximum of 2147483647. It stands in the second colour's
        // line, so the lines before and after it show that the reading went on.
        lines[14] = " 99999999999 ";
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), fileOf(lines));
        f.start();
        frmMain &w = f.program->main();
        QCOMPARE(w.loadStepErrors, QStringList { QStringLiteral("11:overflow") });
        QVERIFY(!QFile::exists(settingsPath()));
        // Everything else was applied; the overflowing colour kept its value.
        QCOMPARE(w.M.ColorTable[0], 255);
        // The colour that overflowed stays at 0 and is not marked as read, while the first colour,
        // 255, was taken.
        QCOMPARE(w.M.ColorTable[1], 0);
        QVERIFY(!w.M.ColorRead[1]);
        QVERIFY(w.roller.chkShow->isChecked());
        QCOMPARE(w.files.recentCaption(4), QStringLiteral("/sheets/d.chr"));
        QCOMPARE(w.pos(), QPoint(200, 100));
    }

    void aStoredPlaceOffTheScreenIsPulledBack_data()
    {
        QTest::addColumn<int>("window"); // 0 main, 1 weapons, 2 Thaumaturgy, 3 Monitor, 4 Necromancy
        QTest::addColumn<QPoint>("stored"); // pixels
        QTest::addColumn<QPoint>("expected"); // pixels; (-1, -1): the screen's bottom-right corner
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint corner(-1, -1);
        const char *names[] = { "main", "weapons", "Thaumaturgy", "Monitor", "Necromancy" };
        for (int i = 0; i < 5; ++i) {
            auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", names[i], what) << i; };
            row("far off") << QPoint(20000, 10000) << corner;
            // A change of screen or scale: only a corner of the window is left on the screen.
            row("255 x 150 left on it") << QPoint(room.right() + 1 - 255, room.bottom() + 1 - 150) << corner;
            row("far above and left") << QPoint(-20000, -20000) << room.topLeft();
            row("caption above the screen")
                << QPoint(room.left() + 60, room.top() - 40) << QPoint(room.left() + 60, room.top());
            // Most of the window on the screen: moved as little as it takes to show whole.
            row("a little off the left") << QPoint(room.left() - 30, room.top() + 50)
                                         << QPoint(room.left(), room.top() + 50);
            row("wholly on it") << QPoint(room.left() + 5, room.top() + 7) << QPoint(room.left() + 5, room.top() + 7);
        }
    }
    void aStoredPlaceOffTheScreenIsPulledBack()
    {
        QFETCH(int, window);
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        ProgramFixture f;
        QList<QByteArray> lines = fullLines(QStringLiteral("/"));
        auto written = [](int pixels) { return (pixels < 0 ? "" : " ") + QByteArray::number(toTwips(pixels)) + " "; };
        lines[2 + 2 * window] = written(stored.x());
        lines[3 + 2 * window] = written(stored.y());
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), fileOf(lines));
        f.start();
        Program &p = *f.program;
        QWidget *windows[5] = { &p.main(), &p.weap(), &p.thaum(), &p.combat(), &p.necro() };
        QWidget *moved = windows[window];
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // By its size with the frame it has, or, not shown yet, the frame of the windows shown so far.
        const QSize size = moved->size().grownBy(frameOf(*moved));
        if (expected == QPoint(-1, -1))
            expected = QPoint(room.right() + 1 - size.width(), room.bottom() + 1 - size.height());
        QCOMPARE(moved->pos(), expected);
        // The other windows keep their stored places.
        const QPoint others[5] = { { 200, 100 }, { 30, 40 }, { 50, 60 }, { 70, 80 }, { 90, 100 } };
        for (int i = 0; i < 5; ++i)
            if (i != window)
                QCOMPARE(windows[i]->pos(), others[i]);

        // The next write stores the place the window has.
        p.main().mnuExit->trigger();
        const QList<QByteArray> now = settingsLines();
        QCOMPARE(now[2 + 2 * window], written(expected.x()));
        QCOMPARE(now[3 + 2 * window], written(expected.y()));
    }

    // File > Exit (Ctrl+X) with the program folder full, cut at the start, in the middle or at the
    // last byte of the settings: the file of the run before stays as it was and nothing is left
    // beside it. The run before wrote one of the same length, the main window elsewhere.
    void aFullProgramFolderKeepsTheSettingsOnExit_data() { addShortWriteRows(); }
    void aFullProgramFolderKeepsTheSettingsOnExit()
    {
        QFETCH(int, cut);
        ProgramFixture f;
        QTemporaryDir sheets;
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), fileOf(fullLines(sheets.path())));
        f.start();
        f.program->main().move(300, 200);
        f.program->main().mnuExit->trigger();
        const QByteArray before = fileBytes(settingsPath());
        QCOMPARE(settingsLines().value(2), QByteArray(" 4500 "));

        f.restart();
        frmMain &w = f.program->main();
        w.move(400, 300);
        const QStringList files
            = QDir(f.programFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY(activate(&w));
        QVERIFY(withFileSizeLimit(shortWriteRoom(cut, before.size()), [&] { pressKeys(&w, w.mnuExit->shortcut()); }));
        QCOMPARE(f.ends, 2);
        QCOMPARE(fileBytes(settingsPath()), before);
        QCOMPARE(QDir(f.programFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
    }

    void aSettingsFileThatCannotBeWrittenKeepsOpenAndSave()
    {
        ProgramFixture f;
        QTemporaryDir sheets;
        // A folder in the settings file's place: nothing can be written there.
        QVERIFY(QDir(f.programFolder()).mkdir(QStringLiteral("Quorrel.sys")));
        f.start();
        frmMain &w = f.program->main();
        const QString p = QDir(sheets.path()).filePath(QStringLiteral("a.chr"));
        QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), p);
        w.sheet.txtFile->setText(p);
        // The open tries to write the settings first and fails at it. The sheet, the path and the
        // recent entry must come through all the same.
        w.cmdOK_Click();
        QCOMPARE(w.M.SheetPath, p);
        QCOMPARE(w.sheet.TxtC[CharacterNameField]->text(), QStringLiteral(" anne marie"));
        QCOMPARE(w.files.recentCaption(1), p);
        w.sheet.TxtC[CharacterNameField]->setText(QStringLiteral("Bob"));
        // The save meets the same obstacle, yet returns true and puts the new name into the sheet,
        // with no message shown.
        QVERIFY(w.files.cmdSaver_Click());
        QVERIFY(fileBytes(p).startsWith("\"Character Sheet V.4\"\r\n\"Bob\"\r\n"));
        QVERIFY(f.messages->shown.isEmpty());
        w.mnuExit->trigger();
        QCOMPARE(f.ends, 1);
    }
};

// The class is declared in a .cpp file, so its moc output is included after it; without that the
// Q_OBJECT parts would not link.
QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
