/*
 * Checks how a dice pool is put together: the formula text, the plan read from an action or a path
 * power, the picks and sum that words give on a character sheet, and the recount from ticked
 * boxes. Small helpers replay edit scripts on a PoolFormula, build a path table row, fill a sheet
 * and shorten picks to names. The table-driven cases pair input text with expected results and
 * build their values fresh for each row; the built-in tables are the one thing shared, and they
 * are const. Some expectations interlock: pathRollKeys yields the kind of word list that
 * poolFromWords takes for a path power, and planPathRoll yields cost texts in the form that
 * PoolFormula appends.
 */
#include <QTest>

#include "core/roller/GameTables.h"
#include "core/roller/PathRoll.h"
#include "core/roller/PoolBuild.h"
#include "core/roller/PoolFormula.h"
#include "support/BuiltInTables.h"

#include <set>

using namespace vantry;

namespace {

const GameTables &tables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the tables are not rebuilt for each row.
    static const GameTables t = test::builtInTables();
    return t;
}

// A formula built from a script: "+owner:term" adds, "-owner" removes, "=text" appends costs,
// "!text" replaces the whole formula by a text.
QString runFormula(const QStringList &script)
{
    PoolFormula f;
    for (const QString &step : script) {
        // The first character is the command and the rest its argument, so a step must not be
        // empty.
        const QString arg = step.mid(1);
        switch (step.at(0).unicode()) {
        case '+': {
            // An add step must hold a colon, because first() may not be given the -1 that a failed
            // search returns. "+27:Stealth2" splits into owner 27 and term "Stealth2"; a later
            // colon would stay in the term.
            const qsizetype colon = arg.indexOf(u':');
            f.add(arg.first(colon).toInt(), arg.mid(colon + 1));
            break;
        }
        case '-': f.remove(arg.toInt()); break;
        case '=': f.appendText(arg); break;
        case '!': f.setText(arg); break;
        // An unknown command is skipped silently, so a mistyped script shows up only as a wrong
        // final text.
        default: break;
        }
    }
    return f.text();
}

PathTableRow pathRow(const QString &blood, const QString &willpower, const QString &diff, const QString &roll)
{
    // Only the fields these tests need are filled: 3 and 4 hold the blood and willpower costs, 5
    // the difficulty and 6 the roll. The others keep what the row type starts with.
    PathTableRow r;
    r.field[1] = QStringLiteral("A Power");
    r.field[3] = blood;
    r.field[4] = willpower;
    r.field[5] = diff;
    r.field[6] = roll;
    return r;
}

using namespace vantry::trait;

// A sheet with a few ratings, two specialties and disciplines, one of which answers a trait's word.
SheetValues fixtureSheet()
{
    SheetValues sheet;
    // Occult is rated "x" on purpose: it can be picked but must add 0 to a sum. Changing any
    // rating here changes the sums expected in poolFromWords_data.
    const std::pair<int, const char *> ratings[] = {{Strength, "4"}, {Dexterity, "3"}, {Stamina, "2"}, {Wits, "2"},
                                                    {AnimalKen, "3"}, {Stealth, "2"}, {Survival, "1"}, {Occult, "x"}};
    for (const auto &[trait, value] : ratings)
        sheet.Txt[size_t(trait)] = QString::fromLatin1(value);
    sheet.Specialties[Dexterity] = "Quick";
    sheet.Specialties[Stealth] = "Silent";
    // The position in this list is the index shown as D0, D1 and so on, so the order matters. D0
    // and D2 both answer "Fortitude", D3 answers the trait word "Strength", and the nameless last
    // entry has a rating of 7 that would spoil a sum if an empty name ever matched.
    const std::pair<const char *, const char *> disciplines[] = {
        {"Fortitude", "3"}, {"Potence", "2"}, {"FORTItude 2", "1"}, {"Strength of Ten", "5"}, {"", "7"}};
    for (size_t k = 0; k < std::size(disciplines); ++k) {
        sheet.TxtS[k] = QString::fromLatin1(disciplines[k].first);
        sheet.TxtS1[k] = QString::fromLatin1(disciplines[k].second);
    }
    return sheet;
}

