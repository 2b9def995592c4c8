/*
 * Pins the settings file as 21 lines ended by CR LF, where the position of a line alone says what
 * it holds: 1 drive, 2 folder, 3 to 12 window edges, 13 background path, 14 to 16 colours, 17
 * chkShow, 18 to 21 recent files. writeSettings is checked against literal bytes first; the
 * reader's tests then cut its output short or change one line of it and pass the result to
 * readSettings. The reader works on top of start settings, and a number that is missing or out of
 * range leaves the start value in place.
 */
#include <QFile>
#include <QTest>

#include "core/files/SettingsFile.h"

using namespace vantry;

namespace {

// Has a value for each of the 21 lines. The second colour has its top bit set, so as a qint32 it
// is negative: 0x80000008 is -2147483640. colorRead has to be true here, or the writer stores its
// design colours in place of ColorTable.
Settings fullSettings()
{
    Settings s;
    s.drive = "/";
    s.folder = "/home/anne/sheets";
    s.windowEdges = { 3000, 1200.5, -150, 0, 7000, 2000, 100, 200, 300, 400 };
    s.BackgroundPath = "/opt/vantry/castle.jpg";
    s.ColorTable = { 0, qint32(0x80000008u), 16777215 };
    s.colorRead = { true, true, true };
    s.chkShow = 1;
    s.recentFiles = { "/home/anne/a.chr", "/home/anne/b.chr", "/home/anne/c.txt", "/home/anne/d.chr" };
    return s;
}

// Ends the last line with CR LF as well, as writeSettings does, so fileOf(fullLines()) gives the
// written bytes again. An empty list gives an empty file.
QByteArray fileOf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

QList<QByteArray> fullLines()
{
    // The 21 ended lines split into 22 pieces. The last piece is empty and is dropped, and chop(1)
    // takes off the CR that the split leaves on the others.
    QList<QByteArray> lines = writeSettings(fullSettings()).split('\n');
    lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(1);
    return lines;
}

// k counts from 1, as the line numbers in the test rows do, and must lie in 1 to 21 because the
// index is not checked here. withLine(17, "2") changes chkShow and keeps the other 20 lines.
QByteArray withLine(int k, const QByteArray &content)
{
    QList<QByteArray> lines = fullLines();
    lines[k - 1] = content;
    return fileOf(lines);
}

} // namespace

