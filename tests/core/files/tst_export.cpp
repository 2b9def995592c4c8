/*
 * Builds character sheets in memory, turns them into text with writeTextExport and checks the
 * bytes that come back. One full sheet is compared with a stored golden file; the other tests
 * start mostly from a blank sheet, change a few boxes and look at one line or section by its index
 * or heading. The path tables are built once with the test object and shared by the tests, while
 * each test builds its own sheet. The last two tests go through writeTextExportFile and check what
 * happens on disk.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/files/TextExport.h"
#include "core/sheet/Traits.h"

using namespace vantry;

namespace {

// VANTRY_TEST_DATA has to expand to a string literal, since it is joined to the file name at
// compile time. A missing file ends the whole run through qFatal, so it can't pass for an export
// that differs.
QByteArray goldenBytes()
{
    QFile f(QStringLiteral(VANTRY_TEST_DATA "/golden_export.txt"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden_export.txt missing");
    return f.readAll();
}

PathTableRow row(const char *path, const char *power, const char *level)
{
    PathTableRow r;
    r.field[0] = QString::fromUtf8(path);
    r.field[1] = QString::fromUtf8(power);
    r.field[2] = QString::fromUtf8(level);
    return r;
}

// The keys follow five levels per path box: key = 5 * box + level. Box 0 at level 3 finds thaum
// row 3, and necro box 1 at level 2 finds row 5 + 2 = 7. pathLevels_data counts on the gaps too,
// so a row added here can change its expected lines.
struct Tables
{
    ThaumTableRows thaum;
    NecroTableRows necro;
    Tables()
    {
        thaum[1] = row("Path of Blood", "Taste", "1");
        thaum[2] = row("Path of Blood", "Scent", "2");
        // The blanks around the power are deliberate input: the expected line in pathLevels_data
        // is "Path of Blood 3: Theft of Vitae", without them.
        thaum[3] = row("Path of Blood", " Theft of Vitae ", "3");
        thaum[11] = row("Movement of the Mind", "Lift", "1");
        necro[7] = row("Bone Path", "Spectral Body", "2");
    }
};

// The sheet on screen that the golden file shows.
TextExportSheet goldenSheet()
{
    TextExportSheet e;
    ChrSheet &s = e.sheet;
    s.TxtC = { QString::fromUtf8(" Anne Lef\u00e8vre"), " Brujah", " 12", " Survivor", "Bravo ", "Ex-cop", "Humanity",
        "120", " 25" };
    // Index order is box order: 9 attributes, three groups of 10 and 6 custom abilities make 45.
    // Empty boxes, "x", "2 dots" and " 4" are mixed in so that the golden file also covers text
    // that is not a plain number.
    const char *ratings[45] = { "3", "2 dots", "3", "2", "1", "2", "3", "2", "2", // attributes
        "1", "2", "3", "2", "", "1", "x", "1", "2", "1", // talents
        "", "0", "1", "", "2", "1", "", "", "2", "", // skills
        " 4", "", "", "1", "", "", "", "2", "", "", // knowledges
        "2", "5", "", "", "", "" }; // custom abilities
    for (int i = 0; i < 45; ++i)
        s.Txt[size_t(i)] = ratings[i];
    // Custom ability k has its rating in Txt(39 + k). Pool therefore gets "2" from box 39 and
    // Tarot the empty box 41, while the "5" in box 40 belongs to no name.
    s.TxtA[0] = "Pool";
    s.TxtA[2] = "Tarot";
    s.TxtS[0] = "Celerity";
    s.TxtS1[0] = "2";
    s.TxtS[1] = " Thaumaturgy ";
    s.TxtS1[1] = "3";
    // Boxes 2 to 4 stay empty and this one has no rating, so the list has a gap and a name without
    // a number. Herd in Txtm[9] does the same for the backgrounds.
    s.TxtS[5] = "Potence";
    s.TxtV = { "3", "4", "2", "5", "6", "10", "1" };
    s.Txtm[0] = "Resources";
    s.TxtB[0] = "3";
    s.Txtm[1] = "Contacts";
    s.TxtB[1] = "2";
    s.Txtm[9] = "Herd";
    s.TxtMF[0] = "Acute Sense (1)";
    s.TxtMF[3] = "Dark Secret (-1)";
    s.TxtHst = QString::fromUtf8("Line one\nLine two\nCaf\u00e9");
    s.thaumLevels[0] = "3";
    s.thaumLevels[2] = "1";
    s.necroLevels[1] = "2";
    // What the export does not print.
    s.Specialties[0] = "Lifting";
    s.cmbW = QStringList { " Pistols:  Glock 17" };
    s.picturePath = "/home/anne/pic.jpg";

    e.cmbClan = " Brujah";
    // Differs from " 12" in TxtC[2], so the golden file can tell the two sources of the generation
    // apart.
    e.Combo2 = " 12th ";
    e.virtueCaptions = { "Conscience", "Self Control", "Courage" };
    e.lblMax = "Can use 1 per turn";
    // A fixed time keeps the first line the same on every run. Month, day, minute and second have
    // one digit, which brings their padding into the comparison.
    e.created = QDateTime(QDate(2024, 3, 7), QTime(21, 5, 9));
    return e;
}

// The export as lines, without their CR LF.
QList<QByteArray> lines(const QByteArray &bytes)
{
    // Splitting at LF leaves an empty piece after the final line end, and only that piece is
    // dropped. "a\r\n\r\n" splits into "a\r", "\r" and "", and comes out as "a" and "", so a real
    // empty last line is kept.
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    for (QByteArray &l : out) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return out;
}

// The lines from the "THAUMATURGY PATHS" heading to the "BACKGROUNDS" heading, both excluded.
QList<QByteArray> pathSection(const QByteArray &bytes)
{
    // The headings must match a whole line. With them at 33 and 39, as on the blank sheet, mid(34,
    // 5) returns the five lines between, the "NECROMANCY PATHS" heading among them.
    const QList<QByteArray> all = lines(bytes);
    const qsizetype from = all.indexOf("THAUMATURGY PATHS");
    const qsizetype to = all.indexOf("BACKGROUNDS");
    return all.mid(from + 1, to - from - 1);
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void goldenFile();
    void lineEnds();
    void emptySheet();
    void customAbilities_data();
    void customAbilities();
    void numbers_data();
    void numbers();
    void pathLevels_data();
    void pathLevels();
    void notes_data();
    void notes();
    void fileReplaced();
    void unwritablePath();

private:
    // Filled by the Tables constructor before the first slot runs. No test changes it, so the
    // slots don't depend on each other's order.
    Tables m_tables;
};

void TestExport::goldenFile()
{
    const QByteArray got = writeTextExport(goldenSheet(), m_tables.thaum, m_tables.necro);
    const QByteArray want = goldenBytes();
    const QList<QByteArray> g = lines(got), w = lines(want);
    for (qsizetype i = 0; i < std::min(g.size(), w.size()); ++i)
        QCOMPARE(g[i], w[i]); // names the first line that differs
    // The loop stops at the shorter list to keep both indexes in range, so surplus or lacking
    // lines at the end show up only here.
    QCOMPARE(g.size(), w.size());
    // lines() strips the CR, so a line ended by a bare LF would pass the checks above. The raw
    // bytes settle it.
    QCOMPARE(got, want);
}

void TestExport::lineEnds()
{
    // Every line ends with CR LF; breaks inside values (LF, CR, CR LF) too.
    TextExportSheet e = goldenSheet();
    e.sheet.TxtC[PathNameField] = "Path of\nthe Beast";
    e.sheet.TxtHst = "a\rb\r\nc\n";
    const QByteArray got = writeTextExport(e, m_tables.thaum, m_tables.necro);
    // If each LF belongs to a CR LF pair, the two counts are equal; the next check says the same
    // for CR. Together they leave no room for a lone LF or a lone CR.
    QCOMPARE(got.count('\n'), got.count("\r\n"));
    QCOMPARE(got.count('\r'), got.count("\r\n"));
    QVERIFY(got.contains("Path of: Path of\r\nthe Beast\r\n"));
    // The note's own last break ends the "c" line. The empty rest of the note then makes one empty
    // line, and the section closes with another empty line and a line of one blank.
    QVERIFY(got.endsWith("NOTES\r\na\r\nb\r\nc\r\n\r\n\r\n \r\n"));
}

void TestExport::emptySheet()
{
    // The blank sheet: every rating "0", empty lists, no path lines, no notes.
    TextExportSheet e;
    e.created = QDateTime(QDate(2025, 12, 31), QTime(0, 0, 0));
    const QList<QByteArray> l = lines(writeTextExport(e, m_tables.thaum, m_tables.necro));
    QCOMPARE(l.size(), 48);
    QCOMPARE(l[0], QByteArray("VtM Character Sheet      Created: 12/31/2025  at 00:00:00"));
    QCOMPARE(l[2], QByteArray("Character Name: "));
    QCOMPARE(l[8], QByteArray("Apparent Age:      Real Age: "));
    QCOMPARE(l[9], QByteArray(": , : , : "));
    QCOMPARE(l[12], QByteArray("Bloodpool: 0  "));
    QCOMPARE(l[14], QByteArray("Strength: 0\t\tCharisma: 0\tPerception: 0"));
    QCOMPARE(l[27], QByteArray("Subterfuge: 0\t\tSurvival: 0\t\tScience: 0"));
    QCOMPARE(l[28], QByteArray()); // no custom abilities
    // The list has six sections of three lines, 18 in all, which ends at 30 + 18 = 48, the size
    // checked above. mid cuts the 20 asked for down to what is there.
    QCOMPARE(l.mid(30, 20),
        (QList<QByteArray> { "DISCIPLINES", "", " ", "THAUMATURGY PATHS", "", " ", "NECROMANCY PATHS", "", " ",
            "BACKGROUNDS", "", " ", "MERITS/FLAWS", "", " ", "NOTES", "", " " }));
}

void TestExport::customAbilities_data()
{
    QTest::addColumn<QStringList>("names"); // TxtA 0..5
    QTest::addColumn<QStringList>("ratings"); // Txt 39..44
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("none") << QStringList(6) << QStringList(6) << QByteArray();
    // The "9" stands beside an empty name and is not printed. Tarot has a name but no rating, so
    // it prints 0.
    QTest::newRow("two, trailing comma kept")
        << QStringList { "Pool", "", "", "Tarot", "", "" } << QStringList { "2", "9", "", "", "", "" }
        << QByteArray("Pool: 2, Tarot: 0, ");
    // A name of one blank is not empty, so it is printed too, and names are not trimmed: " "
    // followed by ": 1, " gives the double blank after the first comma.
    QTest::newRow("name as is, blanks count")
        << QStringList { " Dance ", "", " ", "", "", "" } << QStringList { "3", "", "1", "", "", "" }
        << QByteArray(" Dance : 3,  : 1, ");
}

void TestExport::customAbilities()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, ratings);
    QFETCH(QByteArray, line);

    TextExportSheet e;
    for (int k = 0; k < 6; ++k) {
        e.sheet.TxtA[size_t(k)] = names[k];
        e.sheet.Txt[size_t(39 + k)] = ratings[k];
    }
    QCOMPARE(lines(writeTextExport(e, m_tables.thaum, m_tables.necro))[28], line);
}

// A box's number: its leading number, no blanks.
void TestExport::numbers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("printed");

    QTest::newRow("empty") << "" << QByteArray("0");
    QTest::newRow("blanks") << "   " << QByteArray("0");
    QTest::newRow("text") << "WP" << QByteArray("0");
    QTest::newRow("leading number") << " 4 dots" << QByteArray("4");
    QTest::newRow("negative") << "-1" << QByteArray("-1");
    QTest::newRow("fraction as is") << "2.5" << QByteArray("2.5");
}

// Puts the same text into a trait, the blood pool, a discipline and a background, because each is
// printed in its own format but must show the same number.
void TestExport::numbers()
{
    QFETCH(QString, box);
    QFETCH(QByteArray, printed);

    TextExportSheet e;
    e.sheet.Txt[trait::Strength] = box;
    e.sheet.TxtV[BloodPoolBox] = box;
    e.sheet.TxtS[0] = "Auspex";
    e.sheet.TxtS1[0] = box;
    e.sheet.Txtm[0] = "Herd";
    e.sheet.TxtB[0] = box;
    const QList<QByteArray> l = lines(writeTextExport(e, m_tables.thaum, m_tables.necro));
    QCOMPARE(l[12], "Bloodpool: " + printed + "  ");
    QVERIFY(l[14].startsWith("Strength: " + printed + "\t\t"));
    QCOMPARE(l[31], "Auspex: " + printed + ", ");
    QCOMPARE(l[l.indexOf("BACKGROUNDS") + 1], "Herd " + printed + ", ");
}

void TestExport::pathLevels_data()
{
    QTest::addColumn<QString>("thaum0"); // frmThaum.Text1(0)
    QTest::addColumn<QString>("necro1"); // frmNecro.Text1(1)
    QTest::addColumn<QList<QByteArray>>("section");

    QTest::newRow("none") << ""
                          << "" << QList<QByteArray> { "", " ", "NECROMANCY PATHS", "", " " };
    QTest::newRow("both") << "3"
                          << "2"
                          << QList<QByteArray> { "Path of Blood 3: Theft of Vitae", "", " ", "NECROMANCY PATHS",
                                 "Bone Path 2: Spectral Body", "", " " };
    // 2.5 goes to the even neighbour 2 and so to "Scent"; rounding halves up would give 3 and
    // "Theft of Vitae". Ratings in numbers_data keep their fraction instead.
    QTest::newRow("half to even") << "2.5"
                                  << ""
                                  << QList<QByteArray> { "Path of Blood 2: Scent", "", " ", "NECROMANCY PATHS", "",
                                         " " };
    // A level outside 1..5 names the path and its number, and no power.
    QTest::newRow("above 5") << "7"
                             << "" << QList<QByteArray> { "Path of Blood 7: ", "", " ", "NECROMANCY PATHS", "", " " };
    QTest::newRow("blanks count, level 0")
        << " "
        << "" << QList<QByteArray> { "Path of Blood 0: ", "", " ", "NECROMANCY PATHS", "", " " };
    QTest::newRow("no number") << "x"
                               << "" << QList<QByteArray> { "Path of Blood 0: ", "", " ", "NECROMANCY PATHS", "", " " };
    QTest::newRow("negative") << "-2"
                              << "" << QList<QByteArray> { "Path of Blood -2: ", "", " ", "NECROMANCY PATHS", "", " " };
    // Far beyond the range of the integer types, so it can't serve as a row number. The line keeps
    // the exponent form and names no power.
    QTest::newRow("huge") << "1E+300"
                          << "" << QList<QByteArray> { "Path of Blood 1E+300: ", "", " ", "NECROMANCY PATHS", "", " " };
    // The necro table holds row 7 alone, which is level 2 of this box. Level 9 finds neither a
    // power nor a path name, so the line starts with the blank before the number.
    QTest::newRow("path without rows") << ""
                                       << "9" << QList<QByteArray> { "", " ", "NECROMANCY PATHS", " 9: ", "", " " };
}

void TestExport::pathLevels()
{
    QFETCH(QString, thaum0);
    QFETCH(QString, necro1);
    QFETCH(QList<QByteArray>, section);

    TextExportSheet e;
    e.sheet.thaumLevels[0] = thaum0;
    e.sheet.necroLevels[1] = necro1;
    QCOMPARE(pathSection(writeTextExport(e, m_tables.thaum, m_tables.necro)), section);
}

void TestExport::notes_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("tail"); // from "NOTES" to the end

    // An empty note adds no line of its own: only the closing empty line and the line of one blank
    // follow the heading. A note of one blank, in the last row, does add a line.
    QTest::newRow("empty") << "" << QByteArray("NOTES\r\n\r\n \r\n");
    QTest::newRow("three lines") << "one\r\ntwo\r\nthree" << QByteArray("NOTES\r\none\r\ntwo\r\nthree\r\n\r\n \r\n");
    QTest::newRow("blank line and trailing break") << "one\n\ntwo\n"
                                                   << QByteArray("NOTES\r\none\r\n\r\ntwo\r\n\r\n\r\n \r\n");
    QTest::newRow("a blank counts") << " " << QByteArray("NOTES\r\n \r\n\r\n \r\n");
}

void TestExport::notes()
{
    QFETCH(QString, notes);
    QFETCH(QByteArray, tail);

    TextExportSheet e;
    e.sheet.TxtHst = notes;
    const QByteArray got = writeTextExport(e, m_tables.thaum, m_tables.necro);
    QCOMPARE(got.mid(got.lastIndexOf("NOTES\r\n")), tail);
}

void TestExport::fileReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Anne.txt");
    {
        // The inner scope closes the old file, and so flushes it, before the export runs. Its
        // 100000 bytes would leave a tail of "x" behind the text if the file were overwritten
        // without being cut.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    QVERIFY(writeTextExportFile(path, goldenSheet(), m_tables.thaum, m_tables.necro));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), goldenBytes());
}

void TestExport::unwritablePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing parent folder is not created: the write fails.
    QVERIFY(
        !writeTextExportFile(dir.filePath("no such folder/Anne.txt"), goldenSheet(), m_tables.thaum, m_tables.necro));
    QVERIFY(!writeTextExportFile(dir.path(), goldenSheet(), m_tables.thaum, m_tables.necro)); // a folder
    QVERIFY(!writeTextExportFile(QString(), goldenSheet(), m_tables.thaum, m_tables.necro));
    // The refused write must leave the folder in place, neither removed nor replaced by a file.
    QVERIFY(QFileInfo(dir.path()).isDir());
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
