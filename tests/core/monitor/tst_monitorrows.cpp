// The Monitor's rows from roll codes: decoding the codes the roller makes, the row of each
// character, the score and health looks, the roll logs and the removal of a row.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/monitor/MonitorRows.h"
#include "core/monitor/RollLog.h"
#include "core/roller/RollCode.h"
#include "support/NoFile.h"

using namespace vantry;

namespace {

// The grid as the Monitor lays it out: the header row and the blank last row.
class PlainGrid : public MonitorTable
{
public:
    // Two rows to start with put the first character in row 1, and a grid of n characters has n +
    // 2 rows; the row counts below rest on this.
    PlainGrid()
        : MonitorTable(2)
    {
    }
};

// Hour, minute and second have one digit each, so the expected "09:05:07" also checks the padding
// with zeros.
const QDateTime kRollTime(QDate(2026, 12, 21), QTime(9, 5, 7));

// The base character that the tests copy and vary. The blanks around name and clan are expected to
// be gone in the row's text. healthIndex counts from -1 for unhurt, while the record holds it plus
// one, so Hurt goes in as 1 and is read back as 2.
RollCodeInput ann()
{
    RollCodeInput in;
    in.ratings[0] = 3;
    in.ratings[1] = 2;
    in.ratings[9] = 1;
    in.ratings[44] = 5;
    in.name = QStringLiteral(" Ann ");
    in.generation = QStringLiteral("12");
    in.clan = QStringLiteral(" Brujah");
    in.charKey = QStringLiteral("20261221090000");
    in.charAge = 120;
    in.benchPoints = 320; // Ancilla
    in.totalPoints = 300; // 0.9375: green
    in.wpLeft = 4;
    in.bpLeft = 12;
    in.bloodPerTurn = 2;
    in.healthIndex = 1; // Hurt
    return in;
}

// Starts from ann(), so ratings, generation, clan, willpower and blood are the same. The charKey
// is what makes him another character to the Monitor; the new name alone would not.
RollCodeInput bob()
{
    RollCodeInput in = ann();
    in.name = QStringLiteral("Bob");
    in.charKey = QStringLiteral("20261221100000");
    in.charAge = 40;
    in.benchPoints = 275;
    in.totalPoints = 400; // 1.45: red
    in.healthIndex = -1;
    return in;
}

const QString kResult = QStringLiteral("Dexterity2 Diff 6: 7.2\r\n = 1 Success\r\n");

// One whole code: the marker R-ADO, the text as pairs of hex digits, then "00XX" and CR LF. The
// defaults leave a test to name just the values it is about.
QString code(qint16 roll, const RollCodeInput &in, const QString &result = kResult, const QDateTime &when = kRollTime)
{
    return rollCode(roll, when, in, result);
}

struct Errors
{
    QList<int> numbers;
    QStringList descriptions;
    // The returned function holds a pointer to this object, so the Errors must outlive each call
    // that may report through it.
    MonitorErrorReport report()
    {
        return [this](int n, const QString &d) {
            numbers << n;
            descriptions << d;
        };
    }
};

// An empty result means either an empty file or one that could not be opened; tests that need the
// difference also ask QFile::exists. The file is opened without the Text flag, so CR LF is
// compared byte for byte.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_MonitorRows : public QObject
{
    Q_OBJECT

private slots:
    void stateRecordReadsBack()
    {
        const MonitorState s = readMonitorState(rollCodeRecord(42, kRollTime, ann()));
        QCOMPARE(s.rollNumber, 42);
        QCOMPARE(s.key, QStringLiteral("20261221090000"));
        // Three numbers of five digits run together: age 120, benchmark 320 and total 300.
        QCOMPARE(s.scoreText, QStringLiteral("001200032000300"));
        QCOMPARE(s.total, 300);
        QCOMPARE(s.wpLeft, 4);
        QCOMPARE(s.bpLeft, 12);
        QCOMPARE(s.health, 2);
        // The 45 ratings take two digits each. Ratings 0 and 1 give "0302" at the front, and
        // rating 44, the last, gives the "05" at the end.
        QCOMPARE(s.traits.size(), 90);
        QCOMPARE(s.traits.left(6), QStringLiteral("030200"));
        QCOMPARE(s.traits.right(2), QStringLiteral("05"));
        QCOMPARE(s.logHeader, QStringLiteral("  Roll # 42  -  12/21/2026  09:05:07"));

        // A record without its key (made before any sheet was opened, by an older writer) reads
        // as the key of zeros, every later value in its place.
        QString unkeyed = rollCodeRecord(42, kRollTime, ann());
        // Five digits of roll number, 14 of date and time and 90 of traits come first, which puts
        // the 14 digits of the key at 109. With them gone, the score digits stand where the key
        // was and must not be taken for it.
        unkeyed.remove(109, 14);
        const MonitorState u = readMonitorState(unkeyed);
        QCOMPARE(u.key, QStringLiteral("00000000000000"));
        QCOMPARE(u.total, 300);
        QCOMPARE(u.health, 2);

        // A short record gives empty texts and zeros past its end, never a read past it.
        const MonitorState cut = readMonitorState(u"0000720261221");
        // The text holds 00007 and the date 20261221, then stops before the time.
        QCOMPARE(cut.rollNumber, 7);
        QVERIFY(cut.key.isEmpty());
        QCOMPARE(cut.health, 0);
        // The header is still built from its parts: without the six digits of the time, just the
        // two colons between them are left.
        QCOMPARE(cut.logHeader, QStringLiteral("  Roll # 7  -  12/21/2026  ::"));
    }

    // The health here is the record's value, one above healthIndex. Colours have red in the lowest
    // byte, so 0x0000FF is red and 0x00FFFF is yellow.
    void healthLooks_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 0x00FF00 << " OK";
        QTest::newRow("1") << 1 << 0x00FF00 << " Bruised";
        QTest::newRow("2") << 2 << 0x00FFFF << " Hurt";
        QTest::newRow("4") << 4 << 0x00FFFF << " Wounded";
        QTest::newRow("5") << 5 << 0x0000FF << " Mauled";
        QTest::newRow("6") << 6 << 0x0000FF << " Crippled";
        // Values on either side of the range share one look, and its text has no leading blank,
        // unlike the others.
        QTest::newRow("7") << 7 << 0xFFFFFF << "Incapacitated";
        QTest::newRow("-1") << -1 << 0xFFFFFF << "Incapacitated";
    }
    void healthLooks()
    {
        QFETCH(int, health);
        const HealthLook look = healthLook(health);
        QFETCH(int, color);
        QCOMPARE(look.color, qint32(color));
        QFETCH(QString, text);
        QCOMPARE(QString(look.text), text);
    }