class tst_SettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void writtenBytes()
    {
        const QByteArray expected
            = "/\r\n/home/anne/sheets\r\n 3000 \r\n 1200.5 \r\n-150 \r\n 0 \r\n 7000 \r\n 2000 \r\n"
              " 100 \r\n 200 \r\n 300 \r\n 400 \r\n/opt/vantry/castle.jpg\r\n 0 \r\n-2147483640 \r\n"
              " 16777215 \r\n1\r\nM/home/anne/a.chr\r\nM/home/anne/b.chr\r\nM/home/anne/c.txt\r\n"
              "M/home/anne/d.chr\r\n";
        QCOMPARE(writeSettings(fullSettings()), expected);
    }

    void writtenForms_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("expected");
        // The case number in the switch of writtenForms. Each row starts from a fresh
        // fullSettings, so it shows one change alone.
        QTest::addColumn<int>("edit");
        QTest::newRow("greyed Show Rolls is stored as 0") << 17 << QByteArray("0") << 0;
        QTest::newRow("unticked") << 17 << QByteArray("0") << 1;
        QTest::newRow("empty recent entry") << 19 << QByteArray("M") << 2;
        QTest::newRow("recent entry trimmed") << 18 << QByteArray("M/x y.chr") << 3;
        // ColorTable[0] is still 0 in this row; with colorRead false the writer passes over it.
        QTest::newRow("colour never read: design text colour") << 14 << QByteArray("-2147483640 ") << 4;
        QTest::newRow("colour never read: design background") << 16 << QByteArray("-2147483643 ") << 4;
        // Seven significant digits are left: 1234.56789 is written as 1234.568.
        QTest::newRow("position keeps single precision") << 3 << QByteArray(" 1234.568 ") << 5;
        QTest::newRow("line break in a path does not shift the file") << 13 << QByteArray("/a?b.jpg") << 6;
    }
    void writtenForms()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, expected);
        QFETCH(int, edit);
        Settings s = fullSettings();
        switch (edit) {
        case 0:
            s.chkShow = 2;
            break;
        case 1:
            s.chkShow = 0;
            break;
        case 2:
            s.recentFiles[1].clear();
            break;
        case 3:
            s.recentFiles[0] = "  /x y.chr ";
            break;
        case 4:
            s.colorRead = { false, false, false };
            break;
        case 5:
            s.windowEdges[0] = 1234.56789;
            break;
        case 6:
            s.BackgroundPath = "/a\nb.jpg";
            break;
        }
        const QList<QByteArray> lines = writeSettings(s).split('\n');
        // 21 lines and the empty piece behind the last line feed; a line break that got through
        // from a value would make it 23.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[line - 1], expected + '\r');
    }

    void roundTrip()
    {
        const SettingsReadResult r = readSettings(writeSettings(fullSettings()));
        QCOMPARE(r.linesRead, 21);
        QCOMPARE(r.completeGroups, 10);
        QCOMPARE(r.recentCount, 4);
        QVERIFY(!r.overflow);
        for (bool g : r.given)
            QVERIFY(g);
        QVERIFY(r.settings == fullSettings());
        // A file that the program reads and writes again stays the same file.
        QCOMPARE(writeSettings(r.settings), writeSettings(fullSettings()));
    }

    void groupsCut_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("groups");
        const int ends[] = { 0, 2, 6, 8, 10, 12, 13, 15, 16, 17, 21 };
        for (int g = 0; g <= 10; ++g) {
            QTest::addRow("after group %d", g) << ends[g] << g;
            // A group of several lines is also cut after its first line: for group 2 that is 3
            // lines with 1 complete group. The test g < 10 comes first because ends has no element
            // 11.
            if (g < 10 && ends[g + 1] - ends[g] > 1)
                QTest::addRow("inside group %d", g + 1) << ends[g] + 1 << g;
        }
    }
    void groupsCut()
    {
        QFETCH(int, lines);
        QFETCH(int, groups);
        // fullSettings holds none of these start values, so a setting that was read can be told
        // from one that was left alone.
        Settings start;
        start.windowEdges.fill(-1);
        start.BackgroundPath = "default";
        start.recentFiles[0] = "kept";
        const SettingsReadResult r = readSettings(fileOf(fullLines().mid(0, lines)), start);
        QCOMPARE(r.linesRead, lines);
        QCOMPARE(r.completeGroups, groups);
        for (int k = 1; k <= 21; ++k)
            QCOMPARE(r.given[size_t(k - 1)], k <= lines);
        const Settings full = fullSettings();
        // A group that is cut still delivers the lines it has. With 3 lines, edge 0 is 3000 and
        // the other nine stay at -1.
        for (int k = 3; k <= 12; ++k)
            QCOMPARE(r.settings.windowEdges[size_t(k - 3)], k <= lines ? full.windowEdges[size_t(k - 3)] : -1.0);
        QCOMPARE(r.settings.BackgroundPath, lines >= 13 ? full.BackgroundPath : QStringLiteral("default"));
        QCOMPARE(r.settings.colorRead[0], lines >= 14);
        QCOMPARE(r.settings.colorRead[2], lines >= 16);
        QCOMPARE(r.settings.chkShow, qint16(lines >= 17 ? 1 : 0));
        QCOMPARE(r.recentCount, qMax(0, lines - 17));
        QCOMPARE(r.settings.recentFiles[0], lines >= 18 ? full.recentFiles[0] : QStringLiteral("kept"));
    }

    void lineValues_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<double>("value"); // the setting afterwards
        QTest::newRow("edge with blanks") << 3 << QByteArray("   2500  ") << true << false << 2500.0;
        QTest::newRow("edge negative") << 4 << QByteArray("-90 ") << true << false << -90.0;
        QTest::newRow("edge not a number stays") << 3 << QByteArray("left") << false << false << -1.0;
        QTest::newRow("edge with text after the number stays") << 5 << QByteArray("12px") << false << false << -1.0;
        QTest::newRow("edge empty stays") << 8 << QByteArray("") << false << false << -1.0;
        QTest::newRow("edge past single precision") << 3 << QByteArray("1E39") << false << true << -1.0;
        QTest::newRow("Monitor edge by leading number") << 9 << QByteArray("77 twips") << true << false << 77.0;
        QTest::newRow("Monitor edge no number gives 0") << 9 << QByteArray("left") << true << false << 0.0;
        QTest::newRow("Necromancy edge past single precision") << 12 << QByteArray("4e38") << false << true << -1.0;
        QTest::newRow("colour system number") << 15 << QByteArray("-2147483640 ") << true << false << -2147483640.0;
        // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
        // would give 3 for the first.
        QTest::newRow("colour half to even down") << 14 << QByteArray("2.5") << true << false << 2.0;
        QTest::newRow("colour half to even up") << 14 << QByteArray("3.5") << true << false << 4.0;
        QTest::newRow("colour top of 32 bits") << 16 << QByteArray("2147483647") << true << false << 2147483647.0;
        QTest::newRow("colour past 32 bits") << 16 << QByteArray("2147483648") << false << true << -1.0;
        QTest::newRow("colour below 32 bits") << 14 << QByteArray("-2147483649") << false << true << -1.0;
        QTest::newRow("colour no number gives 0") << 14 << QByteArray("red") << true << false << 0.0;
        QTest::newRow("Show Rolls greyed") << 17 << QByteArray("2") << true << false << 2.0;
        // 3 fits into 16 bits, so this is no overflow, but it is not one of the states 0, 1 and 2.
        // 40000 is above 32767 and does overflow.
        QTest::newRow("Show Rolls other value stays") << 17 << QByteArray("3") << false << false << -1.0;
        QTest::newRow("Show Rolls negative stays") << 17 << QByteArray("-1") << false << false << -1.0;
        QTest::newRow("Show Rolls past 16 bits") << 17 << QByteArray("40000") << false << true << -1.0;
        QTest::newRow("empty drive is not given") << 1 << QByteArray("") << false << false << 0.0;
        QTest::newRow("empty folder is not given") << 2 << QByteArray("") << false << false << 0.0;
    }
    void lineValues()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, content);
        QFETCH(bool, given);
        QFETCH(bool, overflow);
        QFETCH(double, value);
        Settings start;
        start.windowEdges.fill(-1);
        start.ColorTable.fill(-1);
        start.chkShow = -1;
        const SettingsReadResult r = readSettings(withLine(line, content), start);
        QCOMPARE(r.given[size_t(line - 1)], given);
        QCOMPARE(r.overflow, overflow);
        QCOMPARE(r.linesRead, 21); // the reading goes on after a bad line
        QVERIFY(r.given[20]);
        if (line >= 3 && line <= 12)
            QCOMPARE(r.settings.windowEdges[size_t(line - 3)], value);
        else if (line >= 14 && line <= 16) {
            QCOMPARE(double(r.settings.ColorTable[size_t(line - 14)]), value);
            QCOMPARE(r.settings.colorRead[size_t(line - 14)], given);
        } else if (line == 17)
            QCOMPARE(double(r.settings.chkShow), value);
    }

    void recentLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines"); // lines 18..21
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no recent files") << QList<QByteArray> { "M", "M", "M", "M" } << QStringList {};
        // Entries keep their order and move up over the empty lines between them.
        QTest::newRow("gaps close up") << QList<QByteArray> { "M", "M/a.chr", "M", "M/b.chr" }
                                       << QStringList { "/a.chr", "/b.chr" };
        QTest::newRow("blanks around a path")
            << QList<QByteArray> { "M  /a b.chr  ", "", "X", "M" } << QStringList { "/a b.chr" };
        QTest::newRow("blanks after the mark fill nothing")
            << QList<QByteArray> { "M   ", "M/a.chr", "M ", "M" } << QStringList { "/a.chr" };
        QTest::newRow("any first character")
            << QList<QByteArray> { "Q/z.chr", "M", "M", "M" } << QStringList { "/z.chr" };
        QTest::newRow("paths in UTF-8")
            << QList<QByteArray> { "M/zo\xC3\xAB/\xC5\x81ucja \xCE\xA9.chr", "M", "M", "M" }
            << QStringList { QString::fromUtf8("/zo\u00EB/\u0141ucja \u03A9.chr") };
        // This first character is four bytes in UTF-8 and two units in a QString. Dropping a
        // single unit would leave half a character in front of the slash.
        QTest::newRow("a first character outside the basic plane")
            << QList<QByteArray> { "\xF0\x9F\x98\x80/\xCE\xA9.chr", "M", "M", "M" }
            << QStringList { QString::fromUtf8("/\u03A9.chr") };
    }
    void recentLines()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QStringList, entries);
        const SettingsReadResult r = readSettings(fileOf(fullLines().mid(0, 17) + lines));
        QCOMPARE(r.recentCount, entries.size());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(r.settings.recentFiles[size_t(i)], i < entries.size() ? entries[i] : QString());
        // The next write stores the entries from line 18 on, then "M" lines.
        const QList<QByteArray> written = writeSettings(r.settings).split('\n');
        for (int i = 0; i < 4; ++i)
            QCOMPARE(written[17 + i], "M" + (i < entries.size() ? entries[i].toUtf8() : QByteArray()) + '\r');
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The length has to be passed because the first byte is zero, where a plain literal would
        // end.
        QTest::newRow("binary") << QByteArray("\x00\xff\x80\r\x1a\n\x00\x00 9e999\r\n", 16);
        QTest::newRow("LF alone") << writeSettings(fullSettings()).replace("\r\n", "\n");
        QTest::newRow("long file") << writeSettings(fullSettings()) + QByteArray(50000, '\n');
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        const SettingsReadResult r = readSettings(bytes);
        QVERIFY(r.linesRead <= 21);
        if (bytes.isEmpty())
            QCOMPARE(r.linesRead, 0);
        // True for the row with LF alone; the long file starts with a slash and CR LF. Bare line
        // feeds must give the same settings.
        if (bytes.startsWith("/\n"))
            QVERIFY(r.settings == fullSettings());
    }

    void shippedFile()
    {
        // VANTRY_TEST_DATA must expand to a string literal, since the compiler joins it with the
        // relative path behind it.
        QFile f(QStringLiteral(VANTRY_TEST_DATA "/../../assets/Quorrel.sys"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const SettingsReadResult r = readSettings(bytes);
        QCOMPARE(r.linesRead, 21);
        QVERIFY(!r.overflow);
        // No drive or folder, no window place for the windows that keep their own; readable colours.
        for (int k = 1; k <= 8; ++k)
            QVERIFY(!r.given[size_t(k - 1)]);
        QCOMPARE(r.settings.ColorTable, (std::array<qint32, 3> { 0x80C0E0, 0x9090FF, 0x202020 }));
        QCOMPARE(r.settings.colorRead, (std::array<bool, 3> { true, true, true }));
        QCOMPARE(r.settings.chkShow, qint16(0));
        QCOMPARE(r.recentCount, 0);
        QVERIFY(r.given[8] && r.given[11]);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class stands in a source file.
QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
