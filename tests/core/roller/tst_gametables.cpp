/*
 * Checks the built-in game tables and the functions that read and list them. The cell tests pin
 * single texts by row and column, so a row that moves is noticed; readActionEntry splits an action
 * text into name, trait keys and difficulty; the list functions turn table rows into ListEntry
 * values, a text with its row number, in the order of compareListTexts; the find functions go back
 * from a text to its row. Most tests share one constant set of tables, while buildHalves fills its
 * own to see the two build steps apart.
 */
#include <QTest>

#include "core/roller/ActionEntry.h"
#include "core/roller/GameTables.h"
#include "core/roller/SortedLists.h"
#include "support/BuiltInTables.h"

#include <QElapsedTimer>

#include <set>

using namespace vantry;

namespace {

// Built on the first call and shared by the tests after that. It is const, so no test can change
// what a later one sees.
const GameTables &tables()
{
    static const GameTables t = test::builtInTables();
    return t;
}

// Lets one data table cover six tables of different types. An action is a single text, so col has
// no effect for it. An unknown table name gives a text that no row expects, so a misspelt name
// fails its row.
QString cellOf(const QString &table, int row, int col)
{
    const GameTables &t = tables();
    if (table == "action")
        return t.ActionList.at(row);
    if (table == "maneuver")
        return t.ManeuverTable.at(row).column(col);
    if (table == "hit")
        return t.HitLocations.at(row).column(col);
    if (table == "ammo")
        return t.AmmoTable.at(row).column(col);
    if (table == "gauge")
        return t.ShotgunGauges.at(row).column(col);
    if (table == "shotgun")
        return t.ShotgunAmmo.at(row).column(col);
    return QStringLiteral("<no table>");
}

// Drops the row numbers, so a test can compare the order of the texts alone; rows below does the
// opposite.
QStringList texts(const std::vector<ListEntry> &list)
{
    QStringList out;
    for (const auto &e : list)
        out << e.text;
    return out;
}

QList<int> rows(const std::vector<ListEntry> &list)
{
    QList<int> out;
    for (const auto &e : list)
        out << e.row;
    return out;
}

// The number of blanks decides the order here: three blanks sort before two and two before one,
// which puts Firearms, Melee and Brawl in this sequence. Changing the blanks in the action table
// would reorder the list.
const QStringList NumberedActions = { "1  Attack:   Firearms", "1  Attack:  Melee", "1  Attack: Brawl", "2  Dodge",
    "3  Damage Roll", "4  Soak Aggravated Damage", "4  Soak Normal Damage" };

} // namespace