    // The ratio is total divided by benchmark, and the rows sit on both sides of the colour
    // limits: 176 / 220 is exactly 0.8 and still pink, 177 is green; 264 / 220 is exactly 1.2 and
    // still yellow, 265 is red.
    void scoreOfARow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("ageText");
        QTest::addColumn<int>("color");
        QTest::addColumn<float>("ratio");
        QTest::newRow("pink at 0.8") << "001000022000176" << true << " 100 (Ancilla)" << 0xFFC0FF << 0.8f;
        QTest::newRow("green") << "001000022000177" << true << " 100 (Ancilla)" << 0x00FF00 << 177.f / 220;
        QTest::newRow("yellow at 1.2") << "000150022000264" << true << " 15 (Child)" << 0x00FFFF << 1.2f;
        QTest::newRow("red") << "000150022000265" << true << " 15 (Child)" << 0x0000FF << 265.f / 220;
        QTest::newRow("Child II, name trimmed") << "000250023000230" << true << " 25 (Child II)" << 0x00FF00 << 1.f;
        // A score can be kept and have a ratio while it has neither level text nor colour, so a
        // caller must not take colour 0 as a sign that nothing was read.
        QTest::newRow("aged 14: no level") << "000140022000100" << true << "" << 0 << 100.f / 220;
        // A benchmark of 0 has no ratio to divide out. The score is marked as not kept, and the
        // row's earlier values then stay, as scoreLeftAsItWas() checks.
        QTest::newRow("benchmark 0") << "001000000000100" << false << "" << 0 << 0.f;
        QTest::newRow("empty") << "" << false << "" << 0 << 0.f;
    }
    void scoreOfARow()
    {
        QFETCH(QString, text);
        const OpponentScore s = opponentScore(text);
        QFETCH(bool, kept);
        QCOMPARE(s.kept, kept);
        QFETCH(QString, ageText);
        QCOMPARE(s.ageText, ageText);
        QFETCH(int, color);
        QCOMPARE(s.color, qint32(color));
        QFETCH(float, ratio);
        // QCOMPARE compares floats with a small tolerance, so the last bit of the division does
        // not matter here; the colour has no such slack at the limits.
        QCOMPARE(s.ratio, ratio);
    }

    void firstCodeAddsARowAndLogsIt()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        Errors errors;
        // The code stands in the middle of other text, as in a pasted message; reading starts at
        // its marker and ends at its XX.
        const QString text = QStringLiteral("posted: ") + code(3, ann()) + QStringLiteral(" trailing");
        const DropRollsResult r = dropRollCodes(grid, rows, text, dir.path(), errors.report());
        QCOMPARE(r.codes, 1);
        QCOMPARE(r.lastRow, 1);
        QVERIFY(r.logged);
        QVERIFY(errors.numbers.isEmpty());
        // The character takes over the blank row 1 and a new blank row follows it, so two rows
        // become three.
        QCOMPARE(grid.rows(), 3);
        const QString latest
            = QStringLiteral("  Roll # 3  -  12/21/2026  09:05:07\r\n") + kResult + QStringLiteral("\r\n");
        // Texts in column order, blanks at their ends included. The loop below reads one for each
        // column up to kMonitorCols, so a new column needs its text here as well. The columns that
        // carry a colour have an empty text.
        const QStringList expected = { "3   ", "Ann, 12th Gen  Brujah", " 120 (Ancilla)", "", "300", "4", "12 ", "",
            " Hurt", "2", "20261221090000", "001200032000300", latest, "", "" };
        for (int c = 0; c < kMonitorCols; ++c)
            QCOMPARE(grid.text(1, c), expected[c]);
        QCOMPARE(grid.backColor(1, kColScoreBand), 0x00FF00);
        QCOMPARE(grid.backColor(1, kColHealthColor), 0x00FFFF);
        // The new last row must start without text or colour, or the next character would take
        // over what was left in it.
        for (int c = 0; c < kMonitorCols; ++c) {
            QVERIFY(grid.text(2, c).isEmpty());
            QCOMPARE(grid.backColor(2, c), 0);
        }
        const MonitorRowValues &v = rows.value(1);
        QCOMPARE(v.RowKey, QStringLiteral("20261221090000"));
        QCOMPARE(v.RowRollNo, 3);
        // The traits are the 90 digits behind the roll number and the time, 5 + 14 = 19 characters
        // into the record.
        QCOMPARE(v.RowTraits, rollCodeRecord(3, kRollTime, ann()).mid(19, 90));
        QCOMPARE(v.RowScore, (std::array<qint32, 3> { 120, 320, 300 }));
        QCOMPARE(v.RowRatio, 300.f / 320);
        // The log's number is the row, not the roll: roll 3 goes to RADO1.rol. The entry is the
        // character's text, the latest roll without its two leading blanks, and one more CR LF,
        // which makes two empty lines at the end.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("RADO1.rol"))),
            QByteArray("Ann, 12th Gen  Brujah\r\nRoll # 3  -  12/21/2026  09:05:07\r\nDexterity2 Diff 6: 7.2\r\n"
                       " = 1 Success\r\n\r\n\r\n"));
    }

    void aCharacterSeenAgainUpdatesItsRow()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        dropRollCodes(grid, rows, code(1, ann()), dir.path(), {});
        RollCodeInput later = ann();
        later.wpLeft = 2;
        later.bpLeft = 9;
        later.healthIndex = 4; // Mauled
        // The key is the same, so the row is found again and overwritten rather than a second one
        // added; the grid stays at three rows.
        dropRollCodes(grid, rows, code(2, later, QStringLiteral("Second\r\n"), kRollTime.addSecs(60)), dir.path(), {});
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.text(1, kColRollNo), QStringLiteral("2   "));
        QCOMPARE(grid.text(1, kColWP), QStringLiteral("2"));
        QCOMPARE(grid.text(1, kColBP), QStringLiteral("9 "));
        QCOMPARE(grid.text(1, kColHealth), QStringLiteral(" Mauled"));
        QCOMPARE(grid.backColor(1, kColHealthColor), 0x0000FF);
        // The column holds just the newest roll, while the log file goes on growing.
        QCOMPARE(grid.text(1, kColLatestRoll), QStringLiteral("  Roll # 2  -  12/21/2026  09:06:07\r\nSecond\r\n\r\n"));
        QCOMPARE(rows.value(1).RowRollNo, 2);
        // Both rolls are in the log, oldest first.
        const QByteArray log = fileBytes(dir.filePath(QStringLiteral("RADO1.rol")));
        QVERIFY(log.indexOf("Roll # 1  -") >= 0);
        QVERIFY(log.indexOf("Roll # 1  -") < log.indexOf("Roll # 2  -"));

        // The same name under another key (the sheet opened at another moment) is another row.
        RollCodeInput reopened = ann();
        reopened.charKey = QStringLiteral("20261222090000");
        // Rows are matched by key alone. A match by name would write roll 3 over row 1, which must
        // still show roll 2.
        dropRollCodes(grid, rows, code(3, reopened), dir.path(), {});
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.text(2, kColCharacter), grid.text(1, kColCharacter));
        QCOMPARE(grid.text(2, kColKey), QStringLiteral("20261222090000"));
        QCOMPARE(grid.text(1, kColRollNo), QStringLiteral("2   "));
    }

    // The row of a key follows the rows: after a removal moved them up, and after the grid was laid
    // out again while the per-row values stayed.
    void aCharacterIsFoundWhereItsRowNowIs()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        RollCodeInput cy = ann();
        cy.name = QStringLiteral("Cy");
        cy.charKey = QStringLiteral("20261221110000");
        // One text with three codes puts Ann in row 1, Bob in row 2 and Cy in row 3.
        dropRollCodes(grid, rows, code(1, ann()) + code(2, bob()) + code(3, cy), dir.path(), {});
        QCOMPARE(grid.rows(), 5);

        removeMonitorRow(grid, rows, 1, dir.path());
        // Bob is now in row 1 and Cy in row 2. Row numbers remembered from before the removal
        // would send Bob's roll to Cy's row and Cy's to the blank one. Ann's key is gone, so she
        // comes back as a new row 3.
        dropRollCodes(grid, rows, code(4, cy) + code(5, bob()) + code(6, ann()), dir.path(), {});
        QCOMPARE(grid.rows(), 5);
        QCOMPARE(grid.text(1, kColKey), bob().charKey);
        QCOMPARE(grid.text(1, kColRollNo), QStringLiteral("5   "));
        QCOMPARE(grid.text(2, kColKey), cy.charKey);
        QCOMPARE(grid.text(2, kColRollNo), QStringLiteral("4   "));
        QCOMPARE(grid.text(3, kColKey), ann().charKey);
        QCOMPARE(rows.value(3).RowKey, ann().charKey);

        // The new grid has no characters, but rows still lists Bob, Cy and Ann. Cy must go to row
        // 1 of this grid, not to row 2 where the kept values have him.
        PlainGrid laidOutAgain;
        dropRollCodes(laidOutAgain, rows, code(7, cy), dir.path(), {});
        QCOMPARE(laidOutAgain.rows(), 3);
        QCOMPARE(laidOutAgain.text(1, kColKey), cy.charKey);
        // Bob is new to this grid and gets row 2; Cy, dropped just before, is found in row 1 and
        // updated there.
        dropRollCodes(laidOutAgain, rows, code(8, bob()) + code(9, cy), dir.path(), {});
        QCOMPARE(laidOutAgain.rows(), 4);
        QCOMPARE(laidOutAgain.text(1, kColRollNo), QStringLiteral("9   "));
        QCOMPARE(laidOutAgain.text(2, kColKey), bob().charKey);
    }

    void aRollLoggedAlreadyIsNotLoggedTwice()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        const QString once = code(5, ann());
        QVERIFY(dropRollCodes(grid, rows, once, dir.path(), {}).logged);
        const QByteArray logged = fileBytes(dir.filePath(QStringLiteral("RADO1.rol")));
        // The code still counts as read and fills the row again; what stops the second entry is
        // that the log already holds this roll's header.
        const DropRollsResult again = dropRollCodes(grid, rows, once, dir.path(), {});
        QCOMPARE(again.codes, 1);
        QVERIFY(!again.logged);
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("RADO1.rol"))), logged);
    }

    void severalCodesInOneText()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        const QString text = code(1, ann()) + QStringLiteral("between ") + code(2, bob(), QStringLiteral("Bob's\r\n"));
        const DropRollsResult r = dropRollCodes(grid, rows, text, dir.path(), {});
        // Each code gets its own row in the order of the text, and lastRow is the row of the last
        // one, the one whose log is written.
        QCOMPARE(r.codes, 2);
        QCOMPARE(r.lastRow, 2);
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.text(1, kColCharacter), QStringLiteral("Ann, 12th Gen  Brujah"));
        QCOMPARE(grid.text(2, kColCharacter), QStringLiteral("Bob, 12th Gen  Brujah"));
        // A healthIndex of -1 becomes health 0, and 400 / 275 is about 1.45, above 1.2 and so red.
        QCOMPARE(grid.text(2, kColHealth), QStringLiteral(" OK"));
        QCOMPARE(grid.backColor(2, kColScoreBand), 0x0000FF);
        QCOMPARE(grid.text(2, kColAgeLevel), QStringLiteral(" 40 (Neonate)"));
        // Only the text's last roll is logged.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("RADO1.rol"))));
        QVERIFY(
            fileBytes(dir.filePath(QStringLiteral("RADO2.rol"))).startsWith("Bob, 12th Gen  Brujah\r\nRoll # 2  -"));

        // One character twice in a text ends with its last code's values.
        RollCodeInput later = ann();
        later.wpLeft = 1;
        dropRollCodes(grid, rows, code(7, ann()) + code(8, later), dir.path(), {});
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.text(1, kColRollNo), QStringLiteral("8   "));
        QCOMPARE(grid.text(1, kColWP), QStringLiteral("1"));
    }

    void textsThatReadBackWhole()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        RollCodeInput in = ann();
        in.name = QStringLiteral("Zoë Ça|ira");
        in.clan = QStringLiteral("Toreador");
        // These letters lie outside ASCII but within Latin-1, so each is expected to survive the
        // way through the code's hex digits.
        dropRollCodes(grid, rows, code(1, in, QStringLiteral("Über ½\r\n")), dir.path(), {});
        // The vertical bar comes back as a line break.
        QCOMPARE(grid.text(1, kColCharacter), QStringLiteral("Zoë Ça\r\nira, 12th Gen  Toreador"));
        QVERIFY(grid.text(1, kColLatestRoll).endsWith(QStringLiteral("\r\nÜber ½\r\n\r\n")));
    }

    void codesThatChangeLittleOrNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("codes");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<QList<int>>("errors");
        const QString whole = code(1, ann());
        // The index of the first result digit: the search starts behind the marker's 5 characters
        // and the record's 146 characters of two digits each, at 297, finds the "00" that ends the
        // record and steps over it.
        const qsizetype afterRecord = whole.indexOf(QStringLiteral("00"), 5 + 2 * 146) + 2;
        // The marker is matched with its letter case, so "r-ado" starts no code.
        QTest::newRow("no code") << "nothing to read, not even r-ado" << 0 << 2 << QList<int>();
        QTest::newRow("empty") << "" << 0 << 2 << QList<int>();
        QTest::newRow("marker only") << "R-ADO" << 0 << 2 << QList<int>();
        QTest::newRow("no state record") << "R-ADO4142XX" << 0 << 2 << QList<int>();
        // 200 characters end inside the record, which needs 297 with its marker. A part of a
        // record changes nothing, not even the number of rows.
        QTest::newRow("record cut short") << whole.left(200) << 0 << 2 << QList<int>();
        // The record is whole and three pairs follow it. That is enough to count the code and fill
        // a row, even without its end; the next row, with half a pair at the end, comes out the
        // same.
        QTest::newRow("cut after the record") << whole.left(afterRecord + 6) << 1 << 3 << QList<int>();
        QTest::newRow("odd length") << whole.left(afterRecord + 3) << 1 << 3 << QList<int>();
        // Two pairs are spoiled, but one message is expected for the code. QString(whole) makes a
        // copy, since replace() changes the string it is called on.
        QTest::newRow("bad pairs, one message") << QString(whole).replace(afterRecord, 4, QStringLiteral("ZZ?!")) << 1
                                                << 3 << QList<int> { kErrTypeMismatch };
    }
    void codesThatChangeLittleOrNothing()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, errors);
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        Errors reported;
        const DropRollsResult r = dropRollCodes(grid, rows, text, dir.path(), reported.report());
        QFETCH(int, codes);
        QCOMPARE(r.codes, codes);
        QFETCH(int, rowsAfter);
        QCOMPARE(grid.rows(), rowsAfter);
        QCOMPARE(reported.numbers, errors);
        for (const QString &d : reported.descriptions)
            QCOMPARE(d, QStringLiteral("Type mismatch"));
        for (int c = 0; c < kMonitorCols; ++c)
            QVERIFY(grid.text(0, c).isEmpty()); // the header row is never written
        // The bad-pairs row has its XX and counts as a code, so nothing is asserted about its log;
        // in the other rows no code is finished and the folder must stay empty.
        if (!text.contains(QStringLiteral("XX")) || r.codes == 0)
            QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty()); // nothing logged
    }

    void aCodeCutShortKeepsItsRecordButIsNotLogged()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        dropRollCodes(grid, rows, code(1, ann()), dir.path(), {});
        const QByteArray logged = fileBytes(dir.filePath(QStringLiteral("RADO1.rol")));
        RollCodeInput later = ann();
        later.wpLeft = 0;
        QString cut = code(2, later, QStringLiteral("A roll never finished\r\n"));
        cut.chop(10); // the result's end, "00XX" and CR LF
        const DropRollsResult r = dropRollCodes(grid, rows, cut + code(3, bob()), dir.path(), {});
        QCOMPARE(r.codes, 1); // the scan ends with the cut code: Bob is not read
        QCOMPARE(grid.rows(), 3);
        // The record at the front of the cut code is whole, so its values go in: roll 2 and
        // willpower 0 replace 1 and 4, while the name stays.
        QCOMPARE(grid.text(1, kColRollNo), QStringLiteral("2   "));
        QCOMPARE(grid.text(1, kColWP), QStringLiteral("0"));
        QCOMPARE(grid.text(1, kColCharacter), QStringLiteral("Ann, 12th Gen  Brujah"));
        // The latest roll is still the first one, and the log gets no entry mixing the two.
        QVERIFY(grid.text(1, kColLatestRoll).startsWith(QStringLiteral("  Roll # 1  -")));
        QVERIFY(!r.logged);
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("RADO1.rol"))), logged);
    }

    void scoreLeftAsItWas()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        dropRollCodes(grid, rows, code(1, ann()), dir.path(), {});
        // No level found when the roll was made: a benchmark of 0 changes neither text nor colour.
        RollCodeInput noBench = ann();
        noBench.benchPoints = 0;
        noBench.totalPoints = 999;
        dropRollCodes(grid, rows, code(2, noBench), dir.path(), {});
        QCOMPARE(grid.text(1, kColAgeLevel), QStringLiteral(" 120 (Ancilla)"));
        QCOMPARE(grid.backColor(1, kColScoreBand), 0x00FF00);
        // The points column follows the new code, but RowScore keeps its old three numbers, so the
        // 300 still belongs to the level and colour shown.
        QCOMPARE(grid.text(1, kColScore), QStringLiteral("999"));
        QCOMPARE(rows.value(1).RowScore[2], 300);

        // A character aged 14 shows its points but no level and no colour.
        RollCodeInput child = bob();
        child.charAge = 14;
        child.benchPoints = 220;
        dropRollCodes(grid, rows, code(3, child), dir.path(), {});
        // 400 / 220 would be red, but without a level the row gets no colour. The three numbers
        // are stored all the same, unlike with a benchmark of 0.
        QCOMPARE(grid.text(2, kColAgeLevel), QString());
        QCOMPARE(grid.backColor(2, kColScoreBand), 0);
        QCOMPARE(grid.text(2, kColScore), QStringLiteral("400"));
        QCOMPARE(grid.text(2, kColWP), QStringLiteral("4"));
        QCOMPARE(grid.text(2, kColBP), QStringLiteral("12 "));
        QCOMPARE(rows.value(2).RowScore, (std::array<qint32, 3> { 14, 220, 400 }));
    }

    void rowsPastSixtyKeepTheirValues()
    {
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        QString text;
        for (int i = 0; i < 64; ++i) {
            RollCodeInput in = ann();
            // Two digits with a leading zero keep each key at 14 characters and make 64 different
            // ones, from ...00 to ...63.
            in.charKey = QStringLiteral("202612210900%1").arg(i, 2, 10, QLatin1Char('0'));
            text += code(qint16(i + 1), in);
        }
        Errors errors;
        const DropRollsResult r = dropRollCodes(grid, rows, text, dir.path(), errors.report());
        QCOMPARE(r.codes, 64);
        // 64 characters, the header and the blank row. Roll i + 1 lands in row i + 1, so row 64
        // must hold roll 64, with traits, level and colour as in the first row.
        QCOMPARE(grid.rows(), 66);
        QVERIFY(errors.numbers.isEmpty());
        QCOMPARE(rows.value(64).RowRollNo, 64);
        QCOMPARE(rows.value(64).RowTraits.size(), 90);
        QCOMPARE(grid.text(64, kColAgeLevel), QStringLiteral(" 120 (Ancilla)"));
        QCOMPARE(grid.backColor(64, kColScoreBand), 0x00FF00);
    }

    void aLogThatCannotBeWrittenIsReported_data() { test::addNoFileRows({ "folder", "fifo", "device" }); }
    void aLogThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        Errors errors;
        // The log's place is taken by what is no file: it can be neither read nor appended to, and a
        // named pipe is not waited on.
        QVERIFY(!test::putNoFile(dir.filePath(QStringLiteral("RADO1.rol")), kind).isEmpty());
        DropRollsResult r = dropRollCodes(grid, rows, code(1, ann()), dir.path(), errors.report());
        QCOMPARE(r.codes, 1);
        QVERIFY(!r.logged);
        // The log is both looked into and written to for a roll, yet a failure is reported once.
        QCOMPARE(errors.numbers, QList<int> { kErrFileAccess });
        QCOMPARE(errors.descriptions, QStringList { QStringLiteral("Path/File access error") });
        QCOMPARE(grid.text(1, kColRollNo), QStringLiteral("1   ")); // the row is filled all the same

        errors.numbers.clear();
        // Here the whole folder is missing, so no log can be made in it. Bob's row is added before
        // that matters, which gives four rows.
        r = dropRollCodes(grid, rows, code(1, bob()), dir.filePath(QStringLiteral("missing")), errors.report());
        QCOMPARE(errors.numbers, QList<int> { kErrFileAccess });
        QCOMPARE(grid.rows(), 4);
    }

    void logFiles()
    {
        QCOMPARE(rollLogName(12), QStringLiteral("RADO12.rol"));
        QCOMPARE(rollLogPath(QStringLiteral("/a/b"), 3), QStringLiteral("/a/b/RADO3.rol"));
        QCOMPARE(rollLogPath(QStringLiteral("/a/b/"), 3), QStringLiteral("/a/b/RADO3.rol"));
        // The entry drops the two blanks before "Roll" and adds a CR LF, so that an empty line
        // parts it from the next one.
        QCOMPARE(rollLogEntry(u"Ann", u"  Roll # 1  -  x\r\nres\r\n"),
            QStringLiteral("Ann\r\nRoll # 1  -  x\r\nres\r\n\r\n"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RADO1.rol"));
        // A log that does not exist is Missing, kept apart from Lacks, where the file was read and
        // the header is not in it.
        QCOMPARE(rollLogHolds(path, u"  Roll # 1"), RollLogCheck::Missing);
        QVERIFY(!readRollLog(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written as raw bytes, with each kind of line end and none after the last line; 0xEB is
        // the Latin-1 byte for ë.
        f.write("Ann\r\nRoll # 1  -  12/21/2026  09:05:07\nlone\rcr\r\nZo\xEB");
        f.close();
        // The header is passed with its two leading blanks although the log has it without them,
        // so they have to be left out of the search. Roll 11 must not be found in the line of roll
        // 1.
        QCOMPARE(rollLogHolds(path, u"  Roll # 1  -  12/21/2026  09:05:07"), RollLogCheck::Holds);
        QCOMPARE(rollLogHolds(path, u"  Roll # 11  -  12/21/2026  09:05:07"), RollLogCheck::Lacks);
        // CR LF, a lone LF and a lone CR each come back as CR LF, and the open last line gets one
        // too.
        QCOMPARE(
            *readRollLog(path), QStringLiteral("Ann\r\nRoll # 1  -  12/21/2026  09:05:07\r\nlone\r\ncr\r\nZoë\r\n"));

        const QString other = dir.filePath(QStringLiteral("RADO2.rol"));
        QVERIFY(moveRollLog(path, other));
        QVERIFY(!QFile::exists(path));
        // With no source file the move succeeds and leaves the target alone; removing a log that
        // is gone succeeds as well. A row without a log is thus no error.
        QVERIFY(moveRollLog(path, other)); // nothing to move
        QVERIFY(QFile::exists(other));
        QVERIFY(removeRollLog(other));
        QVERIFY(removeRollLog(other));
        QVERIFY(!QFile::exists(other));
    }

    // Ann, Bob and Cy fill rows 1 to 3 and row 4 is blank. A removal moves the rows below it up by
    // one, and their logs must be renamed along with them, so names and logs show the same order.
    void removingARow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<QStringList>("logsAfter"); // the first line of RADO1.rol, RADO2.rol ...
        QTest::newRow("first of three") << 1 << QStringList { "Bob", "Cy" } << QStringList { "Bob", "Cy" };
        QTest::newRow("middle") << 2 << QStringList { "Ann", "Cy" } << QStringList { "Ann", "Cy" };
        QTest::newRow("last character") << 3 << QStringList { "Ann", "Bob" } << QStringList { "Ann", "Bob" };
        QTest::newRow("the blank row") << 4 << QStringList { "Ann", "Bob", "Cy" } << QStringList { "Ann", "Bob", "Cy" };
    }
    void removingARow()
    {
        QFETCH(int, row);
        QFETCH(QStringList, namesAfter);
        QFETCH(QStringList, logsAfter);
        QTemporaryDir dir;
        PlainGrid grid;
        MonitorRows rows;
        RollCodeInput in[3] = { ann(), bob(), ann() };
        in[0].name = QStringLiteral("Ann");
        in[2].name = QStringLiteral("Cy");
        in[2].charKey = QStringLiteral("20261221110000");
        in[2].healthIndex = 5; // Crippled
        // One call for each character, because a text gets just its last roll logged; a single
        // text would leave only Cy's log.
        for (int i = 0; i < 3; ++i)
            dropRollCodes(grid, rows, code(qint16(i + 1), in[i]), dir.path(), {});
        // A stale log of the blank row's number, left by an earlier run.
        QFile stale(dir.filePath(QStringLiteral("RADO4.rol")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QCOMPARE(grid.rows(), 5);

        removeMonitorRow(grid, rows, row, dir.path());

        // Header and blank row come on top of the names. Removing row 4 leaves five rows, so a
        // blank last row is there afterwards too.
        QCOMPARE(grid.rows(), 2 + int(namesAfter.size()));
        for (int i = 0; i < namesAfter.size(); ++i) {
            const int r = i + 1;
            QVERIFY(grid.text(r, kColCharacter).startsWith(namesAfter[i] + QStringLiteral(", ")));
            // The character's place in in[], found by name. It leads to the key, roll number and
            // health it was dropped with, whatever row it is in now.
            const int from = namesAfter[i] == QStringLiteral("Ann") ? 0
                : namesAfter[i] == QStringLiteral("Bob")            ? 1
                                                                    : 2;
            QCOMPARE(grid.text(r, kColKey), in[from].charKey);
            QCOMPARE(rows.value(r).RowKey, in[from].charKey);
            QCOMPARE(rows.value(r).RowRollNo, from + 1);
            QCOMPARE(grid.backColor(r, kColHealthColor), healthLook(in[from].healthIndex + 1).color);
            // Colour and ratio are worked out again from the score text in the same row; a
            // mismatch would mean that text, colours and stored values did not move together.
            QCOMPARE(grid.backColor(r, kColScoreBand), opponentScore(grid.text(r, kColScoreText)).color);
            QCOMPARE(rows.value(r).RowRatio, opponentScore(grid.text(r, kColScoreText)).ratio);
            QVERIFY(fileBytes(rollLogPath(dir.path(), r)).startsWith(logsAfter.at(i).toLatin1()));
        }
        const int blank = grid.rows() - 1;
        for (int c = 0; c < kMonitorCols; ++c) {
            QVERIFY(grid.text(blank, c).isEmpty());
            QCOMPARE(grid.backColor(blank, c), 0);
        }
        QVERIFY(rows.value(blank).RowKey.isEmpty());
        // The blank row's stale log moves up with it; a "Clear" beside the blank row deletes it.
        if (row == 4) {
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("RADO4.rol"))));
        } else {
            // The blank row is now 3, and RADO4.rol has become RADO3.rol. Its existence is checked
            // first, because fileBytes() gives an empty result for a missing file too.
            QVERIFY(QFile::exists(rollLogPath(dir.path(), blank)));
            QVERIFY(fileBytes(rollLogPath(dir.path(), blank)).isEmpty());
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("RADO4.rol"))));
        }
    }
};

QTEST_GUILESS_MAIN(tst_MonitorRows)
#include "tst_monitorrows.moc"
