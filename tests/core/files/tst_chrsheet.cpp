/*
 * Exercises the reading and writing of character sheet files against a stored golden file and an
 * equivalent sheet built in code. Helpers take the golden bytes apart into lines, alter them and
 * join them again, so a test can feed the reader a file that differs from a good one in a known
 * place. Sheets travel from writer to reader and are then compared field by field, after an
 * adjustment for the blanks that reading adds. Further tests cover damaged input, file access and
 * window captions. The line numbers in the tests count from 1 and depend on the golden file's
 * layout, so the file, the built sheet and those numbers must change together.
 */
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "core/files/ChrSheet.h"
#include "core/files/FileIo.h"
#include "core/sheet/Traits.h"

using namespace vantry;

namespace {

// Reads the file afresh on each call, so a caller may alter the returned bytes without touching
// another test's input.
QByteArray goldenBytes()
{
    // VANTRY_TEST_DATA must expand to a string literal, because the compiler joins it with the
    // file name that follows.
    QFile f(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"));
    // Nearly every test depends on these bytes, so a missing file ends the whole run through
    // qFatal instead of failing one test.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden.chr missing");
    return f.readAll();
}

// The sheet on screen that the golden file holds.
ChrSheet goldenSheet()
{
    // Slots that are not assigned below keep the values of a default sheet. Any value changed here
    // must be changed in golden.chr too, since the writer's output is compared with it byte for
    // byte.
    ChrSheet s;
    s.TxtC = { "anne marie", "Brujah", "13", "Survivor", "Bravo", "Ex-\"cop\"", "Humanity", "120", "25" };
    s.TxtA = { "Pool", "", "", "", "", "Tarot" };
    s.Txt = { "3", "2", "3", "2", "1", "2", "3", "2", "2", "1", "2", "3", "2", "", "1", "", "1", "2", "1", "", "", "1",
        "", "2", "1", "", "", "2", "", "", "", "", "1", "", "", "", "2", "", "", "2", "", "", "", "", "1" };
    s.TxtS[0] = "Celerity";
    s.TxtS1[0] = "2";
    s.TxtS[1] = "Potence";
    s.TxtS1[1] = "1";
    s.TxtS[2] = "Thaumaturgy";
    s.TxtS1[2] = "3";
    s.TxtV = { "3", "4", "2", "5", "6", "10", "1" };
    s.Txtm[0] = "Resources";
    s.TxtB[0] = "3";
    s.Txtm[1] = "Contacts";
    s.TxtB[1] = "2";
    s.TxtMF[0] = "Acute Sense (1)";
    s.TxtMF[1] = "Dark Secret (-1)";
    // The accented letter puts a character outside ASCII into the golden file, so the encoding is
    // part of the byte comparison.
    s.TxtHst = QString::fromUtf8("Line one\r\nLine two\r\nCaf\u00e9");
    s.cmbW = QStringList { " Pistols:  Glock 17", " Rifles:  M16" };
    s.cmbM = QStringList { " Blades:  Knife" };
    s.Specialties[11] = "Boxing";
    s.Specialties[23] = "Pistols";
    s.HtmlPost[1] = "Verdana";
    s.HtmlPost[4] = "First\r\nSecond";
    s.HtmlPost[5] = "X";
    s.thaumLevels[0] = "3";
    s.thaumLevels[2] = "1";
    s.necroLevels[1] = "2";
    // The index counts from 0, so 1 chooses the second and last item of cmbW. A sheet edited down
    // to fewer items must lower it as well, or the reader rejects the saved file.
    s.FirearmIndex = 1;
    s.MeleeIndex = 0;
    s.picturePath = "/home/anne/pic.jpg";
    return s;
}

// What the reader gives back for a sheet that was written: the six demographic values carry one
// blank in front of them.
ChrSheet asRead(ChrSheet s)
{
    // Works on a copy, as the sheet is passed by value. "Brujah" becomes " Brujah", while an empty
    // value stays empty and gets no blank. Entries from index 6 on, such as the path name, come
    // back without one.
    for (int i = 0; i < 6; ++i) {
        if (!s.TxtC[size_t(i)].isEmpty())
            s.TxtC[size_t(i)].prepend(u' ');
    }
    return s;
}

// Gives the golden file as a list in which line n stands at index n - 1. Only the "\n" is taken
// off, so a replacement line has to bring its own "\r".
QList<QByteArray> goldenLines()
{
    QList<QByteArray> lines = goldenBytes().split('\n');
    // The file ends with a line end, so split returns one empty piece after it. Left in, that
    // piece would count as an additional line.
    lines.removeLast(); // after the last line end
    return lines; // each still ends with "\r"
}

// Reverses goldenLines: each line gets its "\n" back, the last one included. An empty list gives
// an empty file.
QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + '\n';
    return out;
}

// Replaces one line of the golden file, counted from 1, and adds the quotes and the "\r" around
// the given content. Tests that need a line without proper quotes change the list themselves.
QByteArray withLine(int lineNo, const QByteArray &content)
{
    QList<QByteArray> lines = goldenLines();
    lines[lineNo - 1] = '"' + content + "\"\r";
    return joinLines(lines);
}

QByteArray withKeyed(const QList<QByteArray> &keyed)
{
    // The first 96 lines are the part read by position; the keyed lines start at 97. Cutting there
    // removes all golden keyed lines, so values that only they carry start out empty and each test
    // sees just its own keys.
    QList<QByteArray> lines = goldenLines().mid(0, 96);
    for (const QByteArray &k : keyed)
        lines.append('"' + k + "\"\r");
    return joinLines(lines);
}

// A failing QCOMPARE returns from this helper only. The test is marked as failed, but the calling
// function goes on with its next statement.
void compareSheets(const ChrSheet &actual, const ChrSheet &expected)
{
    // Field by field first, so a failure names the field.
    for (size_t i = 0; i < expected.TxtC.size(); ++i)
        QCOMPARE(actual.TxtC[i], expected.TxtC[i]);
    for (size_t i = 0; i < expected.Txt.size(); ++i)
        QCOMPARE(actual.Txt[i], expected.Txt[i]);
    // Names and ratings share a row number, so both are compared before the next row.
    for (size_t i = 0; i < 13; ++i) {
        QCOMPARE(actual.TxtS[i], expected.TxtS[i]);
        QCOMPARE(actual.TxtS1[i], expected.TxtS1[i]);
    }
    for (size_t i = 0; i < 16; ++i) {
        QCOMPARE(actual.Txtm[i], expected.Txtm[i]);
        QCOMPARE(actual.TxtB[i], expected.TxtB[i]);
        QCOMPARE(actual.TxtMF[i], expected.TxtMF[i]);
    }
    for (size_t i = 0; i < expected.TxtV.size(); ++i)
        QCOMPARE(actual.TxtV[i], expected.TxtV[i]);
    QCOMPARE(actual.TxtHst, expected.TxtHst);
    QCOMPARE(actual.cmbW, expected.cmbW);
    QCOMPARE(actual.cmbM, expected.cmbM);
    for (size_t i = 0; i < expected.Specialties.size(); ++i)
        QCOMPARE(actual.Specialties[i], expected.Specialties[i]);
    for (size_t i = 0; i < expected.HtmlPost.size(); ++i)
        QCOMPARE(actual.HtmlPost[i], expected.HtmlPost[i]);
    QCOMPARE(actual.FirearmIndex, expected.FirearmIndex);
    QCOMPARE(actual.MeleeIndex, expected.MeleeIndex);
    QCOMPARE(actual.picturePath, expected.picturePath);
    // Covers the fields that have no line of their own above, such as TxtA, thaumLevels and
    // necroLevels. A failure here alone points to one of those.
    QVERIFY(actual == expected);
}

// One row of the round-trip test. Both functions change a sheet in place: edit starts from the
// golden sheet, and expected starts from the result of edit, so it only has to state what saving
// and reading change. An empty expected function says that the edit survives intact.
struct RoundTrip
{
    const char *name;
    std::function<void(ChrSheet &)> edit; // the sheet on screen
    std::function<void(ChrSheet &)> expected; // what comes back, beyond the blanks before TxtC
};

// The table is built once and then shared. The test data carries only an index into it, which
// spares RoundTrip from being registered as a Qt meta type.
const std::vector<RoundTrip> &roundTrips()
{
    static const std::vector<RoundTrip> cases = {
        { "full sheet", [](ChrSheet &) {}, [](ChrSheet &) {} },
        { "blank sheet", [](ChrSheet &s) { s = ChrSheet(); }, [](ChrSheet &) {} },
        { "three lines of notes", [](ChrSheet &s) { s.TxtHst = "one\r\ntwo\r\nthree"; }, [](ChrSheet &) {} },
        { "notes with a typed bar", [](ChrSheet &s) { s.TxtHst = "a|b"; }, [](ChrSheet &s) { s.TxtHst = "a\r\nb"; } },
        { "notes with LF line ends", [](ChrSheet &s) { s.TxtHst = "one\ntwo\n"; },
            [](ChrSheet &s) { s.TxtHst = "one\r\ntwo\r\n"; } },
        { "values with double quotes",
            [](ChrSheet &s) {
                // Quotes inside a value are stored as they are. The reader takes off just the
                // first and last character of a line, so inner quotes, even next to the outer
                // ones, come back.
                s.TxtC[CharacterNameField] = "\"Red\" Joe";
                s.Txtm[2] = "Ally \"Bob\"";
                s.TxtB[2] = "1";
                s.TxtHst = "\"quoted\"";
            },
            [](ChrSheet &) {} },
        { "blanks around values are removed",
            [](ChrSheet &s) {
                // Six demographic values gain a blank on reading, so the sheet finally compared
                // holds " Nature" here. asRead adds that blank after the expected function has
                // run.
                s.TxtC[NatureField] = "  Nature  ";
                s.Txt[trait::Strength] = " 4 ";
                s.TxtC[PathNameField] = " Path ";
                // It is the saving that removes these blanks: a keyed specialty line that contains
                // blanks is read with them, as the keyedLines rows show.
                s.Specialties[5] = "  Stunning ";
            },
            [](ChrSheet &s) {
                s.TxtC[NatureField] = "Nature";
                s.Txt[trait::Strength] = "4";
                s.TxtC[PathNameField] = "Path";
                s.Specialties[5] = "Stunning";
            } },
        { "weapon items keep their blanks",
            [](ChrSheet &s) {
                // Weapon items are the exception to the trimming, so blanks at both ends and
                // inside must come back unchanged.
                s.cmbW = QStringList { "  Odd:  Item  " };
                // The list now has one item, so the golden index 1 would point past its end and
                // the file would fail to open.
                s.FirearmIndex = 0;
            },
            [](ChrSheet &) {} },
        { "rows after empty rows move up",
            [](ChrSheet &s) {
                // Clears the golden rows first, so that only the rows set below can take part in
                // the moving up.
                s.TxtS = {};
                s.TxtS1 = {};
                // Rows without a name are not stored, and the reader fills rows in the order of
                // the lines. The name in row 4 is therefore the first one stored and comes back in
                // row 0, with its rating.
                s.TxtS[4] = "Auspex";
                s.TxtS1[4] = "2";
                s.TxtS1[6] = "3"; // a rating without a name is lost
                s.Txtm = {};
                s.TxtB = {};
                s.TxtMF = {};
                s.Txtm[9] = "Herd";
                s.TxtB[9] = "4";
                s.TxtB[10] = "5"; // likewise
                // Merits move up independently of backgrounds: this one goes from row 15 to row 0,
                // although a background also ends in row 0.
                s.TxtMF[15] = "Last merit";
            },
            [](ChrSheet &s) {
                s.TxtS = {};
                s.TxtS1 = {};
                s.TxtS[0] = "Auspex";
                s.TxtS1[0] = "2";
                s.Txtm = {};
                s.TxtB = {};
                s.TxtMF = {};
                s.Txtm[0] = "Herd";
                s.TxtB[0] = "4";
                s.TxtMF[0] = "Last merit";
            } },
        { "every row filled",
            [](ChrSheet &s) {
                // Fills all 13 discipline rows, the most the reader accepts. The ratings run
                // through 0 to 5, so a rating of "0" has to survive as well and must not be taken
                // for an empty one.
                for (int k = 0; k < 13; ++k) {
                    s.TxtS[size_t(k)] = QStringLiteral("Disc %1").arg(k);
                    s.TxtS1[size_t(k)] = QString::number(k % 6);
                }
                for (int k = 0; k < 16; ++k) {
                    s.Txtm[size_t(k)] = QStringLiteral("Back %1").arg(k);
                    s.TxtB[size_t(k)] = QString::number(k % 6);
                    s.TxtMF[size_t(k)] = QStringLiteral("Merit %1").arg(k);
                }
                // Slot 44 is the last one that is saved, so the loop stops there. The case after
                // this one covers a slot beyond it.
                for (int i = 0; i <= 44; ++i)
                    s.Specialties[size_t(i)] = QStringLiteral("Spec %1").arg(i);
                for (int i = 0; i < 8; ++i)
                    s.HtmlPost[size_t(i)] = QStringLiteral("H%1").arg(i);
                s.thaumLevels = { "1", "2", "3", "4", "5" };
                s.necroLevels = { "1", "2", "3" };
            },
            [](ChrSheet &) {} },
        { "specialty slots past 44 are not stored", [](ChrSheet &s) { s.Specialties[50] = "Never"; },
            [](ChrSheet &s) { s.Specialties[50].clear(); } },
        { "no weapon chosen",
            [](ChrSheet &s) {
                // Here -1 stands for no choice while both weapon lists still hold their items,
                // unlike the next case, where the lists are empty too.
                s.FirearmIndex = -1;
                s.MeleeIndex = -1;
            },
            [](ChrSheet &) {} },
        { "no weapons carried",
            [](ChrSheet &s) {
                s.cmbW.clear();
                s.cmbM.clear();
                // With an empty list the reader does not take over a choice, so -1 is the index
                // that can come back.
                s.FirearmIndex = -1;
                s.MeleeIndex = -1;
            },
            [](ChrSheet &) {} },
        { "HTML text over two lines", [](ChrSheet &s) { s.HtmlPost[4] = "Line\r\nNext"; }, [](ChrSheet &) {} },
        { "line breaks in a one-line value do not shift the file",
            [](ChrSheet &s) {
                // A line break written as it is would add a line and move every later value by
                // one. It is stored as a bar instead, one for "\r\n" as for a lone "\n". Only
                // texts of several lines turn the bar back into a break, so here it remains
                // visible.
                s.TxtC[ConceptField] = "Ex\r\ncop";
                s.TxtC[PathNameField] = "Path\nof Night";
            },
            [](ChrSheet &s) {
                s.TxtC[ConceptField] = "Ex|cop";
                s.TxtC[PathNameField] = "Path|of Night";
            } },
        { "characters beyond the code page", [](ChrSheet &s) { s.TxtC[0] = QString::fromUtf8("Zo\u00eb \u4e2d"); },
            [](ChrSheet &) {} },
        { "characters outside the basic plane at a value's ends",
            [](ChrSheet &s) {
                // In a QString each of these characters takes two UTF-16 units. Placed at both
                // ends, they show whether removing blanks or quotes would cut a pair in half.
                s.TxtC[ConceptField] = QString::fromUtf8("\U0001F600 \u03A9 \U0001F600");
                s.Specialties[12] = QString::fromUtf8("\U0001F600");
                s.TxtHst = QString::fromUtf8("\U0001F600\r\n\U0001F600");
            },
            [](ChrSheet &) {} },
        { "path levels of blanks",
            [](ChrSheet &s) {
                // A value of blanks alone is reduced to nothing, so it compares as empty after
                // reading.
                s.thaumLevels[1] = "  ";
                s.necroLevels[2] = " ";
            },
            [](ChrSheet &s) {
                s.thaumLevels[1] = "";
                s.necroLevels[2] = "";
            } },
        { "no picture", [](ChrSheet &s) { s.picturePath.clear(); }, [](ChrSheet &) {} },
    };
    return cases;
}

} // namespace

