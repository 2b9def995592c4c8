/*
 * Checks the drop-down lists of a character sheet and the rules that tie them to keys, captions
 * and rating boxes. Clan tests feed keys through a type-ahead whose text is handed back in with
 * the next key, and check which virtue captions and lists a clan brings. Generation tests turn an
 * entry into a number and then into blood pool values. Level tests go both ways, from a chosen
 * entry to the rating text and from rating texts to the selected entries. An entry index of -1
 * stands for no selection in these results.
 */
#include <QTest>

#include "core/sheet/Clans.h"
#include "core/sheet/Generation.h"
#include "core/sheet/LevelCombos.h"
#include "ui/platform/KeyCodes.h"

using namespace vantry;

// Lets a test column hold LevelFocus, as addColumn and QFETCH in the level key tests require. The
// macro has to stand outside any namespace and after the full definition of the type.
Q_DECLARE_METATYPE(LevelFocus)

namespace {

// Types a key sequence into the clan list; '\b' stands for Backspace.
ClanKeyResult typeKeys(const QString &keys)
{
    // For an empty key sequence the loop never runs and this default result is returned.
    ClanKeyResult r;
    QString typeAhead;
    for (QChar c : keys) {
        // The type-ahead keeps no text of its own between calls, so the text from the last result
        // must go back in. Without that, "tz" would be looked up as "t" and then as "z".
        r = clanTypeAhead(typeAhead, c.unicode());
        typeAhead = r.typeAhead;
    }
    // Only the result of the last key is returned; entries picked on the way, such as the one for
    // "t" in "tz", are dropped.
    return r;
}

} // namespace

class tst_SheetLists : public QObject
{
    Q_OBJECT
private slots:
    void clanList()
    {
        const QStringList &clans = clanEntries();
        QCOMPARE(clans.size(), 28);
        QCOMPARE(clans.first(), QStringLiteral(" "));
        // Entries such as this one start with a blank, while the Antitribu entries from index 20
        // on do not. The blank is part of the entry text and counts in the selection lengths of
        // the type-ahead.
        QCOMPARE(clans[3], QStringLiteral(" Daughters of Cacophony"));
        QCOMPARE(clans[19], QStringLiteral(" Ventrue"));
        QCOMPARE(clans[20], QStringLiteral("Assamite Antitribu"));
        QCOMPARE(clans.last(), QStringLiteral("Ventrue Antitribu"));
        int sabbat = 0;
        for (const QString &c : clans)
            sabbat += isSabbatClan(c) ? 1 : 0;
        QCOMPARE(sabbat, 11); // Lasombra, Pander, Tzimisce and the eight Antitribu
    }

    void clanCaptions_data()
    {
        QTest::addColumn<QString>("clan");
        QTest::addColumn<bool>("sabbat");
        // The leading blank belongs to the name as the list holds it, so it must not upset the
        // match.
        QTest::newRow("Lasombra") << " Lasombra" << true;
        QTest::newRow("Pander") << " Pander" << true;
        QTest::newRow("Tzimisce") << " Tzimisce" << true;
        QTest::newRow("Antitribu") << "Brujah Antitribu" << true;
        QTest::newRow("Brujah") << " Brujah" << false;
        QTest::newRow("no clan") << " " << false;
        QTest::newRow("empty") << "" << false;
        // The match is case-sensitive: a capital AT counts as Sabbat, a small "at" does not, and
        // "brujah antitribu" fails although "Brujah Antitribu" passes.
        QTest::newRow("capital AT") << "Gangrel AT" << true;
        QTest::newRow("small at") << "Gangrel at" << false;
        QTest::newRow("small antitribu") << "brujah antitribu" << false;
        QTest::newRow("Assamite") << " Assamite" << false;
    }
    void clanCaptions()
    {
        QFETCH(QString, clan);
        QFETCH(bool, sabbat);
        QCOMPARE(isSabbatClan(clan), sabbat);
        // Both the missing clan " " and the empty string count as not Sabbat, so they get
        // Conscience and Self Control.
        const VirtueCaptions captions = clanVirtueCaptions(clan);
        QCOMPARE(captions.first, sabbat ? QStringLiteral("Conviction") : QStringLiteral("Conscience"));
        QCOMPARE(captions.second, sabbat ? QStringLiteral("Instincts") : QStringLiteral("Self Control"));

        // Opening a sheet writes "Instinct", and replaces the two lists.
        const VirtueSet &set = sheetVirtueSet(clan);
        QCOMPARE(set.firstCaption, captions.first);
        QCOMPARE(set.secondCaption, sabbat ? QStringLiteral("Instinct") : QStringLiteral("Self Control"));
        // Both lists have five entries whichever set is chosen, so an index from 0 to 4 stays
        // valid when the clan changes sides.
        QCOMPARE(set.firstEntries.size(), 5);
        QCOMPARE(set.secondEntries.size(), 5);
        QCOMPARE(set.firstEntries[4],
            sabbat ? QStringLiteral("5 - Completely Self Assured") : QStringLiteral("5 - Remorseful"));
        QCOMPARE(
            set.secondEntries[4], sabbat ? QStringLiteral("5 - Primal") : QStringLiteral("5 - Total Self-Mastery"));
    }

