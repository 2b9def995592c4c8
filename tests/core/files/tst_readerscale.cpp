// Every reader of an outside file is linear in its input: 16 MB of valid lines are read in a few
// seconds. The bound is generous (a quadratic reader takes minutes to hours on these inputs), so
// a loaded machine or a sanitizer build does not make it fail.
#include <QTest>

#include "core/combat/PathFile.h"
#include "core/combat/WeaponTables.h"
#include "core/files/ChrSheet.h"
#include "core/files/SettingsFile.h"
#include "core/files/VtmImport.h"
#include "core/monitor/MonitorRows.h"
#include "core/monitor/RollHistReader.h"
#include "core/monitor/RollLog.h"
#include "core/roller/PathRoll.h"
#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"
#include "core/text/TextRules.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <memory>

using namespace vantry;

namespace {

constexpr qsizetype kSize = 16 * 1024 * 1024;
constexpr qint64 kBoundMs = 30000;

// A file that cannot be opened gives an empty array, so the row built on it would hold repeated
// lines with no head before them.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// head, then line repeated until the whole is kSize bytes or more.
QByteArray filled(const QByteArray &head, const QByteArray &line)
{
    QByteArray out = head;
    out.reserve(kSize + line.size());
    // The size is tested before each append, so the result passes kSize by less than one line,
    // which the reserve above covers for a head shorter than kSize. The line must not be empty, or
    // the loop would not end.
    while (out.size() < kSize)
        out += line;
    return out;
}

QString aRollCode(int n)
{
    RollCodeInput in;
    in.name = QStringLiteral(" Anne");
    in.clan = QStringLiteral("Brujah");
    return rollCode(qint16(n), QDateTime(QDate(2024, 3, 1), QTime(9, 8, 7)), in, u"Diff 6: 6.6  = 2 Successes\r\n");
}

} // namespace

class tst_ReaderScale : public QObject
{
    Q_OBJECT
private slots:
    // The number in the reader column selects the case in the switch of the test function, so a
    // new row needs a matching case there.
    void sixteenMegabytesOfValidLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("reader");
        const QByteArray golden = fileBytes(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"));
        QTest::newRow("sheet") << filled(golden, "\"HT1-a line of the post\"\r\n") << 0;
        QTest::newRow("settings") << filled(fileBytes(QStringLiteral(VANTRY_TEST_DATA "/../../assets/Quorrel.sys")), "M/a.chr\r\n") << 1;
        QTest::newRow("import")
            << filled(fileBytes(QStringLiteral(VANTRY_TEST_DATA "/vtmchar_sheet.txt")),
                   "Strength:  3      Charisma:  2      Perception:  3\r\n")
            << 2;
        QTest::newRow("weapons") << filled(defaultFirearmsFile(), "Glock 17,6,4,0,3,17,1\r\n") << 3;
        QTest::newRow("path file")
            << filled(fileBytes(QStringLiteral(VANTRY_TEST_DATA "/../../assets/Thaum.csv")), "\"a\",\"b\",\"1\"\r\n") << 4;
        // The record carries the same roll twice, as plain text and as the roll code from
        // aRollCode(1), so both must keep the same date, name and number.
        const QString record = rollHistRecord(1, QDateTime(QDate(2024, 3, 1), QTime(9, 8, 7)), u"Anne",
            u"Diff 6: 6.6  = 2 Successes\r\n", aRollCode(1));
        QTest::newRow("history") << filled({}, toCodePage(record)) << 5;
        QTest::newRow("roll codes") << filled({}, toCodePage(aRollCode(2))) << 6;
        QTest::newRow("roll log") << filled({}, "Anne\r\nRoll # 1  -  03/01/2024  09:08:07\r\n") << 7;
    }
    void sixteenMegabytesOfValidLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, reader);
        QElapsedTimer clock;
        // The clock starts after the fetch, so building the 16 MB input is not timed. The code
        // page conversion in cases 4 and 6 is.
        clock.start();
        switch (reader) {
        case 0:
            QVERIFY(readChrSheet(bytes).ok);
            break;
        case 1:
            // The settings format has 21 lines, so the count stays at 21 however many recent-file
            // lines follow.
            QCOMPARE(readSettings(bytes).linesRead, 21);
            break;
        case 2:
            QVERIFY(importVtmSheet(bytes).ok);
            break;
        case 3: {
            auto tables = std::make_unique<WeaponTables>();
            // Both weapon readers go over the same bytes under one clock, so the bound holds for
            // their sum. Each must find records, or a reader that gave up early would pass as
            // fast.
            QVERIFY(readFirearmRecords(bytes, *tables) > 0);
            QVERIFY(readMeleeRecords(bytes, *tables) > 0);
            break;
        }
        case 4: {
            ThaumTableRows rows {};
            readPathRecords(fromCodePage(bytes), rows);
            QVERIFY(!rows[1].field[0].isEmpty());
            break;
        }
        case 5: {
            // QBuffer works on the array it is given and does not own it, so bytes must outlive
            // the buffer.
            QBuffer file(&bytes);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(readRollHist(file).size() > 1000);
            break;
        }
        case 6: {
            MonitorTable grid(2);
            MonitorRows rows;
            // The callback ignores what it is given, as this case checks only the number of codes
            // found and the time.
            const DropRollsResult r = dropRollCodes(grid, rows, fromCodePage(bytes), QStringLiteral("/nonexistent-vantry-scale"),
                [](int, const QString &) {});
            QVERIFY(r.codes > 1000);
            break;
        }
        case 7: {
            QBuffer log(&bytes);
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY(readRollLog(log).has_value());
            break;
        }
        }
        qInfo("%lld ms for %lld bytes", clock.elapsed(), qlonglong(bytes.size()));
        // A failed check inside the switch returns from the function at once, so the time is
        // judged only for a reader that gave a usable result.
        QVERIFY2(clock.elapsed() < kBoundMs, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_MAIN(tst_ReaderScale)
#include "tst_readerscale.moc"
