// The weapon files: the built-in lists as written when a file is missing, their reading back into the
// tables, damaged and foreign files, and the lookups and rates the attack rules read.
#include <QTest>

#include "core/combat/WeaponTables.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>

using namespace vantry;

namespace {

// An unreadable or absent file gives the text "<missing>" instead of empty bytes, so a comparison
// with QByteArray() passes only for a file that exists and is empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file object closes at the end of the helper, so the bytes are on disk before a test calls
// loadWeaponFiles. A failed QVERIFY here marks the test as failed but returns only from this
// helper, and the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Splits at LF alone, so in a CR LF file each line keeps its CR: "a\r\nb\r\n" gives "a\r" and
// "b\r". The empty piece after the final LF is dropped, or it would count as a line without commas
// in the field checks.
QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The groups and weapons of the built-in lists in file order: a group name followed by its weapons.
const QStringList kFirearmGroups = {
    "Revolver|Colt Anaconda (.44M)|Colt Python (.357M)|Derringer .38|Llama Comanche .38|Ruger Super Redhawk (.44)|"
    "Smith & Wesson M640 (.38)|Smith & Wesson M686 (.357M)|S & W Model 57 (.41M)|Voss BC (.22M)",
    "Semi-Auto|AMT Automag (.45M)|Beretta 92 (9mm)|Beretta 93R (9mm)|Calico M-950 (9mm)|Colt M1911A (.45)|"
    "Desert Eagle (.50)|Glock 17L (9mm)|Glock 20 (10mm)|H & K P9S (9mm)|L.A.R. Grizzly (.45)|MBA Gyrojet Pistol (13mm "
    "Gy)|"
    "Ruger Mk. II (.22)|SIG/SAUER P226 (9mm)|SIG/SAUER P229 (.40)|S & W ASP (9mm)|S & W Model 1006 (10mm)|"
    "Walther PPK-S (.380)",
    "Light Pistol|Hammerli M280 Target (.22LR)|Heckler & Koch P7M13 (9mm)|Heckler & Koch USP (9mm)",
    "Heavy Pistol|Glock 22 (.40S&W)|Heckler & Koch P7M10 (.40)",
    "Submachine Guns|H & K MP5 (9mm)|Ingram MAC-10 (.45)|Intratec TEC 9 (9mm)|Skorpion M-61(.32 Cz)|Spectre M-4 (9mm)",
    "Light Submachine Guns|Uzi (9mm)|Uzi-Mini (9mm)|Uzi-Micro (9mm)",
    "Rifle|Calico M-105 (.22)|Colt Sporter Delta (5.56mm)|Galil Sniper Rifle (7.62mm)|H & H African (.45M)|"
    "McMillan M-87 (.50)|Remington M700 (.30-06)|Remington M740 (.223)|Ruger 10/22 (.22LR)|Steyr SSG-69 (7.62mm)|"
    "SVD Dragunov (7.62mm RL)|Walther WA-2000 (7.62mm)|Weatherby Mark V (.460WM)",
    "Assault Rifle|AK-47 (7.62mm R)|Colt M-16A1 (5.56mm)|FN-FAL (7.62)|L85A1 (5.56mm)|Steyr AUG (5.56mm)",
    "Shotgun|AAI CA WS Flechette|Entry Team Striker (12ga)|Franchi SPAS-12 (12ga)|Ithaca MAG-10 (10ga)|"
    "Jackhammer MK 3A-2 (12ga)|MossbergM500 (12ga)|Remington 87OP (12ga)|Street Sweeper (12ga)|USAS-12 (12ga)",
    "Archaic Firearm|Matchlock Pistol (1400's)|Matchlock Rifle (1400's)|Wheellock Pistol (1500's)|"
    "Wheellock Rifle (1500's)|Flintlock Pistol (1600's)|Flintlock Rifle (1600's)|Dueling Pistol (1770)|"
    "'Brown Bess' Rifle (1700's)|Percussion Pistol (1800's)|Percussion Rifle (1800's)",
    "Heavy / Misc. Weapon|Flamethrower|M-19 Grenade Launcher|M-60 Machine Gun (7.62mm)|Recoilless Rifle (57mm)|"
    "Stinger SAM|Fragmentation Grenade|Concussion Grenade|Smoke Grenade|Tear Gas",
};

// Knife, Polearm and Staff are each a group and also a weapon, and the weapon Knife stands under
// Thrown, far below the group Knife. The lookups test depends on these double names. Names stand
// here without the blanks some file lines have around them, because the reader trims fields.
const QStringList kMeleeGroups = {
    "Axe/Pick|Axe|Battle Pick|Hand Axe|Kama",
    "Sword|Bastard|Broadsword|Butterfly|Cavalry Saber|Fencing|Falchion|Hook|Katana|Longsword|Ninja-to|Rapier|"
    "Scimitar|Shortsword|Two-handed|Urumi|Wakizashi",
    "Knife|Steak Knife|Butcher Knife|Fighting Knife|Balisong|Bokken|Bundi-katar|Bayonet|Cinqueda|Dagger|Kris|"
    "Stiletto|Switchblade",
    "Blunt|Baton|Club|Baseball Bat|Mace|Sai|Tonfa|War Hammer",
    "Fist-Load|Broken Bottle|Bagh nakh|Brass knuckles|Cestus|Stake",
    "Flex Weapon|Chain|Flail|Garrote|Kusari|Kusarigama|Manriki-gusari|Morningstar|Nunchaku|Steel Whip|"
    "Three-section Staff|Whip",
    "Polearm|Polearm|Glaive|Guisarme|Halberd|Lance|Naginata|Spear|Trident",
    "Power Tool|Chainsaw|Industrial Drill|Jackhammer",
    "Staff|Shikomi-zue|Staff|Quarterstaff",
    "Ranged|Blowgun|Fukimi-bari|Longbow|Shortbow|Crossbow|Javelin",
    "Slings|Hand Sling|Staff Sling",
    "Thrown|Boomerang|Knife|Shuriken|War Dart|Throwing Axe",
};

// "G:Group" or "W:Name" for each record in table order, from the first record on.
template <typename Table, typename DiffOf> QStringList layout(const Table &table, int first, int count, DiffOf diffOf)
{
    QStringList out;
    // The end is exclusive, and first lets the caller step over the firearm header: its difficulty
    // text is no number, so it would come out as "G:Name".
    for (int r = first; r < count; ++r) {
        const auto &row = table[size_t(r)];
        // Only the Group kind is told apart here, so a row of kind Skipped would also get "W:".
        out << ((weaponRowKind(diffOf(row)) == WeaponRowKind::Group ? QStringLiteral("G:") : QStringLiteral("W:"))
            + row.name);
    }
    return out;
}

// Builds the same text form as layout, so that one comparison checks names, order and kinds
// together. "Slings|Hand Sling|Staff Sling" becomes "G:Slings", "W:Hand Sling", "W:Staff Sling".
QStringList expectedLayout(const QStringList &groups)
{
    QStringList out;
    for (const QString &g : groups) {
        const QStringList parts = g.split(QLatin1Char('|'));
        out << QStringLiteral("G:") + parts.first();
        for (int i = 1; i < parts.size(); ++i)
            out << QStringLiteral("W:") + parts[i];
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the rows for the slot of the same name without that ending, which then runs once per row.
// Each test builds its own tables and temporary folder, so none depends on what an earlier one
// left.
class TestWeaponTables : public QObject
{
    Q_OBJECT

private slots:
    void defaultFilesAreTheBuiltInLists();
    void defaultFilesReadBack();
    void quotedLinesStandAsWritten_data();
    void quotedLinesStandAsWritten();
    void missingFilesAreWrittenOnce();
    void existingFilesAreNeverRewritten();
    void lettersOutsideTheCodePage();
    void emptyMeleeFileGivesNoWeapons();
    void fileWithoutHeaderLine();
    void damagedRecords_data();
    void damagedRecords();
    void tooManyRecordsAreLeftOut();
    void hugeAndForeignFiles();
    void unwritableFolderLeavesTablesEmpty();
    void aFullFolderGetsTheFilesAtTheNextStart();
    void rowKinds_data();
    void rowKinds();
    void lookups();
    void rates_data();
    void rates();
};

void TestWeaponTables::defaultFilesAreTheBuiltInLists()
{
    const QByteArray firearms = defaultFirearmsFile();
    const QByteArray melee = defaultMeleeFile();
    // The 96 firearm lines are one header, 11 group lines and 84 weapons. The melee list has no
    // header, so its 94 lines are 12 groups and 82 weapons. Adding a default weapon changes these
    // counts, the group lists above and the row numbers used in other tests.
    QCOMPARE(firearms.count("\r\n"), 96);
    QCOMPARE(melee.count("\r\n"), 94);
    QVERIFY(firearms.endsWith("\r\n") && melee.endsWith("\r\n"));
    // Every line ends in CR LF and holds nothing but plain text.
    for (const QByteArray &bytes : { firearms, melee }) {
        // The two counts together rule out stray line ends: an LF without a CR breaks the first
        // comparison, a CR without an LF the second.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        // Only printable ASCII from 0x20 to 0x7E passes, so the default lists read the same
        // whether a line is taken as UTF-8 or as code page text. A tab would fail too.
        for (char c : bytes)
            QVERIFY(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F));
    }
    QVERIFY(firearms.startsWith("Name,diff,Dam,weapmod,rate,clip,init\r\nRevolver, 0, 0, 0,0,0,0\r\n"));
    QVERIFY(melee.startsWith("Axe/Pick, 0, 0, 0,0\r\n"));
    QVERIFY(melee.endsWith("\r\nThrowing Axe, 5 ,0, 0,0\r\n"));
    // Seven and five fields on every line.
    for (const QByteArray &line : fileLines(firearms))
        QCOMPARE(line.count(','), 6);
    for (const QByteArray &line : fileLines(melee))
        QCOMPARE(line.count(','), 4);
}

void TestWeaponTables::defaultFilesReadBack()
{
    WeaponTables t;
    // The returned number counts every record, header and group lines included, not just weapons.
    // The qint16 around the expected value is there because QCOMPARE wants the same type on both
    // sides.
    QCOMPARE(readFirearmRecords(defaultFirearmsFile(), t), qint16(96));
    QCOMPARE(readMeleeRecords(defaultMeleeFile(), t), qint16(94));
    const FirearmRow &header = t.FirearmTable[0];
    QCOMPARE(QStringList(
                 { header.name, header.diff, header.damage, header.accuracy, header.rate, header.clip, header.init }),
        QStringList({ "Name", "diff", "Dam", "weapmod", "rate", "clip", "init" }));
    // The header is stored as an ordinary row 0. Since "diff" is no number it counts as a group
    // line, which keeps it from being taken for a weapon.
    QCOMPARE(weaponRowKind(header.diff), WeaponRowKind::Group);

    // The two row types name their difficulty field differently, so each table brings its own
    // accessor for layout. The views point into the strings held by t, which outlives both calls.
    auto firearmDiff = [](const FirearmRow &r) { return QStringView(r.diff); };
    auto meleeDiff = [](const MeleeRow &r) { return QStringView(r.difficulty); };
    // Firearms start at row 1 to leave out the header, melee weapons at row 0 because their first
    // line is already a group.
    QCOMPARE(layout(t.FirearmTable, 1, t.FirearmCount, firearmDiff), expectedLayout(kFirearmGroups));
    QCOMPARE(layout(t.MeleeTable, 0, t.MeleeCount, meleeDiff), expectedLayout(kMeleeGroups));

    // The row after the last record is empty; every default weapon has numbers in its fields.
    QCOMPARE(t.FirearmTable[96].name, QString());
    QCOMPARE(t.MeleeTable[94].name, QString());
    // Column 0 is the name, so the check starts at column 1. Group rows are covered as well, since
    // their fields hold zeros and not blanks.
    for (int r = 1; r < 96; ++r)
        for (int c = 1; c < FirearmFields; ++c)
            QVERIFY2(!t.FirearmTable[size_t(r)].column(c).isEmpty(), qPrintable(t.FirearmTable[size_t(r)].name));

    // The weapon the attack rules' examples use.
    const FirearmRow &m686 = t.FirearmTable[size_t(findFirearmRow(t, u"Smith & Wesson M686 (.357M)"))];
    QCOMPARE(QStringList({ m686.diff, m686.damage, m686.accuracy, m686.rate, m686.clip }),
        QStringList({ "6", "5", "0", "2", "6" }));
}

void TestWeaponTables::quotedLinesStandAsWritten_data()
{
    QTest::addColumn<bool>("firearm");
    QTest::addColumn<QByteArray>("line");
    // The uneven blanks are part of what is tested: "Light Submachine Guns , 0" has one before its
    // comma and "AAI CA WS Flechette, 6 ,8" one after the 6. Tidying the spacing here or in the
    // built-in lists makes the rows fail.
    const char *firearms[] = { "Name,diff,Dam,weapmod,rate,clip,init", "Revolver, 0, 0, 0,0,0,0",
        "Assault Rifle, 0, 0, 0, 0, 0, 0", "Light Submachine Guns , 0, 0, 0,0,0,0",
        "Colt Anaconda (.44M), 6, 6, 0, 2, 6, 0", "Derringer .38, 6, 4, -1,2,2,1",
        "Beretta 93R (9mm), 6, 3, 0, -15, 21, -2", "H & K MP5 (9mm), 6, 4, 1,-3,30,1",
        "Calico M-950 (9mm), 6, 4, 0,4,100,0", "AK-47 (7.62mm R), 7, 7, 1, 3FA, 30, 0",
        "M-60 Machine Gun (7.62mm), 7, 7, 0,5FA,100,0", "AAI CA WS Flechette, 6 ,8, 0,2,12,0",
        "Franchi SPAS-12 (12ga), 6, 8, 1,-2,8,0", "Weatherby Mark V (.460WM), 8, 10, 0,1,3,0",
        "Stinger SAM, 8, 10, 0,1,1,-1", "Smoke Grenade, 4, 0, 0,1,1,0" };
    const char *melee[] = { "Axe/Pick, 0, 0, 0,0", "Sword,0,0,0,0", "Axe, 6, 4, 1,0", "Broadsword, 6 , 3, 1,-1",
        "Falchion,  6, 2, 1,1", "Steak Knife, 4,1,0,0", "Baseball Bat ,4 ,1, 0,1", "Garrote, 6 , 3, 0,-3",
        "Industrial Drill, 6 , 4, -2,-2", "Blowgun,  6,0, 1,0", "Knife, 7 , 1, 0,1", "Throwing Axe, 5 ,0, 0,0" };
    // The line itself serves as the row name, so a failure report shows which line is not in the
    // list.
    for (const char *l : firearms)
        QTest::newRow(l) << true << QByteArray(l);
    for (const char *l : melee)
        QTest::newRow(l) << false << QByteArray(l);
}

void TestWeaponTables::quotedLinesStandAsWritten()
{
    QFETCH(bool, firearm);
    QFETCH(QByteArray, line);
    const QList<QByteArray> lines = fileLines(firearm ? defaultFirearmsFile() : defaultMeleeFile());
    // The CR is added because fileLines leaves it on each line. The whole line has to match, so a
    // changed blank is noticed even where the parsed fields would be equal.
    QVERIFY(lines.contains(line + '\r'));
}

void TestWeaponTables::missingFilesAreWrittenOnce()
{
    QTemporaryDir dir;
    const QString fire = dir.filePath("Firearms.txt"), melee = dir.filePath("melee.txt");
    WeaponTables t;
    loadWeaponFiles(fire, melee, t);
    QCOMPARE(fileBytes(fire), defaultFirearmsFile());
    QCOMPARE(fileBytes(melee), defaultMeleeFile());
    QCOMPARE(t.FirearmCount, qint16(96));
    QCOMPARE(t.MeleeCount, qint16(94));
    // Nothing is left beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestWeaponTables::existingFilesAreNeverRewritten()
{
    QTemporaryDir dir;
    const QString fire = dir.filePath("Firearms.txt"), melee = dir.filePath("melee.txt");
    // Both lists are much shorter than the built-in ones, so a rewrite would show in the bytes and
    // an addition of default rows in the counts.
    const QByteArray shortFire = "Name,diff,Dam,weapmod,rate,clip,init\r\nRevolver, 0, 0, 0,0,0,0\r\n"
                                 "Colt Python (.357M), 6, 5, 0, 2, 6, 0\r\n";
    const QByteArray shortMelee = "Knife,0,0,0,0\nDagger, 4, 1, 1,1\n"; // LF alone is read too
    writeBytes(fire, shortFire);
    writeBytes(melee, shortMelee);
    WeaponTables t;
    loadWeaponFiles(fire, melee, t);
    QCOMPARE(fileBytes(fire), shortFire);
    QCOMPARE(fileBytes(melee), shortMelee);
    // Header, Revolver and Colt Python make three records, which puts the weapon in row 2.
    QCOMPARE(t.FirearmCount, qint16(3));
    QCOMPARE(t.FirearmTable[2].name, QStringLiteral("Colt Python (.357M)"));
    QCOMPARE(t.MeleeCount, qint16(2));
    QCOMPARE(t.MeleeTable[1].accuracy, QStringLiteral("1"));

    // A second start over the tables it filled before forgets the first reading's rows.
    writeBytes(melee, "Axe, 6, 4, 1,0\r\n");
    loadWeaponFiles(fire, melee, t);
    QCOMPARE(t.MeleeCount, qint16(1));
    // Row 1 held Dagger after the first reading. With only one record in the new file it must be
    // empty again, because the row after the last record has to be blank.
    QCOMPARE(t.MeleeTable[1].name, QString());
}

// A line in UTF-8 (a name the code page lacks letters for) is read so; a page line beside it as ever.
void TestWeaponTables::lettersOutsideTheCodePage()
{
    QTemporaryDir dir;
    const QString fire = dir.filePath("Firearms.txt"), melee = dir.filePath("melee.txt");
    writeBytes(fire, defaultFirearmsFile());
    // The encoding is chosen for each line. C5 81 is valid UTF-8 for U+0141, while E0 followed by
    // a blank is not valid UTF-8, so that line is read by the code page, where E0 is U+00E0. One
    // choice for the whole file would spoil one of the two names.
    writeBytes(melee, "Axes,0,0,0,0\r\n\xC5\x81uk bojowy, 6, 4, 1,0\r\nCouteau \xE0 pain, 4,1,0,0\r\n");
    WeaponTables t;
    loadWeaponFiles(fire, melee, t);
    QCOMPARE(t.MeleeCount, qint16(3));
    QCOMPARE(t.MeleeTable[1].name, QString::fromUtf8("\u0141uk bojowy"));
    QCOMPARE(t.MeleeTable[2].name, QString::fromUtf8("Couteau \u00E0 pain"));
}

// An existing file of zero bytes is a list without weapons, not a missing file, so the defaults
// are not written over it. The firearms file is absent in the same call and does get its defaults,
// which shows that the two files are handled separately.
void TestWeaponTables::emptyMeleeFileGivesNoWeapons()
{
    QTemporaryDir dir;
    const QString melee = dir.filePath("melee.txt");
    writeBytes(melee, QByteArray());
    WeaponTables t;
    loadWeaponFiles(dir.filePath("Firearms.txt"), melee, t);
    QCOMPARE(t.MeleeCount, qint16(0));
    QCOMPARE(fileBytes(melee), QByteArray());
    QCOMPARE(t.FirearmCount, qint16(96));
}

// Row 0 is not reserved for a header: the reader stores whatever the first line holds. Code that
// skips row 0 unseen would lose the first record of such a file.
void TestWeaponTables::fileWithoutHeaderLine()
{
    WeaponTables t;
    QCOMPARE(readFirearmRecords("Revolver, 0, 0, 0,0,0,0\r\nDerringer .38, 6, 4, -1,2,2,1\r\n", t), qint16(2));
    QCOMPARE(t.FirearmTable[0].name, QStringLiteral("Revolver"));
    QCOMPARE(t.FirearmTable[1].accuracy, QStringLiteral("-1"));
}

void TestWeaponTables::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lastRecord"); // the fields of the last record read

    // The fields a short record lacks come out empty, and a last line without a line end still
    // counts.
    QTest::newRow("short last record") << QByteArray("Axe, 6, 4, 1,0\r\nClub, 4") << 2
                                       << QStringList { "Club", "4", "", "", "" };
    QTest::newRow("name only") << QByteArray("Club\r\n") << 1 << QStringList { "Club", "", "", "", "" };
    QTest::newRow("extra fields are left out")
        << QByteArray("Axe, 6, 4, 1,0, 9, 9, 9\r\n") << 1 << QStringList { "Axe", "6", "4", "1", "0" };
    QTest::newRow("blank lines are no records")
        << QByteArray("\r\nAxe, 6, 4, 1,0\r\n   \r\n\r\n\t\r\n") << 1 << QStringList { "Axe", "6", "4", "1", "0" };
    QTest::newRow("blanks and tabs around fields")
        << QByteArray("  Baseball Bat \t,4 ,1, 0,1\r\n") << 1 << QStringList { "Baseball Bat", "4", "1", "0", "1" };
    QTest::newRow("lone CR line ends") << QByteArray("Axe, 6, 4, 1,0\rClub, 4, 2, 0,0") << 2
                                       << QStringList { "Club", "4", "2", "0", "0" };
    // The commas make this a record even though all its fields are empty, unlike the lines of
    // blanks or tabs above.
    QTest::newRow("empty fields") << QByteArray(",,,,\r\n") << 1 << QStringList { "", "", "", "", "" };
    QTest::newRow("code page") << QByteArray("Epee \xE9, 6, 2, 1,2\r\n") << 1
                               << QStringList { QString::fromUtf8("Epee \u00E9"), "6", "2", "1", "2" };
    QByteArray junk;
    // 131 is odd, so each run of 256 steps yields every byte value once, and 4096 bytes hold 16
    // such runs. Commas, CR, LF and zero bytes are all among them (i = 2 gives 269 & 0xFF = 13, a
    // CR), and the junk is the same on every run.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 131 + 7) & 0xFF);
    // A count of -1 means that no exact result is expected; only the limits that hold for any
    // input are checked.
    QTest::newRow("binary junk") << junk << -1 << QStringList();
}

void TestWeaponTables::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QStringList, lastRecord);
    WeaponTables t;
    const qint16 read = readMeleeRecords(bytes, t);
    // At most MeleeRows - 1 records are accepted, which keeps one empty row at the end. That is
    // why indexing the table with the count itself, as the next check does, stays in range.
    QVERIFY(read >= 0 && read <= MeleeRows - 1);
    QCOMPARE(t.MeleeTable[size_t(read)].name, QString());
    if (count < 0)
        return;
    // From here on count is at least 1 in every data row, so read - 1 and count - 1 are valid
    // rows. A new data row with no records would need its own way out before this point.
    QCOMPARE(int(read), count);
    const MeleeRow &r = t.MeleeTable[size_t(read - 1)];
    QCOMPARE(QStringList({ r.name, r.difficulty, r.damage, r.accuracy, r.initiative }), lastRecord);
    // The firearm reader splits the same way, into seven fields.
    readFirearmRecords(bytes, t);
    QCOMPARE(int(t.FirearmCount), count);
    QCOMPARE(t.FirearmTable[size_t(count - 1)].name, lastRecord.first());
}