class tst_ChrSheet : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesGoldenFile()
    {
        const QByteArray written = writeChrSheet(goldenSheet());
        const QList<QByteArray> got = written.split('\n');
        const QList<QByteArray> want = goldenBytes().split('\n');
        // Comparing line by line first gives a failure message with the line number and its
        // content. The loop stops at the shorter list, so additional or missing lines are caught
        // by the comparison of the whole after it.
        for (qsizetype i = 0; i < qMin(got.size(), want.size()); ++i)
            QVERIFY2(got[i] == want[i],
                qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(QString::fromLatin1(got[i]))));
        QCOMPARE(written, goldenBytes());
    }

    void readerReadsGoldenFile()
    {
        const ChrReadResult r = readChrSheet(goldenBytes());
        QVERIFY(r.ok);
        QCOMPARE(r.error, ChrReadError::None);
        // These are the 96 lines read by position plus the 31 keyed lines checked further down.
        QCOMPARE(r.lineCount, 127);
        // Entries count from the 3rd generation, so 13 - 3 gives 10.
        QCOMPARE(r.generationEntry, 10); // "13th"
        QVERIFY(r.hasBackgroundBlock && r.hasNotes && r.hasKeyedLines);
        QVERIFY(r.firearmChosen && r.meleeChosen && r.bloodPoolRead && r.bloodPerTurnRead);
        compareSheets(r.sheet, asRead(goldenSheet()));
        // Checks the added blank against a literal, so the test does not rest on asRead alone.
        QCOMPARE(r.sheet.TxtC[ClanField], QStringLiteral(" Brujah"));
        QCOMPARE(r.keyedLines.size(), size_t(31));
        QCOMPARE(r.keyedLines.front().key, QStringLiteral("C-"));
        QCOMPARE(r.keyedLines.front().line, 97);
        // The blank in front of the item belongs to the value, which starts directly after the
        // key.
        QCOMPARE(r.keyedLines[3].value, QStringLiteral(" Pistols:  Glock 17"));
        QCOMPARE(r.keyedLines.back().key, QStringLiteral("IM-"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < roundTrips().size(); ++i)
            QTest::newRow(roundTrips()[i].name) << int(i);
    }
    void roundTrip()
    {
        QFETCH(int, index);
        const RoundTrip &c = roundTrips()[size_t(index)];
        ChrSheet onScreen = goldenSheet();
        c.edit(onScreen);
        // The copy is taken after the edit, so the expected function sees the edited sheet and not
        // the golden one.
        ChrSheet expected = onScreen;
        c.expected(expected);
        const QByteArray saved = writeChrSheet(onScreen);
        const ChrReadResult r = readChrSheet(saved);
        QVERIFY(r.ok);
        QVERIFY(r.hasKeyedLines);
        compareSheets(r.sheet, asRead(expected));
        // The sheet opened from a save is saved again byte for byte.
        QCOMPARE(writeChrSheet(r.sheet), saved);
    }

    void lineEndsAndLineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray lf = goldenBytes();
        lf.replace("\r\n", "\n");
        QByteArray cr = goldenBytes();
        cr.replace("\r\n", "\r");
        QByteArray noFinalEnd = goldenBytes();
        // Takes off the two bytes "\r\n", which leaves the last line complete but without an end.
        noFinalEnd.chop(2);
        QTest::newRow("LF alone") << lf;
        QTest::newRow("CR alone") << cr;
        QTest::newRow("no end after the last line") << noFinalEnd;
    }
    void lineEndsAndLineRules()
    {
        QFETCH(QByteArray, bytes);
        const ChrReadResult r = readChrSheet(bytes);
        QVERIFY(r.ok);
        compareSheets(r.sheet, asRead(goldenSheet()));
    }

    // Feeds raw lines to the reader to pin down how it unwraps a value. Ordinary lines lose their
    // outer blanks, then their first and last character, whatever these are; the notes lose the
    // two characters without the trimming.
    void valueLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("content"); // the whole line, without its end
        QTest::addColumn<QString>("name"); // what TxtA(0) (line 8) or the notes (94) hold
        QTest::newRow("two characters") << 8 << QByteArray("ab") << QString();
        QTest::newRow("blanks around the quotes") << 8 << QByteArray("   \"Pool\"  ") << QStringLiteral("Pool");
        // "Pool" has no quotes, so "P" and "l" are taken off in their place and "oo" remains.
        QTest::newRow("no quotes: first and last character go") << 8 << QByteArray("Pool") << QStringLiteral("oo");
        QTest::newRow("only blanks") << 8 << QByteArray("      ") << QString();
        QTest::newRow("inner blanks kept") << 8 << QByteArray("\" Po ol \"") << QStringLiteral(" Po ol ");
        // The first character is the blank before the quote, so the blank goes and the quote
        // stays. The closing quote goes as the last character, and the bar becomes a line break.
        QTest::newRow("notes are not trimmed") << 94 << QByteArray(" \"a|b\"") << QStringLiteral("\"a\r\nb");
        QTest::newRow("notes of two characters") << 94 << QByteArray("\"\"") << QString();
    }
    void valueLines()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QList<QByteArray> lines = goldenLines();
        lines[line - 1] = content + '\r';
        const ChrReadResult r = readChrSheet(joinLines(lines));
        QVERIFY(r.ok);
        // An expected QString() matches an empty value too, since QString compares a null and an
        // empty string as equal.
        QCOMPARE(line == 94 ? r.sheet.TxtHst : r.sheet.TxtA[0], name);
    }

    // A file may stop only where a block ends: after 81 lines, after the 12 background lines at
    // 93, after 96, or anywhere among the keyed lines. The rows test each end and the counts next
    // to it.
    void lineCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stage"); // 0 fixed block only, 1 with backgrounds, 2 with notes, 3 keyed
        QTest::newRow("empty file") << 0 << false << 0;
        QTest::newRow("1 line") << 1 << false << 0;
        QTest::newRow("4 lines") << 4 << false << 0;
        QTest::newRow("80 lines") << 80 << false << 0;
        QTest::newRow("81 lines") << 81 << true << 0;
        QTest::newRow("82 lines") << 82 << false << 0;
        QTest::newRow("92 lines") << 92 << false << 0;
        QTest::newRow("93 lines") << 93 << true << 1;
        QTest::newRow("94 lines") << 94 << false << 0;
        QTest::newRow("95 lines") << 95 << false << 0;
        QTest::newRow("96 lines") << 96 << true << 2;
        QTest::newRow("97 lines") << 97 << true << 3;
    }
    void lineCounts()
    {
        QFETCH(int, count);
        QFETCH(bool, ok);
        QFETCH(int, stage);
        const ChrReadResult r = readChrSheet(joinLines(goldenLines().mid(0, count)));
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.lineCount, count);
        if (!ok) {
            QCOMPARE(r.error, ChrReadError::EndsInsideBlock);
            QCOMPARE(r.errorLine, count + 1);
            QVERIFY(r.sheet == ChrSheet()); // nothing of a failed file is handed on
            return;
        }
        QCOMPARE(r.hasBackgroundBlock, stage >= 1);
        QCOMPARE(r.hasNotes, stage >= 2);
        QCOMPARE(r.hasKeyedLines, stage >= 3);
        // This value lies in the first 81 lines, so it is expected at every accepted length.
        QCOMPARE(r.sheet.TxtV[HumanityBox], QStringLiteral("6"));
        QCOMPARE(r.sheet.TxtHst.isEmpty(), stage < 2);
        QCOMPARE(r.sheet.TxtC[PathNameField].isEmpty(), stage < 3);
    }

    void fixedRowsThenKeyedRows()
    {
        // The fixed block's rows are read, and keyed rows fill the same rows again from row 0.
        QList<QByteArray> lines = goldenLines().mid(0, 96);
        lines[59 - 1] = "\"Old disc 0\"\r";
        lines[60 - 1] = "\"Old disc 1\"\r";
        lines[82 - 1] = "\"Old back 0\"\r";
        lines[93 - 1] = "\"Old merit 5\"\r";
        ChrReadResult r = readChrSheet(joinLines(lines));
        QVERIFY(r.ok);
        QCOMPARE(r.sheet.TxtS[1], QStringLiteral("Old disc 1"));
        QCOMPARE(r.sheet.Txtm[0], QStringLiteral("Old back 0"));
        QCOMPARE(r.sheet.TxtMF[5], QStringLiteral("Old merit 5"));
        // One keyed discipline replaces row 0 only. Row 1 has no keyed line, so its value from the
        // fixed block must survive.
        lines.append("\"D1-New\"\r");
        r = readChrSheet(joinLines(lines));
        QVERIFY(r.ok);
        QCOMPARE(r.sheet.TxtS[0], QStringLiteral("New"));
        QCOMPARE(r.sheet.TxtS[1], QStringLiteral("Old disc 1"));
    }

    void generation_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("entry");
        QTest::newRow("3rd") << QByteArray("3") << true << 0;
        QTest::newRow("16th") << QByteArray("16th") << true << 13;
        // 16.5 lies halfway between 16 and 17 and goes to the even 16, entry 16 - 3 = 13. Rounding
        // up would give 17 and reject the file.
        QTest::newRow("half rounds to even") << QByteArray("16.5") << true << 13;
        QTest::newRow("below 3 stays unselected") << QByteArray("2") << true << -1;
        QTest::newRow("no number") << QByteArray("Thin blood") << true << -1;
        QTest::newRow("empty") << QByteArray("") << true << -1;
        QTest::newRow("negative") << QByteArray("-5") << true << -1;
        QTest::newRow("17 fails") << QByteArray("17") << false << -1;
        // A number far beyond the range of an int must end in the same error as 17, not wrap round
        // to a value that is accepted.
        QTest::newRow("huge fails") << QByteArray("1e300") << false << -1;
    }
    void generation()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(int, entry);
        ChrReadResult r = readChrSheet(withLine(4, value));
        QCOMPARE(r.ok, ok);
        if (!ok) {
            QCOMPARE(r.error, ChrReadError::GenerationAbove16);
            QCOMPARE(r.errorLine, 4);
            // The generation is tested right after line 4, before the rest of the file is missed.
            r = readChrSheet(joinLines(goldenLines().mid(0, 3) << '"' + value + "\"\r"));
            // With an accepted generation the same four lines would fail with EndsInsideBlock
            // instead, as the "4 lines" row of lineCounts shows. The error therefore tells which
            // test came first.
            QCOMPARE(r.error, ChrReadError::GenerationAbove16);
            return;
        }
        // A generation that cannot be selected, such as "2" or plain text, opens with entry -1,
        // and its text is still kept in the sheet.
        QCOMPARE(r.generationEntry, entry);
        QCOMPARE(
            r.sheet.TxtC[GenerationField], value.isEmpty() ? QString() : QLatin1Char(' ') + QString::fromLatin1(value));
    }

    void keyedLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("keyed");
        QTest::addColumn<int>("error"); // ChrReadError
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        using E = ChrReadError;
        // The reader accepts slots 0 to 50, although the writer stores no slot above 44.
        QTest::newRow("specialty 50") << QList<QByteArray> { "A50-Hidden" } << int(E::None) << "specialty50"
                                      << "Hidden";
        QTest::newRow("specialty 51") << QList<QByteArray> { "A51-Too far" } << int(E::SpecialtyIndex) << ""
                                      << "";
        QTest::newRow("specialty -1") << QList<QByteArray> { "A-1-Before" } << int(E::SpecialtyIndex) << ""
                                      << "";
        // Characters that are not a number count as slot 0, whereas "-1" is a number and is
        // rejected as outside the range.
        QTest::newRow("specialty without digits fills slot 0")
            << QList<QByteArray> { "Axx-Zero" } << int(E::None) << "specialty0"
            << "Zero";
        QTest::newRow("specialty value keeps its blanks")
            << QList<QByteArray> { "A07- Keen " } << int(E::None) << "specialty7"
            << " Keen ";
        QTest::newRow("keys are case-sensitive") << QList<QByteArray> { "c-Lower" } << int(E::None) << "path"
                                                 << "";
        QTest::newRow("value after key not trimmed") << QList<QByteArray> { "C- Spaced " } << int(E::None) << "path"
                                                     << " Spaced ";
        // The first three are each one past the last slot of their kind, HT7, TH4 and NC2. They
        // count as unknown keys and not as index errors, unlike a specialty number that is too
        // high.
        QTest::newRow("unknown keys ignored")
            << QList<QByteArray> { "HT8-x", "TH5-x", "NC3-x", "ZZ-x", "x" } << int(E::None) << "path"
            << "";
        QTest::newRow("last line of a key wins")
            << QList<QByteArray> { "C-First", "C-Second" } << int(E::None) << "path"
            << "Second";
        // Builds lists that just fill the rows and lists that overrun them by one. Each key counts
        // its own rows: sixteen holds 48 lines and is accepted, while 17 lines of a single key are
        // not.
        QList<QByteArray> fourteen, sixteen, seventeenB1, seventeenB2, seventeenM1;
        for (int i = 0; i < 14; ++i)
            fourteen.append("D1-d" + QByteArray::number(i));
        const QList<QByteArray> thirteen = fourteen.mid(0, 13);
        for (int i = 0; i < 17; ++i) {
            if (i < 16)
                sixteen << "B1-b"
                        << "B2-1"
                        << "M1-m";
            seventeenB1 << "B1-b";
            seventeenB2 << "B2-1";
            seventeenM1 << "M1-m";
        }
        QTest::newRow("13 disciplines") << thirteen << int(E::None) << "disc12"
                                        << "d12";
        QTest::newRow("14th discipline") << fourteen << int(E::TooManyDisciplines) << ""
                                         << "";
        // Ratings are counted without regard to names, so fourteen of them fail even though no
        // discipline is named.
        QTest::newRow("14th discipline rating") << QList<QByteArray>(14, "D2-1") << int(E::TooManyDisciplines) << ""
                                                << "";
        QTest::newRow("16 backgrounds") << sixteen << int(E::None) << "merit15"
                                        << "m";
        QTest::newRow("17th background") << seventeenB1 << int(E::TooManyBackgrounds) << ""
                                         << "";
        QTest::newRow("17th background rating") << seventeenB2 << int(E::TooManyBackgrounds) << ""
                                                << "";
        QTest::newRow("17th merit") << seventeenM1 << int(E::TooManyBackgrounds) << ""
                                    << "";
        // The key is "W1-" and the value after it is "-1", hence the two dashes.
        QTest::newRow("firearm -1") << QList<QByteArray> { "F-a", "W1--1" } << int(E::None) << "firearm"
                                    << "-1";
        QTest::newRow("firearm last item")
            << QList<QByteArray> { "F-a", "F-b", "F-c", "W1-2" } << int(E::None) << "firearm"
            << "2";
        // Three items allow the indexes -1 to 2, so 5 is refused.
        QTest::newRow("firearm past the list")
            << QList<QByteArray> { "F-a", "F-b", "F-c", "W1-5" } << int(E::WeaponIndex) << ""
            << "";
        QTest::newRow("firearm below -1") << QList<QByteArray> { "F-a", "W1--2" } << int(E::WeaponIndex) << ""
                                          << "";
        QTest::newRow("firearm not a number") << QList<QByteArray> { "F-a", "W1-x" } << int(E::WeaponIndex) << ""
                                              << "";
        QTest::newRow("firearm empty") << QList<QByteArray> { "F-a", "W1-" } << int(E::WeaponIndex) << ""
                                       << "";
        // When the choice is read its list is still empty, so it is passed over and not checked,
        // even with an index as high as 7. A choice therefore has to follow its items in the file
        // to take effect.
        QTest::newRow("firearm before its items is skipped")
            << QList<QByteArray> { "W1-7", "F-a" } << int(E::None) << "firearm"
            << "-1";
        QTest::newRow("melee past the list") << QList<QByteArray> { "M-a", "W2-1" } << int(E::WeaponIndex) << ""
                                             << "";
        QTest::newRow("melee with blanks") << QList<QByteArray> { "M-a", "M-b", "W2- 1 " } << int(E::None) << "melee"
                                           << "1";
        QTest::newRow("short lines ignored") << QList<QByteArray> { "", "C", "C-Path" } << int(E::None) << "path"
                                             << "Path";
    }
    void keyedLines()
    {
        QFETCH(QList<QByteArray>, keyed);
        QFETCH(int, error);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        const ChrReadResult r = readChrSheet(withKeyed(keyed));
        QCOMPARE(int(r.error), error);
        QCOMPARE(r.ok, error == int(ChrReadError::None));
        if (!r.ok) {
            // The keyed lines begin at 97, so an error among them can never carry a smaller
            // number.
            QVERIFY(r.errorLine > 96);
            QVERIFY(r.sheet == ChrSheet());
            return;
        }
        const ChrSheet &s = r.sheet;
        QString actual;
        // The word "specialty" has nine letters, so mid(9) leaves the slot number: "specialty50"
        // gives 50.
        if (check.startsWith("specialty"))
            actual = s.Specialties[check.mid(9).toUInt()];
        else if (check == "path")
            actual = s.TxtC[PathNameField];
        else if (check == "disc12")
            actual = s.TxtS[12];
        else if (check == "merit15")
            actual = s.TxtMF[15];
        else if (check == "firearm")
            actual = QString::number(s.FirearmIndex);
        else if (check == "melee")
            actual = QString::number(s.MeleeIndex);
        // A check word that no branch above knows leaves actual empty. A new row with a new word
        // needs its own branch.
        QCOMPARE(actual, expected);
    }

    void weaponChoiceFlags()
    {
        ChrReadResult r = readChrSheet(withKeyed({ "W1-3", "W2-0" }));
        QVERIFY(r.ok);
        QVERIFY(!r.firearmChosen && !r.meleeChosen); // both lists empty: nothing to select
        // withKeyed cuts off every golden keyed line, so nothing in this file sets the two blood
        // values.
        QVERIFY(!r.bloodPoolRead && !r.bloodPerTurnRead);
        QCOMPARE(r.sheet.FirearmIndex, qint16(-1));
        r = readChrSheet(withKeyed({ "M-a", "W2--1" }));
        // The flag tells a stored choice of "none" from a missing choice: the index is -1 in both
        // cases, but here the line was present and its list had an item.
        QVERIFY(r.meleeChosen);
        QCOMPARE(r.sheet.MeleeIndex, qint16(-1));
    }

    void binaryGarbage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray noise(4096, '\0');
        // The fixed seed gives the same noise on each run, so a failure can be repeated.
        QRandomGenerator rng(7);
        for (char &c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("random bytes") << noise;
        QTest::newRow("NUL bytes") << QByteArray(500, '\0');
        // A single line of 1,048,576 characters tests length, while the next row tests a large
        // number of lines.
        QTest::newRow("one long line") << QByteArray(1 << 20, 'x');
        QTest::newRow("many empty lines") << QByteArray(100000, '\n');
        QTest::newRow("only quotes") << QByteArray(300, '"');
        QByteArray foreign = "<html>\n<body>\n";
        // Enough empty lines follow for the file to pass every block end, so it cannot be turned
        // away merely for being short.
        foreign += QByteArray(200, '\n');
        QTest::newRow("foreign text") << foreign;
    }
    void binaryGarbage()
    {
        QFETCH(QByteArray, bytes);
        const ChrReadResult r = readChrSheet(bytes);
        // Either outcome is allowed, but each has a condition: an accepted sheet must be writable
        // as a file that opens again, and a rejected one must leave the sheet blank.
        if (r.ok)
            QVERIFY(readChrSheet(writeChrSheet(r.sheet)).ok);
        else
            QVERIFY(r.sheet == ChrSheet());
    }

    void mutatedGoldenFiles()
    {
        // Mutations of a real sheet: whatever the reader accepts, the writer must write back as a
        // file that reads to the same sheet once blanks and row gaps have settled.
        const QList<QByteArray> base = goldenLines();
        QRandomGenerator rng(20240611);
        int opened = 0;
        for (int round = 0; round < 1500; ++round) {
            QList<QByteArray> lines = base;
            // Gives one to four edits. A later edit works on the result of the earlier ones, so
            // damage can pile up in one line.
            const int edits = 1 + rng.bounded(4);
            // The check for an empty list is needed because edits can remove all lines, and then
            // there is no index left to draw.
            for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
                const int at = rng.bounded(int(lines.size()));
                // The reference holds only until the list itself changes, so the cases that
                // remove, insert or cut lines must not use it afterwards.
                QByteArray &l = lines[at];
                // The added 1 makes the position after the last byte possible, so an insertion can
                // also land behind the "\r".
                const int pos = rng.bounded(int(l.size()) + 1);
                switch (rng.bounded(7)) {
                case 0:
                    lines.removeAt(at);
                    break;
                case 1:
                    // Doubles the line. The copy is made before the call, so insert does not
                    // receive a reference into the list it is shifting.
                    lines.insert(at, QByteArray(l));
                    break;
                case 2:
                    l.insert(pos, char(rng.bounded(256)));
                    break;
                case 3:
                    // Picks a carriage return, a quote or a bar, the characters that have a
                    // meaning in the format: line end, value border and line break in the notes.
                    l.insert(pos, "\r\"|"[rng.bounded(3)]);
                    break;
                case 4:
                    // Cuts the file off before the chosen line, which may leave nothing when the
                    // first line is drawn.
                    lines = lines.mid(0, at);
                    break;
                case 5:
                    // The slot numbers run from -5 to 54 and so fall on both sides of the accepted
                    // 0 to 50.
                    l = "\"A" + QByteArray::number(rng.bounded(60) - 5) + "-x\"\r";
                    break;
                default:
                    // Draws a firearm or melee choice from -2 to 3. The unaltered lists hold two
                    // firearms and one melee item, so valid and invalid indexes both occur.
                    l = "\"W" + QByteArray::number(1 + rng.bounded(2)) + "-" + QByteArray::number(rng.bounded(6) - 2)
                        + "\"\r";
                    break;
                }
            }
            const ChrReadResult r = readChrSheet(joinLines(lines));
            if (!r.ok) {
                QVERIFY(r.sheet == ChrSheet());
                continue;
            }
            ++opened;
            // The first reading is not compared with this one, because saving may still trim
            // blanks and close row gaps. From here on nothing may change, which the second round
            // checks.
            const ChrReadResult once = readChrSheet(writeChrSheet(r.sheet));
            QVERIFY2(once.ok, qPrintable(QStringLiteral("round %1").arg(round)));
            const ChrReadResult twice = readChrSheet(writeChrSheet(once.sheet));
            QVERIFY2(twice.ok, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY2(twice.sheet == once.sheet, qPrintable(QStringLiteral("round %1").arg(round)));
        }
        QVERIFY(opened > 100); // the mutations must also reach the accepting paths
    }

    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("anne.chr");
        QVERIFY(writeChrFile(path, goldenSheet()));
        // The file on disk must equal the golden bytes, so line ends must not be converted on the
        // way.
        QCOMPARE(readFileBytes(path).value(), goldenBytes());
        QVERIFY(readChrFile(path).ok);

        // A sheet that cannot be written reports it.
        QVERIFY(!writeChrFile(dir.filePath("gone/anne.chr"), goldenSheet()));
        // The target is an existing directory. Writing must fail, and the check after it makes
        // sure the directory was not replaced by a file.
        QVERIFY(!writeChrFile(dir.path(), goldenSheet()));
        QVERIFY(QFileInfo(dir.path()).isDir());

        const ChrReadResult missing = readChrFile(dir.filePath("missing.chr"));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.error, ChrReadError::Unreadable);
        // A directory and an empty path are reported in the same way as a file that does not
        // exist.
        QCOMPARE(readChrFile(dir.path()).error, ChrReadError::Unreadable);
        QCOMPARE(readChrFile(QString()).error, ChrReadError::Unreadable);
    }

    // Both captions drop the outer blanks and keep the inner ones. After opening, a letter that
    // follows a blank is raised as well, but the first letter of the name stays as typed: " anne
    // marie" gives "anne Marie".
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("saved");
        QTest::newRow("two words") << " anne marie"
                                   << "anne Marie's Dice"
                                   << "anne marie's Dice";
        // An empty name is no special case: the ending stands alone.
        QTest::newRow("empty") << ""
                               << "'s Dice"
                               << "'s Dice";
        QTest::newRow("double blank") << "al  bo x"
                                      << "al  Bo X's Dice"
                                      << "al  bo x's Dice";
        QTest::newRow("trailing blanks") << "zed  "
                                         << "zed's Dice"
                                         << "zed's Dice";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        QFETCH(QString, saved);
        QCOMPARE(captionAfterOpen(name), opened);
        QCOMPARE(captionAfterSave(name), saved);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included after it
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ChrSheet)
#include "tst_chrsheet.moc"