class tst_GameTables : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit mainly at the ends of the tables and where one kind of entry changes to
    // another, where an inserted or lost row shows at once.
    void exactCells_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        QTest::newRow("action first") << "action" << 0 << 0 << "1  Attack:   Firearms -Dexterity -Firearms (6)";
        QTest::newRow("action melee") << "action" << 1 << 0 << "1  Attack:  Melee -Melee -Dexterity (6)";
        QTest::newRow("action two blanks before key")
            << "action" << 21 << 0 << "Entice someone /Attract  -Appearance -Subterfuge (7)";
        QTest::newRow("action WP") << "action" << 33 << 0 << "Holdup -Manipulation -Intimidation (WP)";
        QTest::newRow("action soak") << "action" << 42 << 0 << "4  Soak Aggravated Damage -Fortitude (6)";
        QTest::newRow("action name in parens")
            << "action" << 46 << 0 << "Carousing (loosening others up) -Charisma -Empathy (6)";
        QTest::newRow("action last") << "action" << 51 << 0 << "Intimidate /Aggressive -Strength -Intimidation (6)";

        // The rows for Block go through the columns of a maneuver: 0 name, 1 requirements, 2 init,
        // 3 acc, 4 dmg, 5 move, 6 traits, 7 effects, 8 group, 11 kind.
        QTest::newRow("block name") << "maneuver" << 0 << 0 << "Block";
        QTest::newRow("block requirements empty") << "maneuver" << 0 << 1 << "";
        QTest::newRow("block init") << "maneuver" << 0 << 2 << "4";
        QTest::newRow("block acc") << "maneuver" << 0 << 3 << "0";
        QTest::newRow("block dmg") << "maneuver" << 0 << 4 << "-";
        QTest::newRow("block move") << "maneuver" << 0 << 5 << "-";
        QTest::newRow("block traits") << "maneuver" << 0 << 6 << "-Dodge -Stamina";
        QTest::newRow("block effects") << "maneuver" << 0 << 7 << "I2";
        QTest::newRow("block group") << "maneuver" << 0 << 8 << "X";
        QTest::newRow("column 9 unused") << "maneuver" << 0 << 9 << "";
        QTest::newRow("column 10 unused") << "maneuver" << 0 << 10 << "";
        QTest::newRow("block kind") << "maneuver" << 0 << 11 << "B";
        // A column outside 0 to 11 gives an empty text, so a caller need not check the column
        // before asking.
        QTest::newRow("column past the table") << "maneuver" << 0 << 12 << "";
        QTest::newRow("column negative") << "maneuver" << 0 << -1 << "";
        QTest::newRow("brawl disarm") << "maneuver" << 16 << 0 << "Disarm";
        QTest::newRow("hyper fist move") << "maneuver" << 24 << 5 << "One";
        QTest::newRow("handstand move") << "maneuver" << 35 << 5 << "-2/One";
        QTest::newRow("iron broom requirements") << "maneuver" << 37 << 1 << "-Brawl2 -Athletics1 -FootSweep -WP";
        QTest::newRow("choke hold damage") << "maneuver" << 44 << 4 << "1HL";
        QTest::newRow("pin improved") << "maneuver" << 49 << 0 << "Pin (Improved)";
        QTest::newRow("pin improved damage") << "maneuver" << 49 << 4 << "2/1";
        QTest::newRow("pin improved move") << "maneuver" << 49 << 5 << "1/One";
        // The blank belongs to the name. It puts this entry at the head of the sorted lists, and
        // findManeuverRow has to see past it.
        QTest::newRow("throw leading blank") << "maneuver" << 59 << 0 << " Throw";
        QTest::newRow("maka wara init") << "maneuver" << 65 << 2 << "-";
        QTest::newRow("evasion group") << "maneuver" << 69 << 8 << "Y";
        // Rows 0 to 78 are brawl and 79 to 90 are melee; these two rows hold the border in place.
        QTest::newRow("last brawl kind") << "maneuver" << 78 << 11 << "B";
        QTest::newRow("first melee kind") << "maneuver" << 79 << 11 << "M";
        // The same name as brawl row 16. Only the row number tells the two apart, so a list entry
        // has to carry it.
        QTest::newRow("melee disarm") << "maneuver" << 81 << 0 << "Disarm";
        QTest::newRow("melee disarm effects") << "maneuver" << 81 << 7 << "Disarms";
        // The words behind the apostrophe are part of the cell, so a reader of the traits has to
        // expect more than keys there.
        QTest::newRow("parry traits") << "maneuver" << 85 << 6 << "-Dodge -Stamina 'attribs used";
        QTest::newRow("last maneuver") << "maneuver" << 90 << 0 << "Thrust";
        QTest::newRow("last maneuver group") << "maneuver" << 90 << 8 << "W";

        QTest::newRow("hit first") << "hit" << 0 << 0 << "HN";
        QTest::newRow("heart damage keeps plus") << "hit" << 5 << 2 << "+3";
        QTest::newRow("eyes dice") << "hit" << 6 << 1 << "-5";
        QTest::newRow("ammo first classes") << "ammo" << 0 << 2 << "Handguns , Rifles";
        QTest::newRow("ammo 9mm classes") << "ammo" << 12 << 2 << "Handguns , SMG 's";
        QTest::newRow("ammo last calibre") << "ammo" << 16 << 0 << ".50";
        // Row 17 is the first ammunition load; rows 0 to 16 are calibres. ammoKinds checks the
        // same border through isCalibre.
        QTest::newRow("ammo first load") << "ammo" << 17 << 1 << "-1";
        QTest::newRow("ammo quote in effect") << "ammo" << 21 << 2 << "Two 'shots'";
        QTest::newRow("ammo lower-case name") << "ammo" << 31 << 0 << "poison";
        QTest::newRow("ammo last") << "ammo" << 39 << 2 << "Tumbles end over end";
        QTest::newRow("gauge first") << "gauge" << 0 << 0 << "8";
        QTest::newRow("gauge last") << "gauge" << 4 << 0 << ".410";
        QTest::newRow("gauge last damage") << "gauge" << 4 << 1 << "6";
        QTest::newRow("shell plus") << "shotgun" << 0 << 1 << "+2";
        QTest::newRow("shell N/A") << "shotgun" << 5 << 1 << "N/A";
        QTest::newRow("shell last") << "shotgun" << 13 << 2 << "Creates a cloud of tear gas";
    }
    void exactCells()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, expected);
        QCOMPARE(cellOf(table, row, col), expected);
    }

    // Every action names only the keys the game data knows, and every entry reads as a name, keys and
    // a difficulty: a typo in the table shows up here.
    void actionEntriesWellFormed()
    {
        // Damage and Seduction are in the set because action entries use them as keys, too. A new
        // key in the action table has to be added here, or the check in the loop fails.
        const std::set<QString> known = { "Alertness", "AnimKen", "Appearance", "Athletics", "Brawl", "Charisma",
            "Crafts", "Dexterity", "Dodge", "Drive", "Empathy", "Etiquette", "Finance", "Firearms", "Intelligence",
            "Intimidation", "Investigation", "Linguistics", "Manipulation", "Melee", "Occult", "Perception",
            "Performance", "Stamina", "Stealth", "Streetwise", "Strength", "Subterfuge", "Survival", "Wits",
            "Fortitude", "Damage", "Seduction" };
        std::set<QString> used;
        // LastAction is the index of the last row, not a count, hence the <=.
        for (int r = 0; r <= LastAction; ++r) {
            const QString &text = tables().ActionList[r];
            const ActionEntry e = readActionEntry(text);
            QVERIFY2(!e.displayName.isEmpty(), qPrintable(text));
            // A hyphen left in the name would mean that a key was not split off, for instance
            // because the blank before it is missing.
            QVERIFY2(!e.displayName.contains('-'), qPrintable(text));
            QVERIFY2(e.traitKeys.size() == 1 || e.traitKeys.size() == 2, qPrintable(text));
            for (const QString &k : e.traitKeys) {
                QVERIFY2(known.count(k), qPrintable(text));
                used.insert(k);
            }
            QVERIFY2(e.hasDifficulty, qPrintable(text));
            // toInt reports through this flag whether the text is a number. Its return value
            // cannot tell, as 0 is a valid difficulty and also the result of a failure.
            bool number = false;
            e.difficulty.toInt(&number);
            QVERIFY2(number || e.difficulty == QLatin1String("WP"), qPrintable(text));
            // Nothing may follow the closing parenthesis and no blanks may stand inside the pair.
            // The reader would accept both, so this holds the table to a stricter form than the
            // parser.
            QVERIFY2(text.endsWith(" (" + e.difficulty + ")"), qPrintable(text));
        }
        // Works in the other direction from the check in the loop: a known key that no action uses
        // any more fails here.
        QCOMPARE(used, known);
    }

    void maneuverKinds()
    {
        int brawl = 0;
        int melee = 0;
        // Nine letters for the ten numbered brawl groups: Aerial Moves has no letter of its own,
        // because its rows also belong to other groups.
        const QString brawlGroups = "APKTGZDXY";
        for (int r = 0; r <= LastManeuver; ++r) {
            const ManeuverRow &m = tables().ManeuverTable[r];
            QVERIFY2(!m.name.trimmed().isEmpty(), qPrintable(QString::number(r)));
            if (r <= 78) {
                QCOMPARE(m.kind, "B");
                QVERIFY2(m.group.size() == 1 && brawlGroups.contains(m.group), qPrintable(m.name));
                ++brawl;
            } else {
                QCOMPARE(m.kind, "M");
                QCOMPARE(m.group, "W");
                ++melee;
            }
            // The traits start with a key mark right away, without a name before them.
            QVERIFY2(m.rollTraits.startsWith('-'), qPrintable(m.name));
        }
        // The two counts also fix the size of the table: 79 + 12 makes 91 rows, so LastManeuver is
        // 90.
        QCOMPARE(brawl, 79);
        QCOMPARE(melee, 12);
    }

    void ammoKinds()
    {
        for (int r = 0; r < AmmoRowCount; ++r)
            QCOMPARE(tables().AmmoTable[r].isCalibre(), r <= 16);
    }

    // The rules behind the rows: the name ends at the first blank followed by a hyphen, a key runs
    // from there to the next such mark or the parenthesis, and the difficulty is the text in the
    // last complete pair of parentheses.
    void entryReader_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<bool>("hasDifficulty");
        QTest::newRow("plain") << "Punch -Dexterity -Brawl (6)"
                               << "Punch" << QStringList { "Dexterity", "Brawl" } << "6" << true;
        QTest::newRow("two blanks before the keys")
            << "Entice someone /Attract  -Appearance -Subterfuge (7)"
            << "Entice someone /Attract" << QStringList { "Appearance", "Subterfuge" } << "7" << true;
        // The pair in the name must not be taken for the difficulty, and it must not cut the name
        // short.
        QTest::newRow("parentheses in the name")
            << "Carousing (loosening others up) -Charisma -Empathy (6)"
            << "Carousing (loosening others up)" << QStringList { "Charisma", "Empathy" } << "6" << true;
        QTest::newRow("single key") << "Break down a door -Strength (8)"
                                    << "Break down a door" << QStringList { "Strength" } << "8" << true;
        QTest::newRow("discipline key") << "4  Soak Aggravated Damage -Fortitude (6)"
                                        << "4  Soak Aggravated Damage" << QStringList { "Fortitude" } << "6" << true;
        QTest::newRow("key naming no trait") << "3  Damage Roll -Damage (6)"
                                             << "3  Damage Roll" << QStringList { "Damage" } << "6" << true;
        // Blanks inside the name stay as they are, since the sorted list and the search by name
        // depend on them.
        QTest::newRow("attack blanks kept")
            << "1  Attack:   Firearms -Dexterity -Firearms (6)"
            << "1  Attack:   Firearms" << QStringList { "Dexterity", "Firearms" } << "6" << true;
        QTest::newRow("willpower") << "Holdup -Manipulation -Intimidation (WP)"
                                   << "Holdup" << QStringList { "Manipulation", "Intimidation" } << "WP" << true;
        QTest::newRow("zero") << "Initiative Roll -Wits -Alertness (0)"
                              << "Initiative Roll" << QStringList { "Wits", "Alertness" } << "0" << true;
        QTest::newRow("two digits") << "Slip out of handcuffs -Dexterity -Streetwise (10)"
                                    << "Slip out of handcuffs" << QStringList { "Dexterity", "Streetwise" } << "10"
                                    << true;
        // The difficulty is trimmed: " 7 " becomes 7.
        QTest::newRow("blanks in the parentheses") << "A -B ( 7 )"
                                                   << "A" << QStringList { "B" } << "7" << true;

        QTest::newRow("empty") << ""
                               << "" << QStringList {} << "" << false;
        QTest::newRow("blanks only") << "   "
                                     << "" << QStringList {} << "" << false;
        // The name is the text before the first key mark. Without any mark there is no name,
        // although the difficulty is still read.
        QTest::newRow("no keys: empty name") << "Meditate (6)"
                                             << "" << QStringList {} << "6" << true;
        QTest::newRow("marker only") << " -"
                                     << "" << QStringList {} << "" << false;
        QTest::newRow("no parentheses") << "Sneak -Dexterity -Stealth"
                                        << "Sneak" << QStringList { "Dexterity", "Stealth" } << "" << false;
        QTest::newRow("unclosed") << "Sneak -Dexterity (6"
                                  << "Sneak" << QStringList { "Dexterity" } << "" << false;
        // The open parenthesis at the end has no partner and is passed over; the complete pair
        // before it counts.
        QTest::newRow("open after the last pair") << "Sneak -Dexterity (6) ("
                                                  << "Sneak" << QStringList { "Dexterity" } << "6" << true;
        QTest::newRow("close before open") << "Sneak -Dexterity )6("
                                           << "Sneak" << QStringList { "Dexterity" } << "" << false;
        // An empty pair still counts as a difficulty, with an empty text. A caller that needs a
        // number must therefore look at the text as well as at hasDifficulty.
        QTest::newRow("empty parentheses") << "Sneak -Dexterity ()"
                                           << "Sneak" << QStringList { "Dexterity" } << "" << true;
        // A mark with nothing behind it adds no empty key to the list.
        QTest::newRow("hyphen without key") << "Sneak - -Stealth (6)"
                                            << "Sneak" << QStringList { "Stealth" } << "6" << true;
        QTest::newRow("double blanks between keys") << "Sneak -Dexterity  -Stealth (6)"
                                                    << "Sneak" << QStringList { "Dexterity", "Stealth" } << "6" << true;
        // Only a hyphen with a blank in front starts a key, so the one in Two-Fisted stays in the
        // name.
        QTest::newRow("hyphen inside a word") << "Two-Fisted -Brawl (6)"
                                              << "Two-Fisted" << QStringList { "Brawl" } << "6" << true;
        QTest::newRow("many keys") << "X -A -B -C -D -E -F -G -H -I -J -K -L (6)"
                                   << "X" << QStringList { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L" }
                                   << "6" << true;
    }
    void entryReader()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QStringList, keys);
        QFETCH(QString, difficulty);
        QFETCH(bool, hasDifficulty);
        const ActionEntry e = readActionEntry(entry);
        QCOMPARE(e.displayName, name);
        // actionDisplayName has to agree with the full reader, because the action list and the
        // search by name use its form of the text.
        QCOMPARE(actionDisplayName(entry), name);
        QCOMPARE(e.traitKeys, keys);
        QCOMPARE(e.difficulty, difficulty);
        QCOMPARE(e.hasDifficulty, hasDifficulty);
    }

    // The entry reader is linear in its text: a megabyte of unclosed parentheses or of key marks
    // takes a blink (a reader that searched back from every "(" took most of a minute).
    void entryReaderOnLongTexts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("hasDifficulty");
        // 1048576 characters. Searching back from every parenthesis would take about n * n / 2
        // steps, more than 500 thousand million.
        const qsizetype n = 1 << 20;
        QTest::newRow("opening parentheses") << QString(n, u'(') << false;
        // The close pairs with the nearest open parenthesis, which leaves an empty difficulty that
        // still counts as one.
        QTest::newRow("parentheses then a close") << QString(n, u'(') + u')' << true;
        QTest::newRow("a close then parentheses") << u')' + QString(n, u'(') << false;
        // n / 2 marks of two characters each make the same length. None of them has a key behind
        // it.
        QTest::newRow("key marks") << QStringLiteral(" -").repeated(n / 2) + QStringLiteral("(6)") << true;
    }
    void entryReaderOnLongTexts()
    {
        QFETCH(QString, entry);
        QFETCH(bool, hasDifficulty);
        QElapsedTimer clock;
        clock.start();
        const ActionEntry e = readActionEntry(entry);
        QCOMPARE(e.hasDifficulty, hasDifficulty);
        // Five seconds is far above what a linear reader needs, so a slow machine passes, while a
        // quadratic one does not.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void listOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The texts are equal up to the second blank behind the colon; then a blank meets the M of
        // Melee and sorts first.
        QTest::newRow("three blanks before two") << "1  Attack:   Firearms"
                                                 << "1  Attack:  Melee";
        QTest::newRow("two blanks before one") << "1  Attack:  Melee"
                                               << "1  Attack: Brawl";
        QTest::newRow("digit order") << "3  Damage Roll"
                                     << "4  Soak Aggravated Damage";
        QTest::newRow("soak order") << "4  Soak Aggravated Damage"
                                    << "4  Soak Normal Damage";
        QTest::newRow("digits before letters") << "4  Soak Normal Damage"
                                               << "Bite";
        QTest::newRow("leading blank first") << " Throw"
                                             << "Aerial Throw";
        // By character codes the capital B, 66, would come before the small a, 97. Ignoring case
        // puts apple first.
        QTest::newRow("letter case ignored") << "apple"
                                             << "Banana";
        QTest::newRow("capital not first") << "Body Slam"
                                           << "break down";
        // When one text runs out, the shorter one comes first.
        QTest::newRow("prefix first") << "Repair"
                                      << "Repair a mechanical device";
        QTest::newRow("blank before letter") << "Hold someone in a fight"
                                             << "Holdup";
        QTest::newRow("slash before letter") << "Entice someone /Seduce"
                                             << "Entice someoneA";
    }
    void listOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Asked both ways round, since a comparison that gave a negative number for either order
        // would pass the first check and still break the sorting.
        QVERIFY(compareListTexts(first, second) < 0);
        QVERIFY(compareListTexts(second, first) > 0);
    }

    void listOrderIgnoresCaseOnly()
    {
        QCOMPARE(compareListTexts(u"Sneak", u"sNEAK"), 0);
        std::vector<ListEntry> list;
        insertSorted(list, { "b", 1 });
        insertSorted(list, { "B", 2 });
        insertSorted(list, { "a", 3 });
        insertSorted(list, { "b", 4 });
        // Texts that compare as equal keep the order in which they were inserted: b, B and b stay
        // as 1, 2, 4, and a with row 3 goes to the front.
        QCOMPARE(rows(list), (QList<int> { 3, 1, 2, 4 }));
    }

    void actionList()
    {
        const auto list = actionListEntries(tables());
        QCOMPARE(int(list.size()), LastAction + 1);
        QCOMPARE(texts(list).mid(0, 7), NumberedActions);
        // With the length checked above, as many different rows as entries means that each action
        // is listed exactly once.
        std::set<int> seen;
        for (const ListEntry &e : list) {
            QCOMPARE(e.text, actionDisplayName(tables().ActionList.at(e.row)));
            seen.insert(e.row);
        }
        QCOMPARE(int(seen.size()), LastAction + 1);
        QCOMPARE(list[2].row, 2);
        // The sorted position and the table row differ: the entry at index 6 comes from row 25.
        // Code that needs the action must use row and not the list index.
        QCOMPARE(list[6].row, 25);
        QCOMPARE(list[7].text, "Bite");
        QCOMPARE(list.back().text, "Unjam gun");
    }

    // Discipline power entries join the sorted list later; the numbered entries stay in front.
    void actionListWithPathEntries()
    {
        auto list = actionListEntries(tables());
        const QStringList extra = { "Thaum Path-Path of Blood 1: A Taste for Blood",
            "Necromancy Path of The Ash Path 2: Ex Nihilo", "Thaum Rituals-Lvl 1 - Bind", "aaa" };
        // -1 marks an entry without a row in ActionList, so its row must not be used as an index
        // into the table.
        for (const QString &e : extra)
            insertSorted(list, { e, -1 });
        QCOMPARE(texts(list).mid(0, 7), NumberedActions);
        // The first entry behind the seven numbered ones; digits sort before letters, so no added
        // name that starts with a letter can get in front of them.
        QCOMPARE(list[7].text, "aaa");
        // Starts at 1 because each entry is compared with the one before it. Equal neighbours are
        // allowed.
        for (size_t i = 1; i < list.size(); ++i)
            QVERIFY(compareListTexts(list[i - 1].text, list[i].text) <= 0);
    }

    void brawlGroups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("listRows"); // empty: only the count is checked
        // Group 0 takes every brawl row. The nine groups with a letter of their own add up to the
        // same number: 8 + 18 + 13 + 5 + 14 + 9 + 3 + 7 + 2 = 79.
        QTest::newRow("All") << 0 << 79 << QList<int> {};
        QTest::newRow("Athletics") << 1 << 8 << QList<int> { 8, 9, 10, 11, 12, 13, 14, 7 };
        QTest::newRow("Punch") << 2 << 18 << QList<int> {};
        QTest::newRow("Kick") << 3 << 13 << QList<int> {};
        // The rows are given in list order, so row 59 comes first: its name begins with a blank.
        QTest::newRow("Throw") << 4 << 5 << QList<int> { 59, 55, 56, 57, 58 };
        QTest::newRow("Grab") << 5 << 14 << QList<int> {};
        // This group cuts across the others: rows 55, 57 and 58 are in Throw, too. Its 9 entries
        // are therefore not part of the sum of 79.
        QTest::newRow("Aerial Moves") << 6 << 9 << QList<int> { 55, 31, 57, 33, 58, 35, 75, 77, 27 };
        QTest::newRow("Tooth/Claw") << 7 << 9 << QList<int> {};
        QTest::newRow("Do") << 8 << 3 << QList<int> { 60, 61, 62 };
        QTest::newRow("Block/ Dodge") << 9 << 7 << QList<int> { 0, 63, 1, 64, 65, 66, 67 };
        QTest::newRow("Evasions") << 10 << 2 << QList<int> { 68, 69 };
        // A group number outside 0 to 10 gives an empty list, not the whole one.
        QTest::newRow("past the buttons") << 11 << 0 << QList<int> {};
        QTest::newRow("negative") << -1 << 0 << QList<int> {};
    }
    void brawlGroups()
    {
        QFETCH(int, group);
        QFETCH(int, count);
        QFETCH(QList<int>, listRows);
        const auto list = brawlManeuverEntries(tables(), group);
        QCOMPARE(int(list.size()), count);
        if (!listRows.isEmpty())
            QCOMPARE(rows(list), listRows);
        for (const ListEntry &e : list) {
            // The list shows the name untrimmed, so the text of row 59 keeps its leading blank.
            QCOMPARE(e.text, tables().ManeuverTable.at(e.row).name);
            QVERIFY(e.row <= 78);
        }
    }

    void brawlListAtStartup()
    {
        const auto list = brawlManeuverEntries(tables());
        QCOMPARE(list.front(), (ListEntry { " Throw", 59 }));
        // Searches for text and row together, as the text alone would also match the melee Disarm
        // of row 81.
        QVERIFY(std::find(list.begin(), list.end(), ListEntry { "Disarm", 16 }) != list.end());
        QCOMPARE(list.back().text, "Weapon Block");
    }

    void meleeList()
    {
        const auto list = meleeManeuverEntries(tables());
        QCOMPARE(texts(list),
            (QStringList { "Bash", "Dazing Blow", "Disarm", "Fleche", "Great Blow", "Jab", "Parry", "Riposte", "Slash",
                "Smash", "Sweep", "Thrust" }));
        // The name Disarm could come from row 16 as well; the row shows that the melee one was
        // taken.
        QCOMPARE(list[2].row, 81);
    }

    void finds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("action") << "action"
                                << "Sneak" << 15;
        QTest::newRow("action trimmed") << "action"
                                        << "  Sneak " << 15;
        // Blanks at the ends are trimmed, but those inside are compared: the table has two behind
        // the 1, so one blank finds nothing.
        QTest::newRow("action blanks inside count") << "action"
                                                    << "1 Attack: Brawl" << -1;
        QTest::newRow("action brawl attack") << "action"
                                             << "1  Attack: Brawl" << 2;
        QTest::newRow("action case-sensitive") << "action"
                                               << "sneak" << -1;
        QTest::newRow("action empty") << "action"
                                      << "" << -1;
        // The whole name has to match. Repair finds its own row 45 and not the longer name that
        // starts with it.
        QTest::newRow("action prefix is not a match") << "action"
                                                      << "Repair" << 45;
        // The name in the table is trimmed as well, so Throw finds row 59 with or without the
        // blank.
        QTest::newRow("maneuver throw") << "maneuver"
                                        << "Throw" << 59;
        QTest::newRow("maneuver throw with blank") << "maneuver"
                                                   << " Throw" << 59;
        // Two rows have this name and the search returns the lower one, 16. The melee Disarm in
        // row 81 cannot be reached by name, only through the row in its list entry.
        QTest::newRow("maneuver first disarm") << "maneuver"
                                               << "Disarm" << 16;
        QTest::newRow("maneuver case-sensitive") << "maneuver"
                                                 << "throw" << -1;
        // An empty text is answered with -1, the same as a name that is not in the table.
        QTest::newRow("maneuver empty") << "maneuver"
                                        << "" << -1;
    }
    void finds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, row);
        // -2 is neither a row nor the -1 of a failed search, so it cannot be mistaken for a
        // result.
        int found = -2;
        if (kind == "action")
            found = findActionRow(tables(), text);
        else
            found = findManeuverRow(tables(), text);
        QCOMPARE(found, row);
    }

    // The two halves of the build fill disjoint tables, so the weapon files can be read between them.
    void buildHalves()
    {
        GameTables t;
        buildActionList(t);
        QCOMPARE(t.ActionList[15], "Sneak -Dexterity -Stealth (6)");
        // The table has its rows from the start and they are merely blank, so row 0 can be read
        // before buildCombatTables has run.
        QVERIFY(t.ManeuverTable[0].name.isEmpty());
        buildCombatTables(t);
        QCOMPARE(t.ManeuverTable[0].name, "Block");
        QCOMPARE(t.HitLocations[0].code, "HN");
    }
};

QTEST_GUILESS_MAIN(tst_GameTables)
#include "tst_gametables.moc"