// Picks written as "T1" (trait box 1) and "D0" (discipline 0).
QStringList pickNames(const std::vector<PoolPick> &picks)
{
    QStringList names;
    // The names keep the order of the picks, so comparing them checks the order as well as the
    // choice.
    for (const PoolPick &p : picks)
        names << (p.kind == PoolPick::Trait ? QStringLiteral("T") : QStringLiteral("D")) + QString::number(p.index);
    return names;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data first supplies the
// rows for the slot it is named after, which then runs once per row. Inside the class, a slot
// named like a function under test hides that function, which is why such calls are written with
// vantry:: in front.
class tst_PoolBuild : public QObject
{
    Q_OBJECT
private slots:
    void formula_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("two terms") << QStringList{"+1:Dexterity3", "+27:Stealth2"} << "Dexterity3+Stealth2";
        // Taking out the first term must also take the plus that followed it, or the text would
        // begin with "+".
        QTest::newRow("first out") << QStringList{"+1:Dexterity3", "+27:Stealth2", "-1"} << "Stealth2";
        QTest::newRow("last out") << QStringList{"+1:Dexterity3", "+27:Stealth2", "-27"} << "Dexterity3";
        QTest::newRow("middle out") << QStringList{"+1:A1", "+2:B2", "+3:C3", "-2"} << "A1+C3";
        QTest::newRow("only out") << QStringList{"+1:Dexterity3", "-1"} << "";
        // A term that begins another term is taken out whole, never as a piece of the other one.
        QTest::newRow("prefix of another") << QStringList{"+39:Brawl10", "+11:Brawl1", "-11"} << "Brawl10";
        QTest::newRow("inside another") << QStringList{"+39:xBrawl1y", "+11:Brawl1", "-11"} << "xBrawl1y";
        // A custom ability named like a trait: the same text twice, one taken out.
        QTest::newRow("same text twice") << QStringList{"+39:Dexterity3", "+1:Dexterity3", "-1"} << "Dexterity3";
        QTest::newRow("owner without term") << QStringList{"+1:Dexterity3", "-5"} << "Dexterity3";
        // The cost text brings its own comma and belongs to no owner. The formula reads
        // "Wits2+Survival1, Spend 1 BP" before owner 28 is removed, and the costs must survive
        // that removal unchanged.
        QTest::newRow("costs stay whole") << QStringList{"+8:Wits2", "+28:Survival1", "=, Spend 1 BP", "-28"}
                                          << "Wits2, Spend 1 BP";
        QTest::newRow("costs after first out") << QStringList{"+8:Wits2", "+28:Survival1", "=, Spend 1 BP", "-8"}
                                               << "Survival1, Spend 1 BP";
        // A term added after the costs goes to the very end with a plus, not in front of the
        // costs.
        QTest::newRow("term after costs") << QStringList{"+8:Wits2", "=, Spend 1 BP", "+1:Dexterity3"}
                                          << "Wits2, Spend 1 BP+Dexterity3";
        // Replacing the text drops the terms collected so far, so Dexterity3 is gone, while costs
        // can still be appended to the new text.
        QTest::newRow("willpower roll") << QStringList{"+1:Dexterity3", "!Willpower Roll(2)", "=, Spend 1 BP"}
                                        << "Willpower Roll(2), Spend 1 BP";
        // The replaced text has no owner: a term can join it and leave again, and its plus goes
        // with it.
        QTest::newRow("term after text") << QStringList{"!Willpower Roll(2)", "+1:Dexterity3", "-1"}
                                         << "Willpower Roll(2)";
        QTest::newRow("discipline") << QStringList{"+100:Potence2", "+112:Fortitude1", "-100"} << "Fortitude1";
    }
    void formula()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, text);
        QCOMPARE(runFormula(script), text);
    }

    void planAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Sneak") << "Sneak" << 15 << "6" << QStringList{"Dexterity", "Stealth"};
        QTest::newRow("blanks around") << "  Sneak " << 15 << "6" << QStringList{"Dexterity", "Stealth"};
        // Blanks around a name are ignored but letter case is not. An unknown name gives row -1,
        // an empty difficulty and no words, the same as choosing nothing.
        QTest::newRow("letter case") << "sneak" << -1 << "" << QStringList{};
        QTest::newRow("none chosen") << "" << -1 << "" << QStringList{};
        QTest::newRow("name with parentheses") << "Carousing (loosening others up)" << 46 << "6"
                                               << QStringList{"Charisma", "Empathy"};
        QTest::newRow("two blanks before key") << "Entice someone /Attract" << 21 << "7"
                                               << QStringList{"Appearance", "Subterfuge"};
        // The plan passes "WP" on as it stands. Turning it into a number is left to
        // boundDifficulty, which makes it "3".
        QTest::newRow("willpower difficulty") << "Holdup" << 33 << "WP" << QStringList{"Manipulation", "Intimidation"};
        QTest::newRow("difficulty 0") << "Initiative Roll" << 44 << "0" << QStringList{"Wits", "Alertness"};
        QTest::newRow("one key") << "Break down a door" << 16 << "8" << QStringList{"Strength"};
        QTest::newRow("discipline key") << "4  Soak Aggravated Damage" << 42 << "6" << QStringList{"Fortitude"};
        QTest::newRow("damage roll") << "3  Damage Roll" << 43 << "6" << QStringList{"Damage"};
        QTest::newRow("attack") << "1  Attack:   Firearms" << 0 << "6" << QStringList{"Dexterity", "Firearms"};
        // The word is the trait's key "AnimKen", not the printed "Animal Ken"; poolFromWords finds
        // the box by the key alone.
        QTest::newRow("printed name key") << "Ravenspeak" << 24 << "9" << QStringList{"Intelligence", "AnimKen"};
    }
    void planAction()
    {
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(QString, difficulty);
        QFETCH(QStringList, words);
        const ActionPlan plan = vantry::planAction(tables(), action);
        QCOMPARE(plan.row, row);
        QCOMPARE(plan.difficulty, difficulty);
        QCOMPARE(plan.words, words);
    }

    // Every word of the built-in actions is a trait key, the one discipline or one of the two words
    // that pool nothing; every difficulty is a number or "WP".
    void everyActionPoolsKnownWords()
    {
        // These three are not expected among the trait keys: "Fortitude" is answered by a
        // discipline, while "Damage" and "Seduction" add no dice.
        std::set<QString> known{"Fortitude", "Damage", "Seduction"};
        for (const TraitBox &b : traitBoxes())
            known.insert(QString::fromLatin1(b.key));
        // Going from row to name and back to the same row also shows that names are unique, since
        // two rows sharing a name would both resolve to one row and fail here for the other.
        for (int r = 0; r <= LastAction; ++r) {
            const ActionPlan plan = vantry::planAction(tables(), actionDisplayNameOf(r));
            QCOMPARE(plan.row, r);
            QVERIFY2(!plan.words.isEmpty() && plan.words.size() <= kMaxActionWords, qPrintable(QString::number(r)));
            for (const QString &word : plan.words)
                QVERIFY2(known.count(word), qPrintable(word));
            // The flag is needed because toInt also returns 0 on failure, and "0" is a real
            // difficulty, as for "Initiative Roll".
            bool isNumber = false;
            plan.difficulty.toInt(&isNumber);
            QVERIFY(isNumber || plan.difficulty == "WP");
        }
    }

    // Difficulties are held between 3 and 10, and text that does not begin with a number counts as
    // 0, so "WP" and "" become "3".
    void boundDifficulty_data()
    {
        QTest::addColumn<QString>("diff");
        QTest::addColumn<QString>("bounded");
        QTest::newRow("6") << "6" << "6";
        QTest::newRow("3") << "3" << "3";
        QTest::newRow("10") << "10" << "10";
        QTest::newRow("11") << "11" << "10";
        QTest::newRow("WP") << "WP" << "3";
        QTest::newRow("0") << "0" << "3";
        QTest::newRow("empty") << "" << "3";
        QTest::newRow("negative") << "-4" << "3";
        QTest::newRow("fraction below") << "2.9" << "3";
        // The fraction counts in the comparison: 10.5 lies above 10 and is replaced by "10". Cut
        // to a whole number first, it would be in range and come back as "10.5".
        QTest::newRow("fraction above") << "10.5" << "10";
        QTest::newRow("huge") << "99999999" << "10";
        // A value in range returns as the original text, not as the number read from it, so "7x"
        // keeps its tail.
        QTest::newRow("leading number") << "7x" << "7x";
    }
    void boundDifficulty()
    {
        QFETCH(QString, diff);
        QFETCH(QString, bounded);
        QCOMPARE(vantry::boundDifficulty(diff), bounded);
    }

    // A discipline answers a word when their first five characters agree, whatever the letter
    // case. "Forti" is enough for "Fortitude", "Fort" is too short, and "Fortune" differs at the
    // fifth letter.
    void disciplineAnswers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("answers");
        QTest::newRow("same") << "Fortitude" << "Fortitude" << true;
        QTest::newRow("letter case") << "FORTITUDE 2" << "Fortitude" << true;
        QTest::newRow("five letters") << "Forti" << "Fortitude" << true;
        QTest::newRow("four letters") << "Fort" << "Fortitude" << false;
        QTest::newRow("other") << "Fortune" << "Fortitude" << false;
        QTest::newRow("empty name") << "" << "Fortitude" << false;
        QTest::newRow("blank name") << "   " << "Fortitude" << false;
        // Leading blanks use up the compared characters: the first five here are "  For".
        QTest::newRow("leading blanks") << "  Fortitude" << "Fortitude" << false;
        // The first five characters are "Fort " and the blank at their end does not count, which
        // leaves a match with the four-letter word.
        QTest::newRow("trailing blank in five") << "Fort Knox" << "Fort" << true;
        QTest::newRow("no discipline word") << "Presence" << "Seduction" << false;
    }
    // Which discipline a word picks, on a sheet whose only discipline is `name`.
    void disciplineAnswers()
    {
        QFETCH(QString, name);
        QFETCH(QString, word);
        QFETCH(bool, answers);
        // The rest of the sheet stays empty, so the sum of 2 can come only from discipline 0.
        SheetValues sheet;
        sheet.TxtS[0] = name;
        sheet.TxtS1[0] = "2";
        // Action mode is required, because path power words do not reach disciplines.
        const WordsPool pool = vantry::poolFromWords({word}, sheet, PoolWords::Action);
        QCOMPARE(pickNames(pool.picks), answers ? QStringList{"D0"} : QStringList{});
        QCOMPARE(pool.sum, qint16(answers ? 2 : 0));
    }

    // The same five-character comparison as for words, applied to "Potence": case is ignored, four
    // letters are too few and a leading blank spoils the match.
    void potence_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("potence");
        QTest::newRow("Potence") << "Potence" << true;
        QTest::newRow("upper") << "POTENCE" << true;
        QTest::newRow("five") << "poten" << true;
        QTest::newRow("short") << "Pote" << false;
        QTest::newRow("blank first") << " Potence" << false;
        QTest::newRow("other") << "Presence" << false;
    }
    void potence()
    {
        QFETCH(QString, name);
        QFETCH(bool, potence);
        QCOMPARE(isPotence(name), potence);
    }

    // The dice arrive as text and leave as text. Text that is no number counts as 0, so "abc" less
    // 1 gives "-1".
    void lessPenalty_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain") << "5" << 1 << "4";
        QTest::newRow("below zero") << "0" << 5 << "-5";
        QTest::newRow("leading blank") << " 7" << 0 << "7";
        QTest::newRow("not a number") << "abc" << 1 << "-1";
        QTest::newRow("fraction") << "2.5" << 0 << "2";
        // The result stops at the bottom of the 16-bit range instead of wrapping round to a large
        // positive number.
        QTest::newRow("bottom of range") << "-32768" << 5 << "-32768";
        // The dice are brought into range before the penalty is taken off: 99999 becomes 32767,
        // and less 2 that is 32765. Limiting only the result would give 32767.
        QTest::newRow("beyond range") << "99999" << 2 << "32765";
    }
    void lessPenalty()
    {
        QFETCH(QString, dice);
        QFETCH(int, penalty);
        QFETCH(QString, result);
        QCOMPARE(vantry::lessPenalty(dice, qint16(penalty)), result);
    }

    void recount()
    {
        SheetValues sheet;
        PoolPicks picks;
        sheet.Txt[1] = "3"; // Dexterity
        sheet.Txt[27] = "2"; // Stealth
        // Perception has a rating but no tick, so the total must stay at 3 + 2 = 5.
        sheet.Txt[6] = "4";  // Perception, not ticked
        picks.ticked[1] = picks.ticked[27] = true;
        Recount r = vantry::recount(sheet, picks);
        QCOMPARE(r.dice, qint16(5));
        QVERIFY(!r.specialized);
        QVERIFY(r.poolSpecs.isEmpty());

        sheet.Specialties[27] = "Silent";
        sheet.Specialties[1] = "Quick";
        sheet.Specialties[6] = "Unticked";
        // Custom abilities share the trait array from index 39 on, so custom pick 1 reads Txt[40].
        // The 9 in Txt[39] must not be counted.
        sheet.Txt[40] = "2";  // custom ability 1
        sheet.Txt[39] = "9";  // custom ability 0, not picked
        picks.customPicked[1] = true;
        // Only the rating is set: a picked discipline counts by its index, even with an empty
        // name.
        sheet.TxtS1[4] = "3";
        picks.disciplinePicked[4] = true;
        sheet.TxtS1[5] = "5";
        picks.woundPenalty = 2;
        r = vantry::recount(sheet, picks);
        // Dexterity 3, Stealth 2, custom ability 2 and discipline 3 make 10, and the wound penalty
        // of 2 leaves 8.
        QCOMPARE(r.dice, qint16(3 + 2 + 2 + 3 - 2));
        QVERIFY(r.specialized);
        // Specialties are joined in box order, 1 before 27, although Stealth's was set first. The
        // one for the unticked box 6 is left out.
        QCOMPARE(r.poolSpecs, QStringLiteral("Quick/Silent"));

        // Ratings that are no whole numbers, and sums beyond the 16-bit range.
        SheetValues oddSheet;
        PoolPicks odd;
        // "2.5" counts as 2 and "x" as 0.
        oddSheet.Txt[0] = "2.5";
        oddSheet.Txt[1] = "x";
        odd.ticked[0] = odd.ticked[1] = true;
        QCOMPARE(vantry::recount(oddSheet, odd).dice, qint16(2));
        SheetValues bigSheet;
        PoolPicks big;
        // Two ratings of 30000 already pass 32767, so the total must stop there however many boxes
        // follow.
        for (int i = 0; i < kTraitBoxCount; ++i) {
            bigSheet.Txt[size_t(i)] = "30000";
            big.ticked[size_t(i)] = true;
        }
        QCOMPARE(vantry::recount(bigSheet, big).dice, qint16(32767));
        for (int i = 0; i < kTraitBoxCount; ++i)
            bigSheet.Txt[size_t(i)] = "-30000";
        // With the sum already at the bottom of the range, the penalty must not push it past
        // -32768 and wrap it.
        big.woundPenalty = 5;
        QCOMPARE(vantry::recount(bigSheet, big).dice, qint16(-32768));
    }

    void poolFromWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("pathPower");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<int>("sum");
        QTest::addColumn<QString>("poolSpecs");
        QTest::newRow("Sneak") << QStringList{"Dexterity", "Stealth"} << false << QStringList{"T1", "T27"} << 5
                               << "Quick/Silent";
        // Here the specialties follow the order of the words, unlike in recount, where they follow
        // the box order.
        QTest::newRow("specialties in word order") << QStringList{"Stealth", "Dexterity"} << false
                                                   << QStringList{"T27", "T1"} << 5 << "Silent/Quick";
        // A box is picked once however often its word occurs, so the sum is 3, not 6.
        QTest::newRow("two words, one box") << QStringList{"Dexterity", "Dexterity"} << false << QStringList{"T1"} << 3
                                            << "Quick";
        QTest::newRow("key, not printed name") << QStringList{"AnimKen", "Animal Ken"} << false << QStringList{"T19"}
                                               << 3 << "";
        // Trait keys must match exactly: a small first letter or a trailing blank picks nothing.
        QTest::newRow("letter case of a key") << QStringList{"dexterity", "Stealth "} << false << QStringList{} << 0
                                              << "";
        QTest::newRow("words that pool nothing") << QStringList{"Damage", "Seduction"} << false << QStringList{} << 0
                                                 << "";
        // Every discipline that answers a word, once, after the word's trait boxes.
        QTest::newRow("disciplines") << QStringList{"Stamina", "Fortitude", "Fortitude"} << false
                                     << QStringList{"T2", "D0", "D2"} << 6 << "";
        // One word is finished before the next begins, so discipline 3, "Strength of Ten", comes
        // before the Wits box: 4 + 5 + 2 = 11.
        QTest::newRow("a box and a discipline") << QStringList{"Strength", "Wits"} << false
                                                << QStringList{"T0", "D3", "T8"} << 11 << "";
        // A box whose rating is no number is still picked and adds 0.
        QTest::newRow("rating not a number") << QStringList{"Occult", "Wits"} << false << QStringList{"T36", "T8"} << 2
                                             << "";
        QTest::newRow("no words") << QStringList{} << false << QStringList{} << 0 << "";
        // A path power's keys reach the trait boxes only and take no specialty.
        QTest::newRow("path power") << QStringList{"Wits", "Survival"} << true << QStringList{"T8", "T28"} << 3 << "";
        // As an action word "Strength" would also bring in discipline 3. Here only the boxes
        // count, 2 + 4 = 6, and Stealth's specialty is not reported.
        QTest::newRow("path power, no disciplines") << QStringList{"Fortitude", "Stealth", "Strength"} << true
                                                    << QStringList{"T27", "T0"} << 6 << "";
        // These are the keys pathRollKeys makes of "Wits+Survival+Occult". The joined key matches
        // no box and does no harm, and the parts after it give 2 + 1 + 0 = 3.
        QTest::newRow("path power, joined key") << QStringList{"Wits", "Survival+Occult", "Survival", "Occult"} << true
                                                << QStringList{"T8", "T28", "T36"} << 3 << "";
    }
    void poolFromWords()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, pathPower);
        QFETCH(QStringList, picks);
        QFETCH(int, sum);
        QFETCH(QString, poolSpecs);
        const WordsPool pool
            = vantry::poolFromWords(words, fixtureSheet(), pathPower ? PoolWords::PathPower : PoolWords::Action);
        QCOMPARE(pickNames(pool.picks), picks);
        QCOMPARE(pool.sum, qint16(sum));
        QCOMPARE(pool.poolSpecs, poolSpecs);
        // The flag and the text must agree: a pool is specialized exactly when it names a
        // specialty.
        QCOMPARE(pool.specialized, !poolSpecs.isEmpty());
    }

    // The sum stops at the range's end as each rating is added, in pick order.
    void poolFromWordsStopsAtTheRange()
    {
        SheetValues sheet = fixtureSheet();
        sheet.Txt[Strength] = "30000";
        sheet.Txt[Dexterity] = "30000";
        sheet.Txt[Stamina] = "-30000";
        const QStringList words{"Strength", "Dexterity", "Stamina"};
        // 30000 + 30000 stops at 32767 before Stamina takes off 30000, which leaves 2767. Limiting
        // only the final sum would give 30000.
        QCOMPARE(vantry::poolFromWords(words, sheet, PoolWords::PathPower).sum, qint16(32767 - 30000));
        // The same ratings in another order never leave the range: -30000, then 0, then 30000.
        QCOMPARE(vantry::poolFromWords({"Stamina", "Strength", "Dexterity"}, sheet, PoolWords::PathPower).sum,
                 qint16(30000));
    }

    // The array shows the picks after the change, so whether the discipline at index is picked
    // there tells a pick from a removal. Picking a Potence makes its rating the bonus, and picking
    // anything else keeps the old bonus. A removal works the bonus out again from the Potence
    // disciplines still picked.
    void potenceAfterPick_data()
    {
        QTest::addColumn<QList<int>>("picked"); // after the change
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<int>("after");
        // 0 Celerity 3, 1 Potence 2, 2 POTENCE 4, 3 Pote 1, 4 Potence x
        QTest::newRow("pick Potence") << QList<int>{1} << 1 << 0 << 2;
        QTest::newRow("pick another keeps it") << QList<int>{0, 1} << 0 << 2 << 2;
        QTest::newRow("pick another, none") << QList<int>{0} << 0 << 0 << 0;
        // The newly picked Potence replaces the bonus of the earlier one: the result is 4, not 2 +
        // 4.
        QTest::newRow("pick a second Potence") << QList<int>{1, 2} << 2 << 2 << 4;
        QTest::newRow("pick four letters") << QList<int>{3} << 3 << 0 << 0;
        // The old bonus of 2 does not survive: the new pick's rating "x" counts as 0.
        QTest::newRow("pick Potence without number") << QList<int>{4} << 4 << 2 << 0;
        QTest::newRow("take out another, Potence stays") << QList<int>{1} << 0 << 2 << 2;
        QTest::newRow("take out Potence, another stays") << QList<int>{2} << 1 << 2 << 4;
        // Removing even an unrelated discipline triggers the new count, and the lowest picked
        // index wins: Potence 2 at index 1 replaces the bonus of 4 that came from index 2.
        QTest::newRow("take out, first Potence left counts") << QList<int>{1, 2} << 0 << 4 << 2;
        QTest::newRow("take out the last Potence") << QList<int>{0} << 1 << 2 << 0;
        QTest::newRow("take out, none picked") << QList<int>{} << 0 << 3 << 0;
        // An index outside the list leaves the bonus untouched, even though nothing is picked.
        QTest::newRow("no such discipline") << QList<int>{} << 13 << 3 << 3;
    }
    void potenceAfterPick()
    {
        QFETCH(QList<int>, picked);
        QFETCH(int, index);
        QFETCH(int, bonus);
        QFETCH(int, after);
        SheetValues lines;
        const char *const names[] = {"Celerity", "Potence", "POTENCE", "Pote", "Potence"};
        const char *const ratings[] = {"3", "2", "4", "1", "x"};
        for (size_t k = 0; k < std::size(names); ++k) {
            lines.TxtS[k] = QString::fromLatin1(names[k]);
            lines.TxtS1[k] = QString::fromLatin1(ratings[k]);
        }
        // The empty braces set each entry to false; without them the disciplines not listed in the
        // row would hold undefined values.
        std::array<bool, kDisciplineCount> pickedNow{};
        for (int k : picked)
            pickedNow[size_t(k)] = true;
        QCOMPARE(vantry::potenceAfterPick(lines, pickedNow, index, qint16(bonus)), qint16(after));
    }

    void pathRollKeys_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("rest");
        QTest::newRow("two") << "Wits+Survival" << QStringList{"Wits", "Survival"} << "Survival";
        // Each plus adds the part before it and everything after it, and the search then goes on
        // in what followed. The first plus gives "A" and "B+C", the second "B" and "C", and "C" is
        // the rest.
        QTest::newRow("three") << "A+B+C" << QStringList{"A", "B+C", "B", "C"} << "C";
        // Without a plus there are no keys at all, and the whole text is the rest.
        QTest::newRow("none") << "Wits" << QStringList{} << "Wits";
        // The part before the plus loses its blank, while the part after it keeps its own.
        QTest::newRow("blanks") << "Wits + Survival" << QStringList{"Wits", " Survival"} << " Survival";
        QTest::newRow("only plus") << "+" << QStringList{"", ""} << "";
        QTest::newRow("empty") << "" << QStringList{} << "";
    }
    void pathRollKeys()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, keys);
        QFETCH(QString, rest);
        const PathKeys k = vantry::pathRollKeys(formula);
        QCOMPARE(k.keys, keys);
        QCOMPARE(k.rest, rest);
    }

    // Exactly "WP" asks for a willpower roll, a roll with a plus is a trait formula, and anything
    // else leaves only the difficulty.
    void planPathRoll_data()
    {
        QTest::addColumn<QString>("blood");
        QTest::addColumn<QString>("willpower");
        QTest::addColumn<QString>("roll");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("costs");
        QTest::newRow("willpower, blood") << "1" << "" << "WP" << int(PathRollPlan::Willpower) << "" << ", Spend 1 BP";
        // Costs and formula are trimmed. "Spend" is written once, with blood ahead of willpower.
        QTest::newRow("traits, both") << " 2 " << "1" << " Wits+Survival " << int(PathRollPlan::Traits)
                                      << "Wits+Survival" << ", Spend 2 BP, 1 WP";
        QTest::newRow("blank costs") << "  " << " " << "Wits+Survival" << int(PathRollPlan::Traits) << "Wits+Survival"
                                     << "";
        // Both costs are given, yet the cost text stays empty, because a plan with only a
        // difficulty carries none.
        QTest::newRow("no plus") << "1" << "1" << "Occult" << int(PathRollPlan::DifficultyOnly) << "" << "";
        QTest::newRow("WP with blank") << "1" << "" << " WP" << int(PathRollPlan::DifficultyOnly) << "" << "";
        QTest::newRow("empty row") << "" << "" << "" << int(PathRollPlan::DifficultyOnly) << "" << "";
    }
    void planPathRoll()
    {
        QFETCH(QString, blood);
        QFETCH(QString, willpower);
        QFETCH(QString, roll);
        QFETCH(int, kind);
        QFETCH(QString, formula);
        QFETCH(QString, costs);
        // The difficulty "12" lies outside the 3 to 10 that boundDifficulty allows, so any
        // bounding inside the plan would show.
        const PathRollPlan plan = vantry::planPathRoll(pathRow(blood, willpower, "12", roll));
        QCOMPARE(int(plan.kind), kind);
        QCOMPARE(plan.difficulty, QStringLiteral("12")); // never bounded here
        QCOMPARE(plan.formula, formula);
        QCOMPARE(plan.costs, costs);
        QCOMPARE(willpowerRollText(2), QStringLiteral("Willpower Roll(2)"));
    }

private:
    // Cuts a list entry at its first " -" to get the name that planAction looks up. With no such
    // mark indexOf returns -1, and left(-1) keeps the whole entry. The row must lie within the
    // action list.
    static QString actionDisplayNameOf(int row)
    {
        const QString &entry = tables().ActionList[size_t(row)];
        return entry.left(entry.indexOf(QLatin1String(" -"))).trimmed();
    }
};

// Starts the tests with a core application, so no display is needed. The .moc file has to be
// included in this source because the Q_OBJECT class is defined here and not in a header.
QTEST_GUILESS_MAIN(tst_PoolBuild)
#include "tst_poolbuild.moc"