void TestWeaponTables::tooManyRecordsAreLeftOut()
{
    QByteArray many;
    // 500 records exceed both tables, which take 200 firearms and 160 melee weapons. The same
    // bytes serve both readers, since the melee reader drops the last two of the seven fields.
    for (int i = 0; i < 500; ++i)
        many += "Gun " + QByteArray::number(i) + ", 6, 4, 0,1,1,0\r\n";
    WeaponTables t;
    QCOMPARE(readFirearmRecords(many, t), qint16(200));
    QCOMPARE(t.FirearmTable[199].name, QStringLiteral("Gun 199"));
    // Even a full table keeps its last row empty, so passes that run on to the row after the last
    // record still find a blank one.
    QCOMPARE(t.FirearmTable[200].name, QString());
    QCOMPARE(readMeleeRecords(many, t), qint16(160));
    QCOMPARE(t.MeleeTable[159].name, QStringLiteral("Gun 159"));
    QCOMPARE(t.MeleeTable[160].name, QString());
}

void TestWeaponTables::hugeAndForeignFiles()
{
    QTemporaryDir dir;
    const QString fire = dir.filePath("Firearms.txt"), melee = dir.filePath("melee.txt");
    // A file far larger than any weapon list: its first records are read, the rest left out.
    QByteArray huge = "Axe, 6, 4, 1,0\r\n" + QByteArray(3 * 1024 * 1024, 'x') + "\r\nClub, 4, 2, 0,0\r\n";
    writeBytes(melee, huge);
    // A folder of the name is not replaced and gives no records.
    QVERIFY(QDir(dir.path()).mkdir("Firearms.txt"));
    WeaponTables t;
    loadWeaponFiles(fire, melee, t);
    QCOMPARE(t.FirearmCount, qint16(0));
    QVERIFY(QFileInfo(fire).isDir());
    // Neither the 3 MiB run of x nor Club behind it becomes a record, so Axe is the only one.
    QCOMPARE(t.MeleeCount, qint16(1));
    QCOMPARE(t.MeleeTable[0].name, QStringLiteral("Axe"));
    // The size on disk is unchanged: reading just the first part must not shorten the user's file.
    QCOMPARE(QFileInfo(melee).size(), qint64(huge.size()));

    // A pipe of the name is neither written nor opened, so reading cannot block.
    QTemporaryDir other;
    const QString pipe = other.filePath("melee.txt");
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here, so a loader that opened it would hang this test instead of failing it.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The tables still hold the results of the load before, no firearms and one melee weapon, so
    // both counts have to change.
    loadWeaponFiles(other.filePath("Firearms.txt"), pipe, t);
    QCOMPARE(t.FirearmCount, qint16(96));
    QCOMPARE(t.MeleeCount, qint16(0));
}

