/*
 * Feeds generated character sheets, as bytes or as files, to the importer and compares the
 * resulting ChrSheet with one filled by hand. A stored fixture covers a whole sheet; the
 * table-driven tests then take single lines, the switch between heading, discipline and merit
 * lines, the row limits and the failures. A failed import must hand back a blank sheet together
 * with an error, and the last test holds the importer to that on thousands of cut, altered and
 * random inputs.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "core/files/VtmImport.h"
#include "core/sheet/Traits.h"

using namespace vantry;

// Lets addColumn and QFETCH carry the enum. The macro specialises a Qt template, so it has to
// stand outside the namespaces and ahead of the first column that uses the type.
Q_DECLARE_METATYPE(vantry::VtmImportError)

namespace {

// Stops the run when the fixture is missing, since an empty array would import as a blank sheet
// and make the later comparisons misleading.
QByteArray fixtureBytes()
{
    QFile f(QStringLiteral(VANTRY_TEST_DATA "/vtmchar_sheet.txt"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("vtmchar_sheet.txt missing");
    return f.readAll();
}

// The sheet the fixture fills: every other field stays as the blank sheet left it.
ChrSheet fixtureSheet()
{
    ChrSheet s;
    // The name alone keeps the blank after its colon; the labels below are stored without it.
    s.TxtC[CharacterNameField] = QString::fromUtf8(" Anne-Marie Lef\u00e8vre");
    s.TxtC[ClanField] = "Brujah";
    s.TxtC[GenerationField] = "12th";
    s.TxtC[NatureField] = "Survivor";
    s.TxtC[DemeanorField] = "Bravo";
    s.TxtC[ConceptField] = "Ex-cop";
    // The 39 values are 9 attributes and three groups of 10, in box order. Boxes 39 to 44, the
    // custom abilities, are not set by the fixture and stay empty.
    const char *ratings[39] = { "3", "2", "3", "2", "1", "2", "3", "2", "2", // attributes
        "1", "2", "3", "2", "1", "1", "1", "", "2", "1", // talents: Acting fills Expression (14)
        "1", "", "1", "", "2", "1", "2", "", "1", "", // skills: Repair 0 leaves Crafts empty, Music fills Performance
        "2", "", "1", "2", "1", "", "", "3", "", "1" }; // knowledges: Bureaucracy fills 29
    for (int i = 0; i < 39; ++i)
        s.Txt[size_t(i)] = ratings[i];
    // One row of the file fills the same index in four lists: discipline and rating, background
    // and rating. Row 1 gives Potence 1 beside Allies, so the pairs must stay in step when the
    // fixture changes.
    s.TxtS[0] = "Celerity";
    s.TxtS1[0] = "2";
    s.Txtm[0] = "Resources";
    s.TxtB[0] = "3";
    s.TxtS[1] = "Potence";
    s.TxtS1[1] = "1";
    s.Txtm[1] = "Allies"; // rating 0: TxtB stays empty
    s.TxtS[2] = "Thaumaturgy";
    s.TxtS1[2] = "3";
    s.Txtm[2] = "Contacts";
    s.TxtB[2] = "2";
    s.TxtV[VirtueOneBox] = "3";
    s.TxtV[VirtueTwoBox] = "4";
    s.TxtV[CourageBox] = "2";
    s.TxtV[WillpowerBox] = "5";
    s.TxtV[HumanityBox] = "7";
    s.TxtMF[0] = "Acute Sense (1)";
    s.TxtMF[1] = "Dark Secret (-1)";
    return s;
}

// Field by field, so a failure names the field.
void compareSheets(const ChrSheet &got, const ChrSheet &want)
{
    // A failing QCOMPARE leaves only this helper, not the test that called it. The failure is
    // still recorded, but the caller runs on with its next line.
    for (size_t i = 0; i < got.TxtC.size(); ++i)
        QCOMPARE(got.TxtC[i], want.TxtC[i]);
    for (size_t i = 0; i < got.Txt.size(); ++i) {
        // QCOMPARE reports the expression and the two values but not i, so the box index is
        // printed first.
        if (got.Txt[i] != want.Txt[i])
            qWarning("Txt(%d)", int(i));
        QCOMPARE(got.Txt[i], want.Txt[i]);
    }
    QCOMPARE(got.TxtS, want.TxtS);
    QCOMPARE(got.TxtS1, want.TxtS1);
    QCOMPARE(got.Txtm, want.Txtm);
    QCOMPARE(got.TxtB, want.TxtB);
    QCOMPARE(got.TxtMF, want.TxtMF);
    QCOMPARE(got.TxtV, want.TxtV);
    // Catches a difference in the sheet's other fields, which the comparisons above don't name.
    QVERIFY(got == want);
}

// The input must use bare LF, because an existing CR LF would turn into CR CR LF.
QByteArray crlf(const char *lines)
{
    return QByteArray(lines).replace("\n", "\r\n");
}

// n lines "name  :  1  background  :  1" after a "Disciplines" heading.
QByteArray disciplineRows(int n)
{
    // This heading has no colon, so it is not counted as a row itself. Row n is therefore on line
    // n + 1 of the file.
    QByteArray b = "Disciplines  Backgrounds\r\n";
    for (int i = 0; i < n; ++i)
        b += "Power" + QByteArray::number(i) + "  :  1  Herd  :  1\r\n";
    return b;
}

// n other-traits lines, each with a colon and a merit from column 51.
QByteArray meritLines(int n)
{
    QByteArray b = "Other Traits\r\n";
    for (int i = 0; i < n; ++i)
        b += QByteArray("Trait  :").leftJustified(50, ' ') + "Merit " + QByteArray::number(i) + "\r\n";
    return b;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once for each row of
// its _data partner. A new test must be declared here to run.
class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void fixtureFillsTheSheet();
    void ordinaryConcepts_data();
    void ordinaryConcepts();
    void lineEndsOfAnyKind();
    void singleLines_data();
    void singleLines();
    void modes();
    void limits_data();
    void limits();
    void failures_data();
    void failures();
    void unreadableFiles();
    void damagedFiles();
};

void TestImport::fixtureFillsTheSheet()
{
    const VtmImportResult r = importVtmSheet(fixtureBytes());
    QVERIFY(r.ok);
    QCOMPARE(r.error, VtmImportError::None);
    QCOMPARE(r.disciplineRows, 3);
    QCOMPARE(r.meritLines, 2);
    compareSheets(r.sheet, fixtureSheet());

    // The same fixture through the file reader must give the same sheet as the bytes did. The
    // fields were compared one by one above, so a plain equality is enough here.
    const VtmImportResult fromFile = importVtmFile(QStringLiteral(VANTRY_TEST_DATA "/vtmchar_sheet.txt"));
    QVERIFY(fromFile.ok);
    QVERIFY(fromFile.sheet == fixtureSheet());
}

// Generated sheets whose concept is empty or holds a trait name import whole.
void TestImport::ordinaryConcepts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("conceptText");

    QTest::newRow("empty, the sire after it") << QByteArray("Generation: 12th            Concept:                    Sire: Unknown")
                                             << QString();
    QTest::newRow("empty, ending its line") << QByteArray("Generation: 12th            Concept:") << QString();
    // "Lawyer" begins with the trait name "Law" and ends the line. Read as a trait it would have
    // no value after it and fail the import, as "Strength:" does in failures_data.
    QTest::newRow("a trait name, ending its line")
        << QByteArray("Generation: 12th            Concept: Lawyer") << QStringLiteral("Lawyer");
    QTest::newRow("a trait name, the sire after it")
        << QByteArray("Generation: 12th            Concept: Law student        Sire: Unknown")
        << QStringLiteral("Law student");
}

void TestImport::ordinaryConcepts()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, conceptText);

    QByteArray bytes = fixtureBytes();
    const QByteArray fixtureLine = "Generation: 12th            Concept: Ex-cop             Sire: Unknown";
    // replace does nothing when the text isn't found. This check makes a changed fixture fail
    // here, rather than later as a wrong concept.
    QVERIFY(bytes.contains(fixtureLine));
    bytes.replace(fixtureLine, line);
    const VtmImportResult r = importVtmSheet(bytes);
    QVERIFY(r.ok);
    // All but the concept is expected as in the fixture, so a changed line that disturbed its
    // neighbours would show.
    ChrSheet want = fixtureSheet();
    want.TxtC[ConceptField] = conceptText;
    compareSheets(r.sheet, want);
}

void TestImport::lineEndsOfAnyKind()
{
    QByteArray lf = fixtureBytes();
    lf.replace("\r\n", "\n");
    QVERIFY(importVtmSheet(lf).sheet == fixtureSheet());
    QByteArray cr = fixtureBytes();
    cr.replace("\r\n", "\r");
    QVERIFY(importVtmSheet(cr).sheet == fixtureSheet());
    // Drops the two bytes of the last CR LF. The final line must still be read when the file ends
    // without a line end.
    QByteArray noLastEnd = fixtureBytes();
    noLastEnd.chop(2);
    QVERIFY(importVtmSheet(noLastEnd).sheet == fixtureSheet());
}

// One heading-mode line and the boxes it sets; every box not named stays empty.
void TestImport::singleLines_data()
{
    // The lists run in parallel: boxes[i] names the box and values[i] its text. A name is a prefix
    // and an index, which singleLines takes apart.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("boxes"); // "Txt14", "TxtC0", "TxtV3" ...
    QTest::addColumn<QStringList>("values");

    QTest::newRow("unknown label and trait")
        << QByteArray("Player: Sam  Haven: Docks  Sire: Unknown") << QStringList() << QStringList();
    QTest::newRow("no colon: skipped") << QByteArray("Name Anne  Strength  3") << QStringList() << QStringList();
    QTest::newRow("name gets a blank, the clan none")
        << QByteArray("Name: Anne  Clan: Ventrue  Generation: 9th") << QStringList { "TxtC0", "TxtC1", "TxtC2" }
        << QStringList { " Anne", "Ventrue", "9th" };
    // A single blank belongs to the value, so "Loner Smith" stays whole, while the two blanks
    // after "Rebel" end that field.
    QTest::newRow("label value to the end of its field")
        << QByteArray("Nature: Rebel  Demeanor: Loner Smith") << QStringList { "TxtC3", "TxtC4" }
        << QStringList { "Rebel", "Loner Smith" };
    QTest::newRow("trailing blanks") << QByteArray("Clan: Brujah      Strength  :  3      ")
                                     << QStringList { "TxtC1", "Txt0" } << QStringList { "Brujah", "3" };
    QTest::newRow("Acting fills Expression")
        << QByteArray("Acting  :  4") << QStringList { "Txt14" } << QStringList { "4" };
    QTest::newRow("Repair fills Crafts") << QByteArray("Repair  :  3") << QStringList { "Txt20" }
                                         << QStringList { "3" };
    QTest::newRow("Music fills Performance")
        << QByteArray("Music  :  2") << QStringList { "Txt25" } << QStringList { "2" };
    QTest::newRow("Bureaucracy fills trait 29")
        << QByteArray("Bureaucracy  :  5") << QStringList { "Txt29" } << QStringList { "5" };
    QTest::newRow("Academics fills trait 29")
        << QByteArray("Academics  :  1") << QStringList { "Txt29" } << QStringList { "1" };
    QTest::newRow("printed name with a blank")
        << QByteArray("Animal Ken  :  2") << QStringList { "Txt19" } << QStringList { "2" };
    QTest::newRow("spaced rating 0 is left empty")
        << QByteArray("Strength  :  0  Dexterity  :  1") << QStringList { "Txt1" } << QStringList { "1" };
    // With blanks before the colon a rating is one character, so "10" gives "1". When the colon
    // follows the name directly, as in the next row, the whole field is taken: "10", and even "x".
    QTest::newRow("spaced rating 10 reads as 1")
        << QByteArray("Strength  :  10") << QStringList { "Txt0" } << QStringList { "1" };
    QTest::newRow("colon layout takes the field")
        << QByteArray("Strength:  10  Wits:  x") << QStringList { "Txt0", "Txt8" } << QStringList { "10", "x" };
    QTest::newRow("many blanks squeezed") << QByteArray("Strength      :      4          Wits    :   2")
                                          << QStringList { "Txt0", "Txt8" } << QStringList { "4", "2" };
    // A label with nothing after it in its field is an empty field, not the next field's text.
    QTest::newRow("empty label ends its line")
        << QByteArray("Name: Anne  Concept:") << QStringList { "TxtC0", "TxtC5" } << QStringList { " Anne", "" };
    QTest::newRow("empty label with a trailing blank") << QByteArray("Concept: ") << QStringList() << QStringList();
    // The gap after "Concept:" ends its field, so "Sire: Unknown" is not taken as the concept. The
    // line is still searched further, and the clan behind it is found.
    QTest::newRow("empty label before another field")
        << QByteArray("Concept:     Sire: Unknown  Clan: Gangrel") << QStringList { "TxtC5", "TxtC1" }
        << QStringList { "", "Gangrel" };
    // A trait name inside a heading value is part of that value: "Law" in the concept.
    QTest::newRow("trait name inside a label value")
        << QByteArray("Concept: Law student") << QStringList { "TxtC5" } << QStringList { "Law student" };
    QTest::newRow("trait name near the end of a label value")
        << QByteArray("Name: Anne  Concept: Lawyer") << QStringList { "TxtC0", "TxtC5" }
        << QStringList { " Anne", "Lawyer" };
    // The "Law" in "Lawyer" lies inside the label's value and is passed over, so the search goes
    // on to the real field and puts 2 in box 33.
    QTest::newRow("label value skipped, the trait field after it counts")
        << QByteArray("Concept: Lawyer  Law  :  2") << QStringList { "TxtC5", "Txt33" }
        << QStringList { "Lawyer", "2" };
    // Outside label values the first occurrence counts, inside a longer word too: "Wits" is read
    // from "Witsend", whose rating does not line up, not from the "Wits" field after it.
    QTest::newRow("trait inside a longer word") << QByteArray("Witsend:  2  Wits:  3") << QStringList()
                                                << QStringList();
    // Padding to 45 characters puts " 6  " in columns 46 to 49 and "x" in column 50. The "x" must
    // stay out of the result, and the blanks are trimmed away.
    QTest::newRow("willpower in columns 46-49") << (QByteArray("Willpower:").leftJustified(45, ' ') + " 6  x")
                                                << QStringList { "TxtV3" } << QStringList { "6" };
    QTest::newRow("humanity line too short") << QByteArray("Humanity  :  7") << QStringList() << QStringList();
    // Both labels share virtue box 0, and the second one's value is the one that stays: 4, not 2.
    QTest::newRow("first virtue label then second wins")
        << QByteArray("Conscience  :  2  Callousness  :  4") << QStringList { "TxtV0" } << QStringList { "4" };
    // The rest of the line after the label, read later by its leading number.
    QTest::newRow("second virtue label before the first")
        << QByteArray("Instincts  :  1  Self-Control  :  3") << QStringList { "TxtV1" }
        << QStringList { "1  Self-Control  :  3" };
    QTest::newRow("Morale") << QByteArray("Morale  :  5") << QStringList { "TxtV2" } << QStringList { "5" };
    // The other virtue rows have two blanks before the colon. With one blank the label is not
    // recognised, and the box stays empty without an error.
    QTest::newRow("virtue with one blank is no label") << QByteArray("Courage :  5") << QStringList() << QStringList();
    // The byte 0xE9 on its own is not valid UTF-8. It must be read as the single-byte code for e
    // with an acute accent.
    QTest::newRow("code page") << QByteArray("Name: Ren\xe9") << QStringList { "TxtC0" }
                               << QStringList { QString::fromUtf8(" Ren\u00e9") };
}

void TestImport::singleLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, values);

    const VtmImportResult r = importVtmSheet(line + "\r\n");
    QVERIFY(r.ok);
    // Starts blank, so a box that the importer fills but the row doesn't name makes the comparison
    // fail.
    ChrSheet want;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QString &b = boxes[i];
        // The longer prefixes are tested first because "Txt" begins them too. In the last branch
        // "TxtC4" would leave "C4", which toUInt turns into 0, and the value would land in Txt(0).
        if (b.startsWith(QLatin1String("TxtC")))
            want.TxtC[b.mid(4).toUInt()] = values[i];
        else if (b.startsWith(QLatin1String("TxtV")))
            want.TxtV[b.mid(4).toUInt()] = values[i];
        else
            want.Txt[b.mid(3).toUInt()] = values[i];
    }
    compareSheets(r.sheet, want);
}

void TestImport::modes()
{
    // A heading line after "Discip" is a discipline row; the mode line itself is one when it has a
    // colon; a row's virtue comes from the rest of the row.
    {
        const VtmImportResult r
            = importVtmSheet(crlf("Disciplines:  1  Herd  :  2\nName: Anne  Clan  :  3  Morale  :  2\n"));
        QVERIFY(r.ok);
        QCOMPARE(r.disciplineRows, 2);
        QCOMPARE(r.sheet.TxtS[0], QStringLiteral("Disciplines"));
        QCOMPARE(r.sheet.TxtS1[0], QStringLiteral("1"));
        QCOMPARE(r.sheet.Txtm[0], QStringLiteral("Herd"));
        QCOMPARE(r.sheet.TxtB[0], QStringLiteral("2"));
        // After the colon of the second line comes " Anne  Clan". Its first four characters, "
        // Ann", are the rating; dropping five, " Anne", leaves "  Clan" for the background. A
        // normal row such as "Celerity  :  2  Herd" splits cleanly at the same places.
        QCOMPARE(r.sheet.TxtS[1], QStringLiteral("Name"));
        QCOMPARE(r.sheet.TxtS1[1], QStringLiteral("Ann")); // the four characters after the colon
        QCOMPARE(r.sheet.Txtm[1], QStringLiteral("Clan")); // and five dropped before the background
        QCOMPARE(r.sheet.TxtB[1], QStringLiteral("3"));
        QCOMPARE(r.sheet.TxtV[CourageBox], QStringLiteral("2"));
        QVERIFY(r.sheet.TxtC[CharacterNameField].isEmpty());
    }
    // "Other Traits" is tested second and wins; lines of 50 characters or fewer are no merits, and a
    // longer line with an empty merit column still takes a merit line.
    {
        // The first line holds both headings. "Blood:" is padded to 51 characters, one more than
        // the limit, so it counts with a blank merit; "Fame:" has its merit right after column 50.
        // The Celerity and Allies lines are too short to count, which leaves two merit lines.
        const QByteArray b = crlf("Disciplines and Other Traits\nCelerity  :  2  Herd  :  1\n")
            + QByteArray("Blood:").leftJustified(51, ' ') + "\r\n" + QByteArray("Fame:").leftJustified(50, ' ')
            + "Ugly (-1)\r\nAllies  :  3  Strength  :  4\r\n";
        const VtmImportResult r = importVtmSheet(b);
        QVERIFY(r.ok);
        QCOMPARE(r.disciplineRows, 0);
        QVERIFY(r.sheet.TxtS[0].isEmpty());
        QCOMPARE(r.meritLines, 2);
        // The blank merit keeps its place, so "Ugly (-1)" goes to index 1 instead of moving up to
        // 0.
        QCOMPARE(r.sheet.TxtMF[0], QString());
        QCOMPARE(r.sheet.TxtMF[1], QStringLiteral("Ugly (-1)"));
        QVERIFY(r.sheet.Txt[trait::Strength].isEmpty()); // traits are read in heading lines only
    }
    // A later line overwrites a trait an earlier one set.
    {
        const VtmImportResult r = importVtmSheet(crlf("Concept: Law student\nLaw  :  2\n"));
        QCOMPARE(r.sheet.Txt[trait::Law], QStringLiteral("2"));
    }
}

void TestImport::limits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<VtmImportError>("error");
    QTest::addColumn<int>("errorLine");

    QTest::newRow("13 discipline rows") << disciplineRows(13) << true << VtmImportError::None << 0;
    QTest::newRow("14 discipline rows") << disciplineRows(14) << false << VtmImportError::TooManyDisciplineRows << 15;
    QTest::newRow("16 merit lines") << meritLines(16) << true << VtmImportError::None << 0;
    QTest::newRow("17 merit lines") << meritLines(17) << false << VtmImportError::TooManyMeritLines << 18;
}

void TestImport::limits()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, ok);
    QFETCH(VtmImportError, error);
    QFETCH(int, errorLine);

    const VtmImportResult r = importVtmSheet(file);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.error, error);
    QCOMPARE(r.errorLine, errorLine);
    if (ok) {
        QVERIFY(r.disciplineRows == 13 || r.meritLines == 16);
        // One body serves both kinds of row: the last discipline box is filled only by the 13-row
        // file, and the last merit box only by the 16-line file.
        QCOMPARE(r.sheet.TxtS[12].isEmpty(), r.disciplineRows != 13);
        QCOMPARE(r.sheet.TxtMF[15].isEmpty(), r.meritLines != 16);
    } else {
        // The rows read before the limit was passed are discarded too: the result is blank, not a
        // partial sheet.
        QVERIFY(r.sheet == ChrSheet());
    }
}

void TestImport::failures_data()
{
    // Lines are counted from 1, and heading lines count as well. The 0 in limits_data means that
    // there was no error.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<VtmImportError>("error");
    QTest::addColumn<int>("errorLine");

    QTest::newRow("discipline row without background colon")
        << crlf("Name: Anne\nDisciplines\nCelerity  :  2  Herd  1\n") << VtmImportError::BackgroundWithoutColon << 3;
    QTest::newRow("trait name at the end of a line") << crlf("Strength:\n") << VtmImportError::TraitWithoutValue << 1;
    // "Wits" is found inside "HalfWits" and nothing follows the colon, so the import fails.
    // "Witsend:  2  Wits:  3" in singleLines_data has text after the name and only leaves the box
    // empty.
    QTest::newRow("trait name near the end inside a word")
        << crlf("Name: Anne\nHalfWits:\n") << VtmImportError::TraitWithoutValue << 2;
}

void TestImport::failures()
{
    QFETCH(QByteArray, file);
    QFETCH(VtmImportError, error);
    QFETCH(int, errorLine);

    const VtmImportResult r = importVtmSheet(file);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, error);
    QCOMPARE(r.errorLine, errorLine);
    QVERIFY(r.sheet == ChrSheet()); // nothing of the failed file is kept
}

void TestImport::unreadableFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing file, a folder and an empty path share one error, so a caller can't tell them
    // apart by it.
    for (const QString &path : { dir.filePath("missing.txt"), dir.path(), QString() }) {
        const VtmImportResult r = importVtmFile(path);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, VtmImportError::Unreadable);
        QVERIFY(r.sheet == ChrSheet());
    }
    // Far larger than any generated sheet: refused unread.
    QFile large(dir.filePath("large.txt"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // The division rounds down, so one more copy takes the file past 1 MiB. With a fixture of 3000
    // bytes, 349 copies make 1047000 bytes and 350 make 1050000, above 1048576.
    large.write(fixtureBytes().repeated(1024 * 1024 / fixtureBytes().size() + 1));
    // Closing flushes the buffered bytes, so the importer meets the full size on disk.
    large.close();
    QCOMPARE(importVtmFile(large.fileName()).error, VtmImportError::Unreadable);

    // An empty file is a sheet with nothing in it.
    QFile empty(dir.filePath("empty.txt"));
    // Opening for writing creates the file, and closing it at once leaves it with no bytes. Unlike
    // the missing file above, it must import with ok set.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const VtmImportResult r = importVtmFile(empty.fileName());
    QVERIFY(r.ok);
    QVERIFY(r.sheet == ChrSheet());
}

// Truncated, mutated and random files: a result every time, a blank sheet whenever it fails.
void TestImport::damagedFiles()
{
    const QByteArray fixture = fixtureBytes();
    // Returns a bool so that the caller can stop the test and report which cut or round failed. It
    // does not ask whether the import works, only that ok and error agree and that a failed import
    // leaves the sheet blank.
    auto check = [](const QByteArray &bytes) {
        const VtmImportResult r = importVtmSheet(bytes);
        if (!r.ok && !(r.sheet == ChrSheet()))
            return false;
        return r.ok == (r.error == VtmImportError::None);
    };
    // Tries each prefix from no bytes to the full fixture, so cuts fall inside labels, values and
    // CR LF pairs as well as between lines.
    for (qsizetype n = 0; n <= fixture.size(); ++n)
        QVERIFY2(check(fixture.left(n)), qPrintable(QString::number(n)));

    // Cut after the heading: the fields read so far.
    const VtmImportResult head = importVtmSheet(fixture.left(fixture.indexOf("Attributes")));
    QVERIFY(head.ok);
    QCOMPARE(head.sheet.TxtC[ConceptField], QStringLiteral("Ex-cop"));
    QVERIFY(head.sheet.Txt[trait::Strength].isEmpty());

    // The fixed seed repeats the same sequence on every run, so a round number from a failure
    // leads back to the same bytes. Adding or moving a draw changes all the rounds after it.
    QRandomGenerator random(20240611);
    // The set holds a NUL, so its length comes from sizeof, less one for the terminator; strlen
    // would stop at the NUL. The "S" ends the hex escape because it is not a hex digit.
    const char alphabet[] = " :  {}\r\n\t\0\xffStrengthDiscipOther TraitsConcept:Willpower";
    for (int round = 0; round < 2000; ++round) {
        QByteArray mutated = fixture;
        const int edits = 1 + int(random.bounded(8));
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = random.bounded(int(mutated.size()));
            switch (random.bounded(3)) {
            case 0:
                mutated[at] = alphabet[random.bounded(int(sizeof alphabet - 1))];
                break;
            case 1:
                // Takes out up to 39 bytes, fewer near the end, and may join two lines by removing
                // the break between them.
                mutated.remove(at, random.bounded(40));
                break;
            default:
                // Copies up to 59 bytes of the fixture to another place, which can repeat labels
                // and rows or put them under the wrong heading.
                mutated.insert(at, fixture.mid(random.bounded(int(fixture.size())), random.bounded(60)));
                break;
            }
            // The next edit draws a position below the size, which needs at least one byte. With
            // "x" the draw is bounded(1), which gives 0.
            if (mutated.isEmpty())
                mutated = "x";
        }
        QVERIFY2(check(mutated), qPrintable(QString::number(round)));
    }
    for (int round = 0; round < 200; ++round) {
        // The length runs from 0 to 3999. The array starts uninitialised, and the loop below sets
        // each byte before it is read.
        QByteArray garbage(int(random.bounded(4000)), Qt::Uninitialized);
        for (char &c : garbage)
            c = char(random.bounded(256));
        QVERIFY(check(garbage));
    }
    // One long line full of colons and field gaps.
    QVERIFY(check(QByteArray("Strength  :  ").repeated(200000)));
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
