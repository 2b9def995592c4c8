// The discipline tables: reading their data files, the path levels and ritual filter, the texts of
// the action-list entries and of the info label, and the action list with powers and rituals.
#include <QTest>

#include "core/combat/PathEntries.h"
#include "core/combat/PathFile.h"
#include "core/roller/GameTables.h"
#include "core/sheet/Traits.h"
#include "core/text/TextRules.h"
#include "support/BuiltInTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vantry;

namespace {

// A row as its nine fields joined by "|".
QString joined(const PathTableRow &r)
{
    // Nine fields give eight bars, so an empty row comes out as "||||||||". Missing and shifted
    // fields therefore show up in a plain text comparison.
    QStringList f;
    for (const QString &s : r.field)
        f << s;
    return f.join(u'|');
}

// The reverse of joined(): fields beyond the ninth are ignored and missing ones stay empty. Blanks
// are kept and quotes mean nothing here, so tests can feed untrimmed fields straight to the text
// functions.
PathTableRow row(const QString &fields)
{
    PathTableRow r;
    const QStringList f = fields.split(u'|');
    for (int i = 0; i < 9 && i < f.size(); ++i)
        r.field[size_t(i)] = f[i];
    return r;
}

// Built on the first call and then shared by reference, so tests must treat it as read-only.
const GameTables &tables()
{
    static const GameTables t = test::builtInTables();
    return t;
}

// Leaves out the row numbers that entries carry, for comparisons that concern the names and their
// order alone.
QStringList texts(const std::vector<ListEntry> &list)
{
    QStringList t;
    for (const ListEntry &e : list)
        t << e.text;
    return t;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named x_data supplies the rows that x
// fetches by column name. Column names and types must therefore agree between the two slots.
class tst_PathTables : public QObject
{
    Q_OBJECT
private slots:
    void records_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows"); // the first rows, fields joined by "|"
        // The third, empty row shows that the final line end starts no further record and that
        // unused rows stay empty.
        QTest::newRow("plain, CR LF") << QByteArray("a,b,1,2,3,4,WP,e,n\r\nc,d,2,,,6,Wits+Survival,f,m\r\n")
                                      << QStringList { "a|b|1|2|3|4|WP|e|n", "c|d|2|||6|Wits+Survival|f|m",
                                             "||||||||" };
        // The last record has no line end and still counts.
        QTest::newRow("LF and lone CR end lines too") << QByteArray("a,b,,,,,,,\nc,d,,,,,,,\re,f,,,,,,,")
                                                      << QStringList { "a|b|||||||", "c|d|||||||", "e|f|||||||" };
        // Shows the reader's uneven trimming: "  a " becomes "a ". Trimming at the end of a field
        // is left to the text functions.
        QTest::newRow("blanks before a field dropped, after it kept")
            << QByteArray("  a ,  b,   1") << QStringList { "a |b|1||||||" };
        QTest::newRow("quoted fields hold commas") << QByteArray("p,\"Name, Long\",1,,,5,WP,\"Burns, then more\",\"x\"")
                                                   << QStringList { "p|Name, Long|1|||5|WP|Burns, then more|x" };
        // The escaped literal is p,"say ""hi""",1 in the file: each doubled quote yields one quote
        // and does not close the field.
        QTest::newRow("doubled quote inside quotes")
            << QByteArray("p,\"say \"\"hi\"\"\",1") << QStringList { "p|say \"hi\"|1||||||" };
        QTest::newRow("text after a closing quote dropped")
            << QByteArray("p,\"Name\" junk,1") << QStringList { "p|Name|1||||||" };
        // The comma after the open quote belongs to the field, so "Name, 1" is one field. The line
        // end still closes it, which keeps one stray quote from swallowing the records below.
        QTest::newRow("open quote ends with its line")
            << QByteArray("p,\"Name, 1\r\nq,r,2") << QStringList { "p|Name, 1|||||||", "q|r|2||||||" };
        QTest::newRow("short line does not shift the next")
            << QByteArray("a,b\r\nc,d,3,,,,,,\r\n") << QStringList { "a|b|||||||", "c|d|3||||||" };
        // Fields 9 and 10 must be skipped up to the line end; otherwise they would spill into the
        // next row, ahead of x.
        QTest::newRow("fields past the ninth dropped")
            << QByteArray("0,1,2,3,4,5,6,7,8,9,10\r\nx,y") << QStringList { "0|1|2|3|4|5|6|7|8", "x|y|||||||" };
        QTest::newRow("empty line is an empty record")
            << QByteArray("a,b\r\n\r\nc,d") << QStringList { "a|b|||||||", "||||||||", "c|d|||||||" };
        QTest::newRow("trailing comma gives an empty field")
            << QByteArray("a,b,,,,,,,\"\",") << QStringList { "a|b|||||||" };
        // 0xE9, 0x93 and 0x94 are é and the curly quotes in Windows-1252. The curly quotes are
        // plain text and do not open a quoted field.
        QTest::newRow("code page") << QByteArray("p,Caf\xe9 \x93quoted\x94,1")
                                   << QStringList { QString::fromUtf8("p|Café “quoted”|1||||||") };
        QTest::newRow("empty file") << QByteArray() << QStringList { "||||||||" };
        // The lengths are needed because a plain C string would end at the NUL. The expected text
        // has 12 characters: three for the first field, a bar, "c" and seven bars.
        QTest::newRow("NUL and control bytes are text")
            << QByteArray("a\0b,c", 5) << QStringList { QString::fromLatin1("a\0b|c|||||||", 12) };
    }
    void records()
    {
        // Just the listed rows are compared, so a case that must prove nothing follows has to list
        // an empty row itself.
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        ThaumTableRows table;
        readPathRecords(fromCodePage(file), table);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(joined(table[size_t(i)]), rows[i]);
    }

    void recordsStopAtTheLastRow()
    {
        // Sixty records are more than either table holds, so reading must stop at the table's end.
        // Each record carries its own number as its name, which makes record i landing in row i
        // easy to check.
        QByteArray file;
        for (int i = 0; i < 60; ++i)
            file += "p," + QByteArray::number(i) + ",1\r\n";
        NecroTableRows necro;
        readPathRecords(fromCodePage(file), necro);
        QCOMPARE(necro[0].field[1], QStringLiteral("0"));
        QCOMPARE(necro[40].field[1], QStringLiteral("40"));
        ThaumTableRows thaum;
        readPathRecords(fromCodePage(file), thaum);
        QCOMPARE(thaum[50].field[1], QStringLiteral("50"));
    }

    void files()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("Thaum.csv");
        ThaumTableRows table;
        table[3].field[1] = "stale";

        // Missing: an empty table.
        readPathFile(path, table);
        // The stale name is gone although there was no file to read, so a failed read cannot leave
        // an earlier table's data showing.
        QCOMPARE(joined(table[3]), QStringLiteral("||||||||"));
        // A folder of that name is not read.
        QVERIFY(QDir(dir.path()).mkdir("necro.csv"));
        // Set again because the read before has cleared it; without this the check below would
        // pass whatever the reader did.
        table[3].field[1] = "stale";
        readPathFile(QDir(dir.path()).filePath("necro.csv"), table);
        QCOMPARE(table[3].field[1], QString());

        // A huge file gives the records at its head.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("h,Head,,,,,,,\r\np,First,1,1,,4,WP,e,n\r\n");
        // No comma or line end occurs in these bytes, so they form one single field of the third
        // record.
        f.write(QByteArray(8 * 1024 * 1024, 'x'));
        // Closing writes out buffered bytes before the reader opens the same path.
        f.close();
        readPathFile(path, table);
        QCOMPARE(joined(table[1]), QStringLiteral("p|First|1|1||4|WP|e|n"));
        // The two lines ahead take 15 and 23 bytes with their line ends, 38 in all. The rest of
        // the read limit is filled by x, one character to the byte.
        QCOMPARE(table[2].field[0].size(), qsizetype(kMaxPathFileRead - 38));
        QCOMPARE(table[3].field[0], QString());
    }

