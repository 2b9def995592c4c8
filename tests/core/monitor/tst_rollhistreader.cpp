// Reading RollHist.txt back: the records the roller appends, split into the Roll History window's
// columns; damaged, unclosed and missing histories.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/monitor/RollHistReader.h"
#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"
#include "core/text/TextRules.h"

using namespace vantry;

namespace {

// The two times are three seconds apart across the end of a year. As displayed, 01/01/2026 would
// sort before 12/31/2025; the sort key puts the year first, so 2026010100:00:01 comes after
// 2025123123:59:58.
const QDateTime kNewYearsEve(QDate(2025, 12, 31), QTime(23, 59, 58));
const QDateTime kNewYear(QDate(2026, 1, 1), QTime(0, 0, 1));

RollCodeInput ann()
{
    RollCodeInput in;
    // The blank at the end is written into the record, and the reader has to trim it:
    // recordsReadBack expects the name without it.
    in.name = QStringLiteral("Ann ");
    in.generation = QStringLiteral("12");
    in.clan = QStringLiteral("Brujah");
    in.charKey = QStringLiteral("20251231090000");
    return in;
}

// The roll code gets the same number, time and result as the record, so a test can compute it
// again and compare.
QString record(qint16 roll, const QDateTime &when, const QString &result)
{
    return rollHistRecord(roll, when, ann().name, result, rollCode(roll, when, ann(), result));
}

// The rolls of a history holding the text, read as the Roll History window reads its file.
std::vector<RollHistEntry> readHistory(const QString &text)
{
    // QBuffer works on this array through a pointer, so bytes must outlive the reading.
    QByteArray bytes = toCodePage(text);
    QBuffer history(&bytes);
    history.open(QIODevice::ReadOnly);
    return readRollHist(history);
}

} // namespace

class tst_RollHistReader : public QObject
{
    Q_OBJECT

private slots:
    void recordsReadBack()
    {
        const QString threeLines = QStringLiteral("Strength3 Diff 6\r\nRolled 7.2.9\r\n = 2 Successes\r\n");
        const QString text = record(1, kNewYearsEve, threeLines) + record(2, kNewYear, QStringLiteral("One\r\n"));
        const std::vector<RollHistEntry> all = readHistory(text);
        QCOMPARE(all.size(), size_t(2));
        const RollHistEntry &a = all[0];
        QCOMPARE(a.rollNumber, QStringLiteral("1"));
        QCOMPARE(a.dateTime, QStringLiteral("12/31/2025 23:59:58"));
        QCOMPARE(a.sortKey, QStringLiteral("2025123123:59:58"));
        QCOMPARE(a.character, QStringLiteral("Ann"));
        QCOMPARE(a.result, threeLines);
        QString codeLine = rollCode(1, kNewYearsEve, ann(), threeLines);
        // rollCode ends its line with CR LF and the reader returns the code without it. The result
        // text, in contrast, keeps its line ends.
        codeLine.chop(2);
        QCOMPARE(a.rollCode, codeLine);
        QCOMPARE(all[1].dateTime, QStringLiteral("01/01/2026 00:00:01"));
        // The key sorts by year first: the January roll is the later one.
        QVERIFY(all[1].sortKey > all[0].sortKey);
    }

    void damagedHistories_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rolls"); // roll number, character, result of each listed record
        // A sound record placed behind a damaged piece shows that the reader finds its way again
        // at the next record.
        const QString good = record(4, kNewYear, QStringLiteral("Good\r\n"));
        QTest::newRow("empty") << QString() << QStringList();
        // Without its closing line a record is not listed, even though its number, name and part
        // of its result are there.
        QTest::newRow("last record never closed")
            << good + QStringLiteral("5||2026010100:00:09||Ann||Half\r\n") << QStringList { "4|Ann|Good\r\n" };
        // The result comes back with CR LF although the file has bare line feeds.
        QTest::newRow("lines with LF only")
            << QString(good).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << QStringList { "4|Ann|Good\r\n" };
        QTest::newRow("closing line alone") << QStringLiteral("|||\r\n") + good << QStringList { "4|Ann|Good\r\n" };
        QTest::newRow("no separator at all")
            << QStringLiteral("garbage\r\n|||\r\n") + good << QStringList { "4|Ann|Good\r\n" };
        // The number is trimmed, and a field that is missing is read as empty: the record is still
        // listed.
        QTest::newRow("separators missing")
            << QStringLiteral(" 7||2026010100:00:09||Bo\r\n|||\r\n") << QStringList { "7|Bo|" };
        QTest::newRow("date only") << QStringLiteral("8||2026\r\n|||\r\n") << QStringList { "8||" };
        // The cut record has no line end, so the next one continues its line. The 4 of that roll
        // number sticks to Hal, the following separator ends the result there, and two records
        // become one entry.
        QTest::newRow("an interrupted record runs into the next")
            << QStringLiteral("5||2026010100:00:09||Ann||Hal") + good << QStringList { "5|Ann|Hal4" };
    }
    void damagedHistories()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rolls);
        const std::vector<RollHistEntry> all = readHistory(text);
        QStringList got;
        // Joined into one string for each entry, so a single comparison covers count, order and
        // contents.
        for (const RollHistEntry &e : all)
            got << e.rollNumber + u'|' + e.character + u'|' + e.result;
        QCOMPARE(got, rolls);
    }

    void fromTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RollHist.txt"));
        // Nothing has been written yet: a missing file gives an empty history.
        QVERIFY(readRollHistFile(path).empty());
        QVERIFY(readRollHistFile(dir.path()).empty()); // a folder is no history
        // The letter outside ASCII has to survive the way into the file's bytes and back.
        const QString result = QStringLiteral("Zoë rolled\r\n");
        QVERIFY(appendRollHist(path, record(1, kNewYear, result)));
        QVERIFY(appendRollHist(path, record(2, kNewYear.addSecs(5), result)));
        const std::vector<RollHistEntry> all = readRollHistFile(path);
        QCOMPARE(all.size(), size_t(2));
        QCOMPARE(all[0].result, result);
        QCOMPARE(all[1].rollNumber, QStringLiteral("2"));
        QVERIFY(all[1].rollCode.startsWith(QStringLiteral("R-ADO")));
        // This also shows that the line end is gone from the code, since it would otherwise stand
        // last.
        QVERIFY(all[1].rollCode.endsWith(QStringLiteral("00XX")));
    }
};

QTEST_GUILESS_MAIN(tst_RollHistReader)
#include "tst_rollhistreader.moc"