    void typeAhead_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typeAhead");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("selection");
        // The selection covers the matched part of the entry, including a leading blank that was
        // not typed: two keys plus one blank give 3 for " Tzimisce".
        QTest::newRow("t z") << "tz"
                             << "tz"
                             << " Tzimisce" << 3;
        // Letter case does not affect the match, but the type-ahead text keeps the case as typed.
        // A single T stops at the first fitting entry, and Z then moves on to " Tzimisce".
        QTest::newRow("capital T") << "T"
                                   << "T"
                                   << " Toreador" << 2;
        QTest::newRow("capital T Z") << "TZ"
                                     << "TZ"
                                     << " Tzimisce" << 3;
        QTest::newRow("capital A") << "A"
                                   << "A"
                                   << " Assamite" << 2;
        QTest::newRow("a s") << "as"
                             << "as"
                             << " Assamite" << 3;
        // The first fitting entry wins, so " Brujah" is taken before "Brujah Antitribu" further
        // down the list.
        QTest::newRow("b r before Antitribu") << "br"
                                              << "br"
                                              << " Brujah" << 3;
        QTest::newRow("sa then sam") << "sam"
                                     << "sam"
                                     << " Samedi" << 4;
        QTest::newRow("se") << "se"
                            << "se"
                            << " Serpents of the Light" << 3;
        // Text that fits no clan falls back to the blank entry with its one character selected,
        // but stays in the type-ahead, so further keys are added to "xq".
        QTest::newRow("no match") << "xq"
                                  << "xq"
                                  << " " << 1;
        // A digit is swallowed without joining the text, so the search still runs on "b" and "
        // Brujah" stays chosen.
        QTest::newRow("digit not taken") << "b1"
                                         << "b"
                                         << " Brujah" << 2;
        QTest::newRow("backspace to nothing") << "b\b"
                                              << ""
                                              << " " << 1;
        // Backspace on empty text leaves it empty and still selects the blank entry.
        QTest::newRow("backspace on empty") << "\b"
                                            << ""
                                            << " " << 1;
        // Backspace repeats the search with the shortened text: "bx" fits nothing, and "b" finds "
        // Brujah" again.
        QTest::newRow("backspace back to a match") << "bx\b"
                                                   << "b"
                                                   << " Brujah" << 2;
        // The blank after "brujah" rules out the plain clan, which ends there. This entry has no
        // leading blank, so the selection is exactly the 8 typed characters.
        QTest::newRow("Antitribu by its blank") << "brujah a"
                                                << "brujah a"
                                                << "Brujah Antitribu" << 8;
        QTest::newRow("Antitribu in capitals") << "SALUBRI ANT"
                                               << "SALUBRI ANT"
                                               << "Salubri Antitribu" << 11;
        // A typed blank matches the blank entry itself, so nothing is added and the selection
        // stays at 1.
        QTest::newRow("blank first") << " "
                                     << " "
                                     << " " << 1;
        // The bracket lies between 'Z' and 'a' in ASCII and is taken as text, which leaves "b["
        // without a match. The brace in the next row follows 'z' and is not taken.
        QTest::newRow("sign in the taken range") << "b["
                                                 << "b["
                                                 << " " << 1;
        QTest::newRow("above the taken range") << "b{"
                                               << "b"
                                               << " Brujah" << 2;
    }
    void typeAhead()
    {
        QFETCH(QString, keys);
        QFETCH(QString, typeAhead);
        QFETCH(QString, entry);
        QFETCH(int, selection);
        const ClanKeyResult r = typeKeys(keys);
        QCOMPARE(r.typeAhead, typeAhead);
        QVERIFY(r.swallowed);
        QVERIFY(!r.focusGeneration);
        // Must come before the lookup below: a failed QVERIFY leaves the slot, so -1 is never used
        // as an index into the list.
        QVERIFY(r.entry >= 0);
        QCOMPARE(clanEntries()[r.entry], entry);
        QCOMPARE(r.selectionLength, selection);
    }

    void typeAheadReachesEveryClan()
    {
        const QStringList &clans = clanEntries();
        // Starts at 1 because entry 0 is only a blank, which trims to no keys at all.
        for (int i = 1; i < clans.size(); ++i) {
            // The full name has to land on its own entry although shorter names come first:
            // "brujah antitribu" fits " Brujah" for six letters and must then move on.
            const ClanKeyResult r = typeKeys(clans[i].trimmed().toLower());
            QCOMPARE(r.entry, i);
        }
    }

    void typeAheadEnter()
    {
        // Enter hands the focus to the generation list and is swallowed. The typed text survives,
        // and entry -1 tells the caller that no entry was searched for.
        const ClanKeyResult r = clanTypeAhead(u"br", kKeyEnter);
        QVERIFY(r.focusGeneration);
        QVERIFY(r.swallowed);
        QCOMPARE(r.typeAhead, QStringLiteral("br"));
        QCOMPARE(r.entry, -1);
        // With an empty list there is not even a blank entry to fall back on, so the result is -1
        // rather than the entry used for no match.
        QCOMPARE(clanTypeAhead(u"", 'b', QStringList()).entry, -1);
    }

    void generationList()
    {
        const QStringList &gens = generationEntries();
        QCOMPARE(gens.size(), 14);
        for (int k = 0; k < gens.size(); ++k) {
            // List index and generation differ by three: index 0 is "3rd" and index 10 is "13th",
            // which has to come out as "13".
            QCOMPARE(generationNumberText(gens[k]), QString::number(k + 3));
            QVERIFY(generationRow(k + 3).has_value());
        }
        QCOMPARE(gens.first(), QStringLiteral("3rd"));
        QCOMPARE(gens.last(), QStringLiteral("16th"));
    }

    void generationTable_data()
    {
        QTest::addColumn<QString>("generation");
        QTest::addColumn<bool>("fromTable");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("perTurn");
        QTest::addColumn<QString>("caption");
        // The boxes hold "25" and " 7 " beforehand; an unknown generation leaves them.
        QTest::newRow("13th") << generationNumberText(u"13th") << true << "10"
                              << "1"
                              << "Can use 1 per turn";
        // The table reaches one generation lower than the list, which starts at "3rd", so a 2
        // still gets its own values.
        QTest::newRow("2, only from files") << "2" << true << "90"
                                            << "25"
                                            << "Can use 25 per turn";
        QTest::newRow("3rd") << "3" << true << "70"
                             << "15"
                             << "Can use 15 per turn";
        QTest::newRow("8th") << "8" << true << "15"
                             << "3"
                             << "Can use 3 per turn";
        QTest::newRow("9th") << "9" << true << "14"
                             << "2"
                             << "Can use 2 per turn";
        QTest::newRow("12th") << "12" << true << "11"
                              << "1"
                              << "Can use 1 per turn";
        QTest::newRow("16th") << "16" << true << "10"
                              << "1"
                              << "Can use 1 per turn";
        QTest::newRow("empty") << "" << false << "25"
                               << " 7 "
                               << "Can use 7 per turn";
        // 0 and 1 lie below the table and 17 above it. With the known rows 2 and 16 these pin both
        // ends of the range.
        QTest::newRow("0") << "0" << false << "25"
                           << " 7 "
                           << "Can use 7 per turn";
        QTest::newRow("1") << "1" << false << "25"
                           << " 7 "
                           << "Can use 7 per turn";
        QTest::newRow("17") << "17" << false << "25"
                            << " 7 "
                            << "Can use 7 per turn";
        // A fraction is neither rounded nor cut to a known generation: taken as 13, this row would
        // give a pool of 10 and 1 per turn.
        QTest::newRow("fraction") << "13.5" << false << "25"
                                  << " 7 "
                                  << "Can use 7 per turn";
        QTest::newRow("word") << "abc" << false << "25"
                              << " 7 "
                              << "Can use 7 per turn";
    }
    void generationTable()
    {
        QFETCH(QString, generation);
        QFETCH(bool, fromTable);
        QFETCH(QString, pool);
        QFETCH(QString, perTurn);
        QFETCH(QString, caption);
        // The last two arguments are the present box texts. When no row applies they come back
        // unchanged, with the blanks in " 7 " kept, while the caption uses the bare 7.
        const GenerationValues v = generationValues(generation, u"25", u" 7 ");
        QCOMPARE(v.fromTable, fromTable);
        QCOMPARE(v.bloodPool, pool);
        QCOMPARE(v.perTurn, perTurn);
        QCOMPARE(v.maxCaption, caption);
    }

    void levelLists()
    {
        // Sizes by combo: three virtues rated 1 to 5, humanity 0 to 10, which takes 11 entries,
        // and willpower 1 to 10.
        const int sizes[] = { 5, 5, 5, 11, 10 };
        for (int i = 0; i < kLevelComboCount; ++i)
            QCOMPARE(levelEntries(i).size(), sizes[i]);
        QCOMPARE(levelEntries(VirtueTwoLevel)[4], QStringLiteral("5 - Self Mastery"));
        QCOMPARE(levelEntries(HumanityLevel)[0], QStringLiteral("0- Monstrous"));
        // Humanity starts at 0, so index and rating agree. Willpower starts at 1, so the entry for
        // 9 sits at index 8.
        QCOMPARE(levelEntries(HumanityLevel)[10], QStringLiteral("10- Saintly"));
        QCOMPARE(levelEntries(WillpowerLevel)[8], QStringLiteral("9 - Iron-willed"));
        // 5 is one past the last combo; it gives an empty list and no box.
        QVERIFY(levelEntries(5).isEmpty());
        QCOMPARE(levelRatingBox(5), -1);
    }

    void levelWriteBack_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("rating");
        QTest::newRow("virtue 1 first") << 0 << 0 << 0 << "1";
        QTest::newRow("courage last") << 2 << 4 << 2 << "5";
        QTest::newRow("virtue cleared") << 1 << -1 << 1 << "0";
        // Combos and boxes run in different orders: humanity is combo 3 but box 4, and willpower
        // is combo 4 but box 3. Mixing them up would write one rating over the other.
        QTest::newRow("humanity 7") << 3 << 7 << 4 << "7";
        QTest::newRow("humanity 0") << 3 << 0 << 4 << "0";
        // Humanity writes the index itself, so a cleared list gives "-1". The other combos write
        // the index plus one, which turns -1 into "0".
        QTest::newRow("humanity cleared") << 3 << -1 << 4 << "-1";
        QTest::newRow("willpower 7 - Determined") << 4 << 6 << 3 << "7";
        QTest::newRow("willpower cleared") << 4 << -1 << 3 << "0";
    }
    void levelWriteBack()
    {
        QFETCH(int, combo);
        QFETCH(int, entry);
        QFETCH(int, box);
        QFETCH(QString, rating);
        QCOMPARE(levelRatingBox(combo), box);
        QCOMPARE(levelRatingText(combo, entry), rating);
    }

    void willpowerLabel_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("label");
        QTest::newRow("7") << 7.0 << "7 - Determined";
        QTest::newRow("1") << 1.0 << "1 - Spineless";
        QTest::newRow("10") << 10.0 << "10 - Unshakable";
        QTest::newRow("0") << 0.0 << "";
        QTest::newRow("11") << 11.0 << "";
        // Too large for a 32-bit int, where C++ leaves the conversion from double undefined, so
        // the range has to be settled on the double.
        QTest::newRow("huge") << 1e12 << "";
    }
    void willpowerLabel()
    {
        QFETCH(double, rating);
        QFETCH(QString, label);
        QCOMPARE(willpowerEntryText(levelEntries(WillpowerLevel), rating), label);
    }

    void levelKeys_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("swallowed");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<int>("entry");
        QTest::addColumn<LevelFocus>("focus");
        QTest::newRow("humanity 7") << 3 << int('7') << true << true << 7 << LevelFocus::Stay;
        QTest::newRow("humanity 0") << 3 << int('0') << true << true << 0 << LevelFocus::Stay;
        // A key that is no valid digit still makes a choice: choose is true with entry -1, which
        // clears the list.
        QTest::newRow("humanity x clears") << 3 << int('x') << true << true << -1 << LevelFocus::Stay;
        QTest::newRow("humanity backspace clears") << 3 << kKeyBack << true << true << -1 << LevelFocus::Stay;
        // Virtue entries start at 1, so '1' picks index 0 and '5' index 4. A 6 or a 0 has no entry
        // and clears the list.
        QTest::newRow("virtue 1") << 0 << int('1') << true << true << 0 << LevelFocus::Stay;
        QTest::newRow("virtue 5") << 2 << int('5') << true << true << 4 << LevelFocus::Stay;
        QTest::newRow("virtue 6 clears") << 1 << int('6') << true << true << -1 << LevelFocus::Stay;
        QTest::newRow("virtue 0 clears") << 0 << int('0') << true << true << -1 << LevelFocus::Stay;
        // Willpower swallows the key without choosing, so its selection stays as it was.
        QTest::newRow("willpower ignores keys") << 4 << int('7') << true << false << -1 << LevelFocus::Stay;
        QTest::newRow("Enter in virtue 1") << 0 << kKeyEnter << false << false << -1 << LevelFocus::VirtueTwo;
        QTest::newRow("Enter in virtue 2") << 1 << kKeyEnter << false << false << -1 << LevelFocus::Courage;
        QTest::newRow("Enter in courage") << 2 << kKeyEnter << false << false << -1 << LevelFocus::Humanity;
        // Enter goes from virtue to virtue and on to humanity, but then leaves for the path name
        // instead of willpower. Unlike in the clan list, Enter is not swallowed here.
        QTest::newRow("Enter in humanity") << 3 << kKeyEnter << false << false << -1 << LevelFocus::PathName;
        QTest::newRow("Enter in willpower") << 4 << kKeyEnter << false << false << -1 << LevelFocus::Nature;
    }
    void levelKeys()
    {
        QFETCH(int, combo);
        QFETCH(int, key);
        QFETCH(bool, swallowed);
        QFETCH(bool, choose);
        QFETCH(int, entry);
        QFETCH(LevelFocus, focus);
        const LevelKeyResult r = levelKeyPress(combo, key);
        QCOMPARE(r.swallowed, swallowed);
        QCOMPARE(r.choose, choose);
        // The entry has a meaning only when choose is true, so it is not compared otherwise.
        if (choose)
            QCOMPARE(r.entry, entry);
        QCOMPARE(r.focus, focus);
    }

    void setVal_data()
    {
        // Ratings by box: virtues 0..2, willpower 3, humanity 4; entries by combo: virtues,
        // humanity 3, willpower 4.
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<int>("willpowerLeft");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<QString>("label");
        // The label comes from the willpower left, not from the rating: a rating of 5 selects
        // entry 4, while 3 left gives "3 - Unassertive".
        QTest::newRow("ordinary") << QStringList { "3", "2", "4", "5", "7" } << 3 << QList<int> { 2, 1, 3, 7, 4 }
                                  << "3 - Unassertive";
        QTest::newRow("humanity 0, willpower 0")
            << QStringList { "1", "5", "1", "0", "0" } << 2 << QList<int> { 0, 4, 0, 0, -1 } << "2 - Weak";
        // Humanity falls back to entry 0 when out of range, the others to -1. The label is empty
        // here despite 4 left, though a rating of 0 in the row above keeps its label.
        QTest::newRow("out of range") << QStringList { "6", "0", "-1", "11", "11" } << 4
                                      << QList<int> { -1, -1, -1, 0, -1 } << "";
        QTest::newRow("empty boxes") << QStringList { "", "", "", "", "" } << 0 << QList<int> { -1, -1, -1, 0, -1 }
                                     << "";
        QTest::newRow("humanity 10, willpower 10")
            << QStringList { "5", "5", "5", "10", "10" } << 10 << QList<int> { 4, 4, 4, 10, 9 } << "10 - Unshakable";
        // One is subtracted before rounding, and halves go to the even number. So 2.5 becomes 1.5
        // and then 2, and 3.5 becomes 2.5 and also 2. Humanity has no subtraction: 6.5 gives 6.
        QTest::newRow("fraction rounds") << QStringList { "2.6", "2.5", "3.5", "4", "6.5" } << 1
                                         << QList<int> { 2, 2, 2, 6, 3 } << "1 - Spineless";
    }
    void setVal()
    {
        QFETCH(QStringList, ratings);
        QFETCH(int, willpowerLeft);
        QFETCH(QList<int>, entries);
        QFETCH(QString, label);
        const std::array<QString, 5> boxes { ratings[0], ratings[1], ratings[2], ratings[3], ratings[4] };
        const LevelSelections s = levelSelections(boxes, willpowerLeft);
        for (int i = 0; i < kLevelComboCount; ++i)
            QCOMPARE(s.entries[std::size_t(i)], entries[i]);
        QCOMPARE(s.willpowerLabel, label);
    }
};

QTEST_GUILESS_MAIN(tst_SheetLists)
#include "tst_sheetlists.moc"
