/*
 * Pins the roll code character by character, the history line that carries it, and the reader that
 * turns a code back into fields. Many cases start from ann(), change an input or two and compare
 * with text written out by hand. A code is R-ADO, then five fields in hex pairs (state record,
 * name, generation, clan, result), each closed by a 00 pair, then XX and CR LF. recordRoll joins
 * the parts: it steps the counter, builds the code and appends the history line, so its tests hand
 * it a counter, a scripted clock and a path.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include "core/app/Clock.h"
#include "core/monitor/RollCodeReader.h"
#include "core/roller/RollCode.h"
#include "core/roller/RollHistory.h"

using namespace vantry;

Q_DECLARE_METATYPE(RollCodeInput)

namespace {

const QDateTime kRollTime(QDate(2026, 12, 21), QTime(9, 5, 7));

// Ann, opened at 09:00:00: Strength 3, Dexterity 2, Stamina 4, the first ability 1, the last custom
// ability 5, every other rating 0.
RollCodeInput ann()
{
    RollCodeInput in;
    in.ratings[0] = 3;
    in.ratings[1] = 2;
    in.ratings[2] = 4;
    in.ratings[9] = 1;
    in.ratings[44] = 5;
    // The outer blanks tell the fields apart: the code keeps the one after the name (20 in hex)
    // but drops the one before the clan, and the history line trims the name to Ann.
    in.name = QStringLiteral("Ann ");
    in.generation = QStringLiteral("13");
    in.clan = QStringLiteral(" Brujah");
    in.charKey = QStringLiteral("20261221090000");
    in.charAge = 120;
    in.benchPoints = 1250.0;
    in.totalPoints = 1300;
    in.wpLeft = 4;
    in.bpLeft = 12;
    in.bloodPerTurn = 2;
    in.healthIndex = 1; // Hurt
    return in;
}

QString zeros(int n)
{
    return QString(n, u'0');
}

// Ann's record for roll 1 at kRollTime.
const QString kAnnRecord = QStringLiteral("00001") + QStringLiteral("20261221") + QStringLiteral("090507")
    + QStringLiteral("030204") + zeros(12) + QStringLiteral("01") + zeros(68) + QStringLiteral("05")
    + QStringLiteral("20261221090000") + QStringLiteral("00120") + QStringLiteral("01250") + QStringLiteral("01300")
    + QStringLiteral("04") + QStringLiteral("12") + QStringLiteral("02") + QStringLiteral("02");

// Digits are the bytes 30..39.
QString digitsHex(const QString &digits)
{
    QString out;
    for (QChar c : digits)
        out += u'3' + QString(c);
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class tst_RollCode : public QObject
{
    Q_OBJECT
private slots:
    void stateRecordPinned()
    {
        // The parts add up to 146 characters: 19 for number, date and time, 90 for the 45 ratings,
        // 14 for the key, 15 for age, benchmark and total, and 8 for the last four values. A new
        // field changes this length and the positions below.
        QCOMPARE(kAnnRecord.size(), kStateRecordLength);
        QCOMPARE(rollCodeRecord(1, kRollTime, ann()), kAnnRecord);
    }

    // Each row names the first character that it checks. Rating i starts at 20 + 2 * i, the key at
    // 110, the age at 124, benchmark and total at 129 and 134, and the two-digit values at 139,
    // 141, 143 and 145.
    void stateRecordClamped_data()
    {
        QTest::addColumn<RollCodeInput>("input");
        QTest::addColumn<int>("position"); // 1-based, as the layout counts
        QTest::addColumn<QString>("digits");
        RollCodeInput in = ann();
        in.charKey.clear();
        QTest::newRow("no sheet yet: key of zeros") << in << 110 << zeros(14) + QStringLiteral("00120");
        // One wrong character voids the key: it becomes 14 zeros, not the 13 good digits and a 0.
        in.charKey = QStringLiteral("2026122109000X");
        QTest::newRow("key that is not 14 digits") << in << 110 << zeros(14);
        in = ann();
        in.ratings[0] = 123;
        in.ratings[1] = -1;
        // 123 is held at 99 and -1 at 0, while the 4 beside them stays in its place. Cutting 123
        // to its first or last two digits would give 12 or 23.
        QTest::newRow("rating above 99 and below 0") << in << 20 << QStringLiteral("990004");
        in = ann();
        in.bpLeft = 150;
        in.wpLeft = -2;
        QTest::newRow("points left beyond the field") << in << 139 << QStringLiteral("0099");
        in = ann();
        in.totalPoints = -5;
        in.charAge = 123456;
        QTest::newRow("age and total") << in << 124 << QStringLiteral("99999") + QStringLiteral("01250") + zeros(5);
        in = ann();
        in.benchPoints = 1249.5;
        QTest::newRow("benchmark half up to even") << in << 129 << QStringLiteral("01250");
        in.benchPoints = 1250.5;
        QTest::newRow("benchmark half down to even") << in << 129 << QStringLiteral("01250");
        in.benchPoints = 1250.6;
        QTest::newRow("benchmark rounded") << in << 129 << QStringLiteral("01251");
        in.benchPoints = 99999.6;
        QTest::newRow("benchmark above the field") << in << 129 << QStringLiteral("99999");
        // Converting a double that does not fit the integer type is undefined in C++, so the
        // limits have to apply before the conversion. Infinity and -1e300 below need the same
        // order.
        in.benchPoints = 1e300;
        QTest::newRow("benchmark beyond any whole number") << in << 129 << QStringLiteral("99999");
        in.benchPoints = std::numeric_limits<double>::infinity();
        QTest::newRow("benchmark infinite") << in << 129 << QStringLiteral("99999");
        in.benchPoints = -1e300;
        QTest::newRow("benchmark far below 0") << in << 129 << QStringLiteral("00000");
        // Comparisons with NaN are false, so limits alone do not settle it; the field has to come
        // out as zeros.
        in.benchPoints = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("benchmark no number") << in << 129 << QStringLiteral("00000");
        in = ann();
        // The field holds healthIndex + 1, which leaves 00 for no level: -1 gives 00, Ann's 1
        // gives 02 and 5 gives 06.
        in.healthIndex = -1;
        QTest::newRow("no health level") << in << 145 << QStringLiteral("00");
        in.healthIndex = 5;
        QTest::newRow("Crippled") << in << 145 << QStringLiteral("06");
    }
    void stateRecordClamped()
    {
        QFETCH(RollCodeInput, input);
        QFETCH(int, position);
        QFETCH(QString, digits);
        const QString record = rollCodeRecord(1, kRollTime, input);
        // Whatever the input, the length must hold, because the values have no separators and are
        // found by position alone.
        QCOMPARE(record.size(), kStateRecordLength);
        QCOMPARE(record.mid(position - 1, digits.size()), digits);
    }

    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        // This column is the text as a name, resultField the same text as a result. They differ
        // only in line breaks: a name keeps CR LF as 0D0A, a result writes it as the bar 7C.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("resultField");
        QTest::newRow("Ann") << "Ann"
                             << "416E6E"
                             << "416E6E";
        QTest::newRow("digits and blank") << "0 A"
                                          << "302041"
                                          << "302041";
        QTest::newRow("code page letters") << u"Zoé €"_qs << "5A6FE92080"
                                           << "5A6FE92080";
        QTest::newRow("missing from the page: UTF-8") << u"Ж"_qs << "D096"
                                                      << "D096";
        QTest::newRow("one letter missing: the whole line UTF-8") << u"Zoë Ł"_qs << "5A6FC3AB20C581"
                                                                  << "5A6FC3AB20C581";
        // In the page these letters are the bytes C3 A9, which a reader would take for the UTF-8
        // form of é. Writing the line as UTF-8 avoids that.
        QTest::newRow("page letters that read as UTF-8") << u"Ã©"_qs << "C383C2A9"
                                                         << "C383C2A9";
        QTest::newRow("each line by itself") << u"Zoë\r\nŁ\r\n"_qs << "5A6FEB0D0AC5810D0A"
                                             << "5A6FEB7CC5817C";
        // A character 0 would be written as the pair 00, the mark that ends a field, so ? (3F)
        // takes its place.
        QTest::newRow("code 0 would end the field") << QString(u"A\0B"_qs) << "413F42"
                                                    << "413F42";
        QTest::newRow("two lines") << "Hi\r\nOk\r\n"
                                   << "48690D0A4F6B0D0A"
                                   << "48697C4F6B7C";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    // The text as the name and as the result of a roll code: its name field, then the empty
    // generation and clan fields, then its result field.
    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, resultField);
        RollCodeInput in = ann();
        in.name = text;
        in.generation.clear();
        in.clan.clear();
        // Skips R-ADO (5), the record at two hex digits a character (292) and its end mark (2), so
        // the name starts at offset 299.
        const QString fields = rollCode(1, kRollTime, in, text).mid(5 + 2 * kStateRecordLength + 2);
        QCOMPARE(fields.left(field.size()), field);
        // The three 00 pairs end the name, the empty generation and the empty clan.
        QCOMPARE(fields.mid(field.size()), QStringLiteral("000000") + resultField + QStringLiteral("00XX\r\n"));
    }

    void wholeCodePinned()
    {
        const QString code = rollCode(1, kRollTime, ann(), u"Hi\r\nOk\r\n");
        const QString expected = QStringLiteral("R-ADO") + digitsHex(kAnnRecord) + QStringLiteral("00")
            + QStringLiteral("416E6E20") + QStringLiteral("00") + QStringLiteral("3133") + QStringLiteral("00")
            + QStringLiteral("4272756A6168") + QStringLiteral("00") + QStringLiteral("48697C4F6B7C")
            + QStringLiteral("00XX\r\n");
        QCOMPARE(code, expected);
        QVERIFY(code.endsWith(u"7C00XX\r\n"));
    }

    void rollCounter()
    {
        QCOMPARE(nextRollNumber(0), qint16(1));
        QCOMPARE(nextRollNumber(41), qint16(42));
        QCOMPARE(nextRollNumber(32766), qint16(32767));
        QCOMPARE(nextRollNumber(32767), qint16(1)); // the top of 16 bits: numbering starts again
        qint16 RollCounter = 32767;
        ScriptedClock clock(kRollTime);
        // The counter is taken by reference and stepped before the code is built, so the code
        // carries the new number, 00001, and not 32767.
        QVERIFY(MakeRollCode(RollCounter, ann(), u"x\r\n", clock).startsWith(u"R-ADO3030303031"));
        QCOMPARE(RollCounter, qint16(1));
    }

    void firstRecordedRollPinned()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(kRollHistFile.toString());
        // Records of an earlier run stay; numbering starts again at 1.
        const QByteArray earlier = "7||2026122008:00:00||Bo||x\r\n||R-ADO00XX\r\n|||\r\n";
        {
            // The inner block closes the file, which writes out its buffered bytes before
            // recordRoll opens the same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        qint16 RollCounter = 0;
        ScriptedClock clock(kRollTime, 1); // the record takes the time again, a second later
        const QString result = QStringLiteral("Hi\r\nOk\r\n");
        const RecordedRoll rec = recordRoll(RollCounter, ann(), result, clock, path);
        QVERIFY(rec.recorded);
        QVERIFY(rec.histWritten);
        QCOMPARE(RollCounter, qint16(1));
        QCOMPARE(rec.rollNumber, qint16(1));
        QCOMPARE(rec.rollCode, rollCode(1, kRollTime, ann(), result));
        QVERIFY(rec.rollCode.startsWith(u"R-ADO3030303031")); // 00001

        // The code takes the first clock reading, 09:05:07, and this line the second, 09:05:08.
        // The result keeps its line breaks here, and the code brings its own CR LF, so one record
        // spans several lines of the file.
        const QByteArray expected
            = earlier + "1||2026122109:05:08||Ann||Hi\r\nOk\r\n||" + rec.rollCode.toLatin1() + "|||\r\n";
        QCOMPARE(readAll(path), expected);
        QCOMPARE(rec.histRecord.toLatin1(), expected.mid(earlier.size()));

        // The next roll appends behind it with the next number.
        const RecordedRoll second = recordRoll(RollCounter, ann(), result, clock, path);
        QCOMPARE(second.rollNumber, qint16(2));
        QVERIFY(second.histRecord.startsWith(u"2||2026122109:05:10||Ann||"));
        QCOMPARE(readAll(path), expected + second.histRecord.toLatin1());
    }

    void historyInCodePage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(kRollHistFile.toString());
        const QString record = rollHistRecord(3, kRollTime, u" Zoé ", u"Zoé\r\n", u"R-ADO00XX\r\n");
        QVERIFY(appendRollHist(path, record));
        QCOMPARE(readAll(path), QByteArray("3||2026122109:05:07||Zo\xE9||Zo\xE9\r\n||R-ADO00XX\r\n|||\r\n"));
    }

    void shortResultIsNotRecorded_data()
    {
        QTest::addColumn<QString>("result");
        // Two characters or fewer count as no result; a lone line break is such a case, since CR
        // and LF are two characters.
        QTest::newRow("lone line break") << "\r\n";
        QTest::newRow("empty") << "";
        QTest::newRow("two characters") << "ab";
    }
    void shortResultIsNotRecorded()
    {
        QFETCH(QString, result);
        QTemporaryDir dir;
        const QString path = dir.filePath(kRollHistFile.toString());
        qint16 RollCounter = 4;
        ScriptedClock clock(kRollTime);
        const RecordedRoll rec = recordRoll(RollCounter, ann(), result, clock, path);
        QVERIFY(!rec.recorded);
        QVERIFY(rec.rollCode.isEmpty());
        QCOMPARE(RollCounter, qint16(4));
        QVERIFY(!QFile::exists(path));
    }

    // A failed append shows in histWritten, while the roll still counts as recorded and keeps its
    // number and its code.
    void unwritableHistoryKeepsTheRoll()
    {
        QTemporaryDir dir;
        qint16 RollCounter = 0;
        ScriptedClock clock(kRollTime);
        // A folder cannot be opened as the history file.
        const RecordedRoll rec = recordRoll(RollCounter, ann(), u"Hi\r\n", clock, dir.path());
        QVERIFY(rec.recorded);
        QVERIFY(!rec.histWritten);
        QCOMPARE(RollCounter, qint16(1));
        QCOMPARE(rec.rollCode, rollCode(1, kRollTime, ann(), u"Hi\r\n"));
        QVERIFY(!appendRollHist(dir.filePath(u"missing/RollHist.txt"_qs), u"x"));
    }

    void codeReadsBack()
    {
        RollCodeInput in = ann();
        in.name = QStringLiteral("Zoé|Ann ");
        const QString result = QStringLiteral("(Hurt.. -1 from Dice Pool)\r\nDexterity2 Diff 6: 7.2  = 1 Success\r\n");
        const QString code = rollCode(9, kRollTime, in, result);
        const QString text = QStringLiteral("posted: ") + code + QStringLiteral("and more");
        const DecodedRollCode read = readRollCode(text);
        QVERIFY(read.found());
        QVERIFY(read.complete);
        QCOMPARE(read.badPairs, 0);
        QCOMPARE(read.fields.size(), 5);
        QCOMPARE(read.fields[0], rollCodeRecord(9, kRollTime, in));
        QCOMPARE(read.fields[0].mid(109, 14), in.charKey);
        QCOMPARE(read.fields[1], QStringLiteral("Zoé\r\nAnn ")); // the bar reads back as a line break
        QCOMPARE(read.fields[2], in.generation);
        QCOMPARE(read.fields[3], QStringLiteral("Brujah"));
        QCOMPARE(read.fields[4], result);
        QVERIFY(read.rest.isEmpty());
        // end points just past XX, so the CR LF that closes the code counts as text after it.
        QCOMPARE(text.mid(read.end), QStringLiteral("\r\nand more"));
        QVERIFY(!readRollCode(text, read.end).found());
    }

    // A name the code page lacks letters for comes back whole; each piece between bars is a line of
    // its own, so page letters whose bytes would form UTF-8 come back as they were.
    void namesOutsideThePageReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("back");
        QTest::newRow("Polish") << u"Zoë Łucja"_qs << u"Zoë Łucja"_qs;
        QTest::newRow("Greek") << u"Ω"_qs << u"Ω"_qs;
        QTest::newRow("Chinese, outside the plane") << u"中😀"_qs << u"中😀"_qs;
        // Taken as one line, C3 A9 7C FF is not well-formed UTF-8 and would stay in the page; read
        // piece by piece, C3 A9 would then come back as é. So the writer has to judge each piece
        // between bars too.
        QTest::newRow("page letters beside a bar") << u"Ã©|ÿ"_qs << u"Ã©\r\nÿ"_qs;
        QTest::newRow("UTF-8 beside page letters") << u"Łódź|Ã©"_qs << u"Łódź\r\nÃ©"_qs;
    }
    void namesOutsideThePageReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, back);
        RollCodeInput in = ann();
        in.name = name;
        in.clan = name;
        const DecodedRollCode read = readRollCode(rollCode(9, kRollTime, in, name + u"\r\n"_qs));
        QCOMPARE(read.fields.size(), 5);
        QCOMPARE(read.fields[1], back);
        QCOMPARE(read.fields[3], back);
        QCOMPARE(read.fields[4], back + u"\r\n"_qs);
    }

    void damagedCodes()
    {
        // ZZ is no hex pair: it is counted and skipped, and the field goes on, so 41 and 42 still
        // give AB.
        DecodedRollCode read = readRollCode(u"R-ADO41ZZ4200XX");
        QVERIFY(read.complete);
        QCOMPARE(read.badPairs, 1);
        QCOMPARE(read.fields, QList<QString> { QStringLiteral("AB") });

        // Without XX the code is incomplete. 3031 is closed by 00 and becomes a field; 416E has no
        // end mark and lands in rest.
        read = readRollCode(u"R-ADO303100416E"); // cut short
        QVERIFY(!read.complete);
        QCOMPARE(read.fields, QList<QString> { QStringLiteral("01") });
        QCOMPARE(read.rest, QStringLiteral("An"));

        QVERIFY(!readRollCode(u"no code here").found());
    }
};

QTEST_GUILESS_MAIN(tst_RollCode)
#include "tst_rollcode.moc"