void TestWeaponTables::unwritableFolderLeavesTablesEmpty()
{
    // A program folder the files cannot be written into (here: one that is gone).
    QTemporaryDir dir;
    WeaponTables t;
    // The table is filled first, so the zero count and the empty row 0 below prove that a failed
    // load clears old rows, and not merely that a fresh table is empty.
    readFirearmRecords(defaultFirearmsFile(), t);
    loadWeaponFiles(dir.filePath("gone/Firearms.txt"), dir.filePath("gone/melee.txt"), t);
    QCOMPARE(t.FirearmCount, qint16(0));
    QCOMPARE(t.MeleeCount, qint16(0));
    QCOMPARE(t.FirearmTable[0].name, QString());
    // The loader must not create the folder that is missing.
    QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
}

void TestWeaponTables::aFullFolderGetsTheFilesAtTheNextStart()
{
    // A full disk stops the default files short (here at half the firearms file's size): no piece
    // of one is left to be read as the user's list from then on, and the next start writes them.
    QTemporaryDir dir;
    const QString fire = dir.filePath("Firearms.txt"), melee = dir.filePath("melee.txt");
    WeaponTables t;
    QVERIFY(
        vantry::test::withFileSizeLimit(defaultFirearmsFile().size() / 2, [&] { loadWeaponFiles(fire, melee, t); }));
    // The listing takes in folders and hidden files, so neither default file, whole or in part,
    // nor a leftover temporary one may remain. Without NoDotAndDotDot the entries "." and ".."
    // would always be in it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(t.FirearmCount, qint16(0));
    // The same call without the limit now finds both files missing and writes them in full. Had a
    // cut-off piece stayed behind, it would count as an existing file and never be replaced.
    loadWeaponFiles(fire, melee, t);
    QCOMPARE(fileBytes(fire), defaultFirearmsFile());
    QCOMPARE(fileBytes(melee), defaultMeleeFile());
    QCOMPARE(t.FirearmCount, qint16(96));
}