    // A record in UTF-8 (letters the code page lacks) is read so; a page record beside it as ever.
    void fileLinesOutsideTheCodePage()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("Thaum.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // CE A9 is valid UTF-8 for the Greek capital omega. E9 followed by a comma is not valid
        // UTF-8, so that line falls back to the code page. The choice is made line by line, not
        // for the file as a whole.
        f.write("h,Head,,,,,,,\r\np,\xCE\xA9 Sight,1,1,,4,WP,e,n\r\np,Caf\xE9,2\r\n");
        f.close();
        ThaumTableRows table;
        readPathFile(path, table);
        QCOMPARE(joined(table[1]), QString::fromUtf8("p|\u03A9 Sight|1|1||4|WP|e|n"));
        QCOMPARE(table[2].field[1], QString::fromUtf8("Caf\u00E9"));
    }

    void levels_data()
    {
        // A result of 0 means that the text gives no level; usable levels run from 1 to 5.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("6") << "6" << 0;
        QTest::newRow("7") << "7" << 0;
        QTest::newRow("letter") << "a" << 0;
        QTest::newRow("backspace") << "\b" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-2" << 0;
        // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        // Half to even takes 5.5 to 6, yet the result is 5, whereas a typed "6" gives 0. The two
        // cases must be kept apart.
        QTest::newRow("rounds to 6") << "5.5" << 5;
        QTest::newRow("below a half") << "0.4" << 0;
        // Far beyond the range of an int, so the number has to be checked before it is converted.
        QTest::newRow("huge") << "1E300" << 0;
    }
    void levels()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QCOMPARE(pathLevel(text), level);
    }

    void rituals_data()
    {
        // Levels are compared as text: a ritual is listed when its level sorts no later than the
        // primary box. With "3" in the box, "10" is listed because "1" sorts before "3", while
        // "4", "5" and "a" are left out.
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QList<int>>("listed");
        // Ritual rows 26..36 with levels 1, 2, 3, "", 4, 5, 3, "10", " 1", "a", 1.
        QTest::newRow("3") << "3" << QList<int> { 26, 27, 28, 29, 32, 33, 34, 36 };
        // The level " 1" in row 34 is listed too, since a blank sorts before a digit.
        QTest::newRow("1, and \"10\" sorts after it") << "1" << QList<int> { 26, 29, 34, 36 };
        QTest::newRow("5") << "5" << QList<int> { 26, 27, 28, 29, 30, 31, 32, 33, 34, 36 };
        // Nothing but the empty text sorts no later than the empty text, which leaves row 29.
        QTest::newRow("empty box: only empty levels") << "" << QList<int> { 29 };
        QTest::newRow("letter lists the digits") << "z" << QList<int> { 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36 };
    }
    void rituals()
    {
        QFETCH(QString, primary);
        QFETCH(QList<int>, listed);
        ThaumTableRows table;
        // Entry i goes to row 26 + i, so the last one fills row 36, the end of Thaumaturgy's
        // rituals.
        const QStringList levels { "1", "2", "3", "", "4", "5", "3", "10", " 1", "a", "1" };
        for (int i = 0; i < levels.size(); ++i)
            table[size_t(26 + i)].field[2] = levels[i];
        const std::vector<int> got = listedRitualRows(PathDiscipline::Thaumaturgy, table, primary);
        QCOMPARE(QList<int>(got.begin(), got.end()), listed);
        // Necromancy's rituals are rows 16..20.
        NecroTableRows necro;
        // Rows 15 and 21 lie just outside the ritual range. Their level would pass the filter, so
        // their absence from the result proves the bounds.
        necro[15].field[2] = necro[21].field[2] = "1";
        // "2" sorts after "1" and drops row 16; rows 17 to 20 have empty levels and are listed.
        necro[16].field[2] = "2";
        const std::vector<int> n = listedRitualRows(PathDiscipline::Necromancy, necro, u"1");
        QCOMPARE(QList<int>(n.begin(), n.end()), (QList<int> { 17, 18, 19, 20 }));
    }

    void entries_data()
    {
        QTest::addColumn<bool>("thaum");
        QTest::addColumn<bool>("ritual");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("entry");
        // The path, name and level are trimmed before they are joined.
        QTest::newRow("thaum power") << true << false << " Blood | Taste |1 "
                                     << "Thaum Path-Blood 1: Taste";
        QTest::newRow("thaum ritual") << true << true << "Ritual|Ward|3"
                                      << "Thaum Ritual-Lvl 3 - Ward";
        QTest::newRow("necro power") << false << false << "Bone|Tremens|2"
                                     << "Necromancy Path of Bone 2: Tremens";
        // An empty level is not replaced, so two blanks remain before the dash.
        QTest::newRow("necro ritual") << false << true << "Ritual|Vigil|"
                                      << "Necromancy Ritual-Lvl  - Vigil";
    }
    void entries()
    {
        QFETCH(bool, thaum);
        QFETCH(bool, ritual);
        QFETCH(QString, fields);
        QFETCH(QString, entry);
        // The entry functions need just the first three fields; row() leaves the other six empty.
        const PathDiscipline d = thaum ? PathDiscipline::Thaumaturgy : PathDiscipline::Necromancy;
        QCOMPARE(ritual ? ritualEntryText(d, row(fields)) : powerEntryText(d, row(fields)), entry);
    }

    void powerInfo_data()
    {
        QTest::addColumn<bool>("thaum");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("info");
        // The fifth field holds 2, but a Thaumaturgy power shows the blood cost alone. Compare the
        // Necromancy case with both costs below.
        QTest::newRow("thaum, willpower roll")
            << true << "Blood| Taste |1| 1 | 2 | 4 | WP | Learns. | Note. "
            << "Taste:\r\nRequirements: 1BP\r\nRoll Willpower\r\nDiff: 4\r\nEFFECT: \r\nLearns.\r\n\r\nNote.";
        QTest::newRow("thaum, wits and survival")
            << true << "Blood|Taste|1|||6|Wits+Survival|e|n"
            << "Taste:\r\nRequirements: \r\nRoll Wits + Survival\r\nDiff: 6\r\nEFFECT: \r\ne\r\n\r\nn";
        // "Intelligence+Occult" stays unspaced for a power, while the ritual text spaces it out.
        QTest::newRow("thaum, another roll is named as it is")
            << true << "Blood|Taste|1|||6|Intelligence+Occult|e|"
            << "Taste:\r\nRequirements: \r\nRoll Intelligence+Occult\r\nDiff: 6\r\nEFFECT: \r\ne\r\n\r\n";
        // The blank after "Occult" survives: this roll is shown untrimmed.
        QTest::newRow("necro, both costs")
            << false << "Bone|Tremens|1|1|2|7|Dexterity+Occult |e|n"
            << "Tremens:\r\nRequirements: 1 BP 2 WP \r\nRoll Dexterity+Occult \r\nDiff: 7\r\nEFFECT: \r\ne\r\n\r\nn";
        // An empty difficulty drops the whole "Diff" line, but an empty effect and note keep their
        // line ends.
        QTest::newRow("necro, willpower roll, no costs")
            << false << "Bone|Tremens|1||||WP||"
            << "Tremens:\r\nRequirements: \r\nRoll Willpower\r\nEFFECT: \r\n\r\n\r\n";
    }
    void powerInfo()
    {
        QFETCH(bool, thaum);
        QFETCH(QString, fields);
        QFETCH(QString, info);
        QCOMPARE(powerInfoText(thaum ? PathDiscipline::Thaumaturgy : PathDiscipline::Necromancy, row(fields)), info);
    }

    void ritualInfo_data()
    {
        QTest::addColumn<bool>("thaum");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("info");
        // Ritual texts do not begin with the name, unlike power texts. Row 26 is the first ritual
        // and gets no duration sentence.
        QTest::newRow("thaum first ritual: no duration")
            << true << 26 << "R|Ward|1|1||4|Intelligence+Occult|e|n"
            << "Requirements: 1BP\r\nRoll Intelligence + Occult\r\nDiff: 4\r\nEFFECT: \r\ne\r\n\r\nn";
        // Level 3 times five gives 15 minutes. Here "Wits/Survival" is accepted as a roll.
        QTest::newRow("thaum later ritual takes level times five minutes")
            << true << 27 << "R|Ward|3|||6|Wits/Survival|e|n"
            << "Requirements: \r\nRoll Wits + Survival\r\nDiff: 6\r\nEFFECT: \r\ne\r\n\r\nn\r\nTakes 15 minutes to "
               "perform.";
        // The line break after the cost comes with the roll line, so a roll that rituals do not
        // know, here "WP", leaves both out. The empty level counts as 0 minutes.
        QTest::newRow("unknown roll runs the cost into the difficulty")
            << true << 36 << "R|Ward||2||5|WP|e|n"
            << "Requirements: 2BPDiff: 5\r\nEFFECT: \r\ne\r\n\r\nn\r\nTakes 0 minutes to perform.";
        // The level is not rounded as pathLevel() would do: 2.5 times five gives 12.5.
        QTest::newRow("fraction of a level")
            << true << 30 << "R|Ward|2.5|||||e|n"
            << "Requirements: EFFECT: \r\ne\r\n\r\nn\r\nTakes 12.5 minutes to perform.";
        // Row 17 is not the first Necromancy ritual, so the missing duration belongs to the
        // discipline, not to the row.
        QTest::newRow("necro wits and survival, no duration")
            << false << 17 << "R|Vigil|2|1||5|Wits+Survival|e|n"
            << "Requirements: 1BP\r\nRoll Wits + Survival\r\nDiff: 5\r\nEFFECT: \r\ne\r\n\r\nn";
        QTest::newRow("necro slash form is no known roll") << false << 16 << "R|Vigil|2|||5|Wits/Survival|e|n"
                                                           << "Requirements: Diff: 5\r\nEFFECT: \r\ne\r\n\r\nn";
    }
    void ritualInfo()
    {
        QFETCH(bool, thaum);
        QFETCH(int, at);
        QFETCH(QString, fields);
        QFETCH(QString, info);
        // The Necromancy cases use this table as well; their rows 16 and 17 exist in it.
        ThaumTableRows table;
        table[size_t(at)] = row(fields);
        QCOMPARE(ritualInfoText(thaum ? PathDiscipline::Thaumaturgy : PathDiscipline::Necromancy, table, at), info);
        // Row 51 is one past the last row and -1 lies before the first; both give an empty text
        // instead of reading outside the table.
        QCOMPARE(ritualInfoText(PathDiscipline::Thaumaturgy, table, 51), QString());
        QCOMPARE(ritualInfoText(PathDiscipline::Thaumaturgy, table, -1), QString());
    }

    void actionList()
    {
        ThaumTableRows thaum;
        NecroTableRows necro;
        thaum[0] = row("Path|Blood|Level"); // the header row names a shown power
        thaum[1] = row("Blood|Blood|1");
        thaum[2] = row("Blood|Blood Rage|2"); // holds the name of row 1
        thaum[6] = row("Flames|blood|1"); // differs only in case
        thaum[26] = row("Ritual|Ward|1");
        thaum[27] = row("Ritual||1"); // an empty name adds nothing
        thaum[37] = row("Ritual|Ward Beyond|1"); // past the rituals
        necro[1] = row("Bone|Tremens|1");
        necro[16] = row("Ritual|Tremens Rite|1"); // a ritual holding a power's name
        necro[21] = row("Ritual|Tremens Later|1");

        const std::vector<ListEntry> builtIn = actionListEntries(tables());
        // Both tables are filled but nothing is shown, so the result must equal the built-in list:
        // filled rows alone add nothing.
        const std::vector<ListEntry> none = actionListWithPaths(tables(), thaum, {}, necro, {});
        QCOMPARE(none, builtIn);

        // One entry per shown row, kept with its row; rows outside their kind or unnamed add nothing.
        const ShownPowers t { { 1, 6, 0, 26, 51, -1 }, { 26, 27, 37, 1 } };
        const ShownPowers n { { 1, 16, 21 }, { 16 } };
        // The first list holds powers, the second rituals. From t, power rows 1 and 6 and ritual
        // row 26 survive; from n, power row 1 and ritual row 16. Row 16 is dropped as a power but
        // accepted as a ritual.
        const std::vector<ListEntry> list = actionListWithPaths(tables(), thaum, t, necro, n);
        std::vector<ListEntry> added;
        for (const ListEntry &e : list)
            if (e.text.contains("Thaum") || e.text.contains("Necro"))
                added.push_back(e);
        // The filter above keeps the list's order, so this also pins the order of the new entries
        // among themselves.
        const std::vector<ListEntry> expected {
            { "Necromancy Path of Bone 1: Tremens", 1 },
            { "Necromancy Ritual-Lvl 1 - Tremens Rite", 16 },
            { "Thaum Path-Blood 1: Blood", 1 },
            { "Thaum Path-Flames 1: blood", 6 },
            { "Thaum Ritual-Lvl 1 - Ward", 26 },
        };
        QCOMPARE(added, expected);
        // Counts the whole list, so an extra entry without either discipline's name in its text
        // would be noticed too.
        QCOMPARE(list.size(), builtIn.size() + 5);
        // Every entry stands in sorted place among the built-in names.
        for (size_t i = 1; i < list.size(); ++i)
            QVERIFY2(compareListTexts(list[i - 1].text, list[i].text) <= 0, qPrintable(list[i].text));
        // The new entries begin with N or T and must leave the head of the list untouched.
        QCOMPARE(texts(list).first(7), texts(builtIn).first(7));

        // The same power shown twice gives two entries.
        const std::vector<ListEntry> twice = actionListWithPaths(tables(), thaum, { { 1, 1 }, {} }, necro, {});
        QCOMPARE(twice.size(), builtIn.size() + 2);
    }

    // The data files that ship beside the program fill the layout the windows expect: every row in
    // use named, each power at its row's level, every ritual with a level, and rolls the roller can
    // build a pool from.
    void shippedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("thaum");
        QTest::newRow("Thaum.csv") << "Thaum.csv" << true;
        QTest::newRow("necro.csv") << "necro.csv" << false;
    }
    void shippedFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, thaum);
        const PathDiscipline d = thaum ? PathDiscipline::Thaumaturgy : PathDiscipline::Necromancy;
        const PathLayout &l = pathLayout(d);
        // The row count differs by discipline, so the table is sized at run time.
        std::vector<PathTableRow> rows(size_t(l.rowCount));
        // A file that cannot be found reads as an empty table, so it fails at the name check of
        // row 1.
        readPathFile(QStringLiteral(VANTRY_TEST_DATA "/../../assets/") + name, rows);
        QStringList keys;
        for (const TraitBox &b : traitBoxes())
            keys << QString::fromLatin1(b.key);
        QStringList names;
        // Row 0 is the header and is skipped.
        for (int r = 1; r <= l.lastRitual; ++r) {
            const PathTableRow &row = rows[size_t(r)];
            const QString at = name + " row " + QString::number(r);
            QVERIFY2(!trimBlanks(row.field[1]).isEmpty(), qPrintable(at));
            names << row.field[1];
            // Powers come in blocks of five with levels 1 to 5: row 5 must hold "5" and row 6
            // starts again at "1".
            if (l.isPowerRow(r))
                QCOMPARE(row.field[2], QString::number((r - 1) % 5 + 1));
            else
                QVERIFY2(pathLevel(row.field[2]) > 0, qPrintable(at));
            // pathLevel() gives 0 from "6" upward, so higher difficulties are accepted through
            // toInt().
            QVERIFY2(pathLevel(row.field[5]) > 0 || row.field[5].toInt() > 5, qPrintable(at));
            if (row.field[6] != QLatin1String("WP")) {
                const QStringList pair = row.field[6].split(u'+');
                // The match with the trait keys is exact: blanks around the plus would become part
                // of the names and fail.
                QVERIFY2(pair.size() == 2 && keys.contains(pair[0]) && keys.contains(pair[1]), qPrintable(at));
            }
            QVERIFY2(!row.field[7].isEmpty(), qPrintable(at));
        }
        // removeDuplicates() returns how many names it removed, so 0 means that no power or ritual
        // shares its exact name with another.
        QCOMPARE(names.removeDuplicates(), qsizetype(0));
        // Rows after the last ritual must stay unnamed up to the table's end.
        for (int r = l.lastRitual + 1; r < l.rowCount; ++r)
            QCOMPARE(rows[size_t(r)].field[1], QString());
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The class is declared in a .cpp file, so
// its moc output has to be included below.
QTEST_GUILESS_MAIN(tst_PathTables)
#include "tst_pathtables.moc"