void TestWeaponTables::rowKinds_data()
{
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<int>("kind");
    QTest::newRow("0") << "0" << int(WeaponRowKind::Group);
    // Because an empty difficulty means a group, the blank row after the last record acts as a
    // group without a name.
    QTest::newRow("empty") << "" << int(WeaponRowKind::Group);
    QTest::newRow("diff") << "diff" << int(WeaponRowKind::Group);
    QTest::newRow("x") << "x" << int(WeaponRowKind::Group);
    QTest::newRow("6") << "6" << int(WeaponRowKind::Weapon);
    // A leading number is enough: "7x" counts as 7 and is a weapon, while "x" has none and is
    // treated like 0.
    QTest::newRow("7x") << "7x" << int(WeaponRowKind::Weapon);
    QTest::newRow("-1") << "-1" << int(WeaponRowKind::Skipped);
}

void TestWeaponTables::rowKinds()
{
    QFETCH(QString, difficulty);
    QFETCH(int, kind);
    QCOMPARE(int(weaponRowKind(difficulty)), kind);
}

void TestWeaponTables::lookups()
{
    WeaponTables t;
    readFirearmRecords(defaultFirearmsFile(), t);
    readMeleeRecords(defaultMeleeFile(), t);
    // "Baseball Bat " is found by its name without the blank.
    const int bat = findMeleeWeaponRow(t, u" Baseball Bat");
    // The result is -1 when nothing is found, and row 0 of the default list is the group Axe/Pick,
    // so a weapon's row is above 0.
    QVERIFY(bat > 0);
    QCOMPARE(t.MeleeTable[size_t(bat)].name, QStringLiteral("Baseball Bat"));
    // Names that are group lines too find the weapon.
    for (const char *name : { "Knife", "Polearm", "Staff" }) {
        // The group line of each of these names comes before the weapon, so a lookup that stopped
        // at the first equal name would return a row with difficulty 0.
        const int r = findMeleeWeaponRow(t, QString::fromLatin1(name));
        QVERIFY(r > 0);
        QCOMPARE(weaponRowKind(t.MeleeTable[size_t(r)].difficulty), WeaponRowKind::Weapon);
    }
    QCOMPARE(t.MeleeTable[size_t(findMeleeWeaponRow(t, u"Knife"))].difficulty, QStringLiteral("7"));
    // Every default weapon is found, each in its own row.
    for (int r = 1; r < t.FirearmCount; ++r)
        if (weaponRowKind(t.FirearmTable[size_t(r)].diff) == WeaponRowKind::Weapon)
            QCOMPARE(findFirearmRow(t, t.FirearmTable[size_t(r)].name), r);
    // The whole name has to match: the table has "Colt Python (.357M)", and its beginning alone
    // finds nothing. "Sword" fails for another reason, as it exists only as a group line.
    QCOMPARE(findFirearmRow(t, u"Colt Python"), -1);
    QCOMPARE(findMeleeWeaponRow(t, u"Sword"), -1);
    // The empty row after the last record is looked at: an empty name finds it, never a row beyond.
    QCOMPARE(findMeleeWeaponRow(t, u""), -1);
    // The firearm lookup goes by the name alone and returns the blank row 96, while the melee
    // lookup accepts only weapon rows and gives -1. Callers that may pass an empty name have to
    // expect this difference.
    QCOMPARE(findFirearmRow(t, u""), 96);
    t.FirearmCount = 9999; // a count out of range never reads past the table
    QCOMPARE(findFirearmRow(t, u"nothing"), -1);
}

void TestWeaponTables::rates_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("shots");
    QTest::addColumn<bool>("automatic");
    // The number without its sign gives the shots, and either a minus sign or "FA" marks automatic
    // fire. So "-15" means 15 shots on automatic, and "4" means 4 single shots.
    QTest::newRow("3FA") << "3FA" << 3 << true;
    QTest::newRow("-3") << "-3" << 3 << true;
    QTest::newRow("4") << "4" << 4 << false;
    QTest::newRow("-15") << "-15" << 15 << true;
    QTest::newRow(" 5FA") << " 5FA" << 5 << true;
    // Text without a number, such as the header's own field, gives 0 shots, so callers must be
    // ready for zero.
    QTest::newRow("rate") << "rate" << 0 << false;
    // The exponent is read as part of the number, and the result is cut to 1000000, which keeps a
    // value like 1e30 within the range of int.
    QTest::newRow("huge") << "1e30" << 1000000 << false;
}

void TestWeaponTables::rates()
{
    QFETCH(QString, rate);
    QFETCH(int, shots);
    QFETCH(bool, automatic);
    const FireRate r = fireRate(rate);
    QCOMPARE(r.shots, shots);
    QCOMPARE(r.automatic, automatic);
}

QTEST_GUILESS_MAIN(TestWeaponTables)
#include "tst_weapontables.moc"
