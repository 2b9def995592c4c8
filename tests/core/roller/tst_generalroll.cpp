/*
 * Tests the dice loop and the general roll built on it with scripted dice, so that the text, the
 * successes and the remaining willpower and blood can be stated exactly. A ScriptedDie hands out
 * listed faces in order, and the tests check that none is left over, which fixes the number of
 * dice as well as their effect. The remaining tests cover the helpers around a roll: costs in a
 * formula, result wording, the choice of route and the range of spent boxes. A separate test draws
 * from the real random die.
 */
#include <QTest>

#include <array>

#include "core/roller/DiceLoop.h"
#include "core/roller/Die.h"
#include "core/roller/GeneralRoll.h"

using namespace vantry;

// Lets a whole roll input travel as one test column, which Qt stores as a QVariant. The macro has
// to stand outside any namespace and before the type is used in a column.
Q_DECLARE_METATYPE(GeneralRollInput)

namespace {

// A plain action at difficulty 6 with the character's willpower and blood untouched.
GeneralRollInput sneak(const QString &pool, const QString &formula = QStringLiteral("Dexterity1+Stealth1"))
{
    // The pool is given as text and is separate from the formula: sneak("3") rolls three dice
    // although the default formula names only two points. Cases set just the fields that differ
    // from this base.
    GeneralRollInput in;
    in.action = QStringLiteral("Sneak");
    in.dice = pool;
    in.diff = QStringLiteral("6");
    in.formula = formula;
    in.wpLeft = 5;
    in.bpLeft = 10;
    return in;
}

} // namespace

class tst_GeneralRoll : public QObject
{
    Q_OBJECT
private slots:
    // The cases fix the counting rules. A die at or above the difficulty gives a success, a 1
    // takes one away, and with a specialty a 10 lengthens the pool by one die. At least one die is
    // rolled, however small the pool.
    void diceLoop_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("specialized");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dieCount");
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("ones");
        QTest::newRow("a 10 adds a die when specialised")
            << 2 << 6 << true << QList<int> { 10, 4, 6 } << "10.4.6" << 3 << 2 << 0;
        QTest::newRow("a second 10 adds a fourth")
            << 2 << 6 << true << QList<int> { 10, 10, 4, 6 } << "10.10.4.6" << 4 << 3 << 0;
        QTest::newRow("a 10 adds nothing unspecialised")
            << 2 << 6 << false << QList<int> { 10, 4 } << "10.4" << 2 << 1 << 0;
        // One die is rolled even here, but dieCount stays 0. It reports the pool and not how many
        // dice fell, so it must not be used as the length of the dice list.
        QTest::newRow("pool 0 rolls one die") << 0 << 6 << false << QList<int> { 7 } << "7" << 0 << 1 << 0;
        // The 10 raises the count from 0 to 1, and one die has already been rolled, so no second
        // one follows.
        QTest::newRow("pool 0 with a specialised 10") << 0 << 6 << true << QList<int> { 10 } << "10" << 1 << 1 << 0;
        QTest::newRow("negative pool botches on a 1") << -3 << 6 << false << QList<int> { 1 } << "1" << -3 << -1 << 1;
        // With difficulty 1 each of the three dice is a success, and the two 1s then take two
        // away: 3 - 2 = 1.
        QTest::newRow("difficulty 1: a 1 adds and takes away")
            << 3 << 1 << false << QList<int> { 1, 5, 1 } << "1.5.1" << 3 << 1 << 2;
        // Only the 10 succeeds and the 1 cancels it, which leaves 0.
        QTest::newRow("difficulty 10") << 3 << 10 << false << QList<int> { 9, 10, 1 } << "9.10.1" << 3 << 0 << 1;
    }
    void diceLoop()
    {
        QFETCH(int, count);
        QFETCH(int, difficulty);
        QFETCH(bool, specialized);
        QFETCH(QList<int>, dice);
        ScriptedDie die(dice);
        const DiceRoll roll = rollDice(die, count, difficulty, specialized);
        QFETCH(QString, text);
        QCOMPARE(roll.text, text);
        // Comparing with the full script shows that the loop took these faces and no others; the
        // check on remaining() below catches a loop that stops too soon.
        QCOMPARE(roll.dice, dice);
        QFETCH(int, dieCount);
        QCOMPARE(roll.dieCount, dieCount);
        QFETCH(int, successes);
        QCOMPARE(roll.successes, successes);
        QFETCH(int, ones);
        QCOMPARE(roll.ones, ones);
        QCOMPARE(die.remaining(), 0);
    }

    // The program's die shows only 1..10 and every one of them: over 10,000 rolls a fair die misses
    // a face with a chance of about 10^-456.
    void randomDieShowsEveryFace()
    {
        RandomDie die;
        // Eleven slots let a face serve as its own index; slot 0 stays unused.
        std::array<int, 11> seen {};
        for (int i = 0; i < 10000; ++i) {
            const int v = die.next();
            // The range check has to come before the count below, because a face outside it could
            // index past the array.
            QVERIFY2(v >= 1 && v <= 10, qPrintable(QString::number(v)));
            ++seen[size_t(v)];
        }
        for (int face = 1; face <= 10; ++face)
            QVERIFY2(seen[size_t(face)] > 0, qPrintable(QStringLiteral("face %1 never shown").arg(face)));
    }

    // Each row holds an input, the faces to roll and the expected outcome. Adding a row copies the
    // input, so the same variable can be reassigned for the next case without changing earlier
    // ones.
    void roll_data()
    {
        QTest::addColumn<GeneralRollInput>("input");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("wpLeft");
        QTest::addColumn<int>("bpLeft");

        GeneralRollInput in = sneak("2");
        in.specialized = true;
        in.poolSpecs = QStringLiteral("Silent");
        QTest::newRow("specialised") << in << QList<int> { 10, 4, 6 }
                                     << "Dexterity1+Stealth1 Diff 6: 10.4.6 (Specialized)  = 2 Successes\r\n"
                                     << 2 << 5 << 10;

        in = sneak("2");
        in.specialized = true; // ticked by hand, no specialty pooled: no tag, but the 10 still adds
        QTest::newRow("specialised without specialty")
            << in << QList<int> { 10, 4, 6 } << "Dexterity1+Stealth1 Diff 6: 10.4.6  = 2 Successes\r\n"
            << 2 << 5 << 10;

        // The die still falls and its 7 counts as a success in the result, although the text ends
        // after the formula. The printed line therefore does not tell everything the roll returns.
        QTest::newRow("pool 0 prints no result part")
            << sneak("0", "Wits0+Alertness0") << QList<int> { 7 } << "Wits0+Alertness0\r\n"
            << 1 << 5 << 10;

        in = sneak("-2", "Wits1+Alertness2");
        // The penalty is only printed here. The pool arrives already reduced: Wits 1 and Alertness
        // 2 give 3, minus 5 is the -2 passed in. Taking the penalty off again in the roll would
        // count it twice.
        in.woundLevel = QStringLiteral("Crippled");
        in.woundPenalty = 5;
        QTest::newRow("negative pool botches")
            << in << QList<int> { 1 }
            << "(Crippled.. -5 from Dice Pool)\r\nWits1+Alertness2 Diff 6: 1  =  You Botched!\r\n"
            << -1 << 5 << 10;

        in = sneak("3");
        in.diff = QStringLiteral(" 1");
        QTest::newRow("difficulty 1, printed trimmed")
            << in << QList<int> { 1, 5, 1 } << "Dexterity1+Stealth1 Diff 1: 1.5.1  = 1 Success\r\n"
            << 1 << 5 << 10;

        in = sneak("2");
        in.woundLevel = QStringLiteral("Bruised");
        QTest::newRow("wound without penalty")
            << in << QList<int> { 3, 4 } << "(Bruised)\r\nDexterity1+Stealth1 Diff 6: 3.4  = 0 Failed!\r\n"
            << 0 << 5 << 10;

        in = sneak("2");
        // Hides the faces in the text only; the same dice are rolled and counted.
        in.showRolls = false;
        QTest::newRow("show rolls off") << in << QList<int> { 6, 9 }
                                        << "Dexterity1+Stealth1 Diff 6:   = 2 Successes\r\n"
                                        << 2 << 5 << 10;

        in = sneak("2");
        // Neither die reaches 6, so the one success is the one bought with willpower. The point is
        // charged and noted as [1WP].
        in.spendWillpower = true;
        in.wpLeft = 1;
        QTest::newRow("last willpower point")
            << in << QList<int> { 3, 4 } << "Dexterity1+Stealth1 [1WP]  Diff 6: 3.4  = 1 Success\r\n"
            << 1 << 0 << 10;

        in = sneak("2");
        in.spendWillpower = true;
        // With no point left the request is dropped entirely: no note, no success, and the count
        // stays at 0 instead of going negative.
        in.wpLeft = 0;
        QTest::newRow("willpower box with none left")
            << in << QList<int> { 3, 4 } << "Dexterity1+Stealth1 Diff 6: 3.4  = 0 Failed!\r\n"
            << 0 << 0 << 10;

        in = sneak("2", "Dexterity3");
        // Three blood points add three dice to the pool of two, so five faces are scripted, and 6,
        // 7 and 8 succeed. The text stops after the blood note, but the successes are still
        // returned.
        in.bloodCount = QStringLiteral(" 3");
        in.bloodUse = QStringLiteral("Dexterity");
        in.bloodUseIndex = 1;
        in.bloodAttribute = QStringLiteral("3");
        in.bpLeft = 3;
        QTest::newRow("blood on Dexterity drops the result part")
            << in << QList<int> { 6, 7, 8, 2, 3 } << "Dexterity3 [3BP for Dexterity] \r\n"
            << 3 << 5 << 0;

        in = sneak("0", "");
        // Blood can be spent with no action and a pool of 0. The two points become two dice, of
        // which the 8 succeeds, and 5 - 2 leaves 3.
        in.action.clear();
        in.bloodCount = QStringLiteral(" 2");
        in.bloodUse = QStringLiteral("Health");
        in.bloodUseIndex = 3;
        in.bpLeft = 5;
        QTest::newRow("blood spend through the Roll box") << in << QList<int> { 4, 8 } << " [2BP for Health] \r\n"
                                                          << 1 << 5 << 3;

        in = sneak("1");
        // Here the text begins with a wound line, and the result part stays, unlike in the two
        // blood cases above. The blanks around the name of the use are trimmed before printing.
        in.woundLevel = QStringLiteral("Bruised");
        in.bloodCount = QStringLiteral(" 1");
        in.bloodUse = QStringLiteral(" Celerity ");
        in.bloodUseIndex = 4;
        QTest::newRow("blood after a wound line keeps the result part")
            << in << QList<int> { 6, 6 }
            << "(Bruised)\r\nDexterity1+Stealth1 [1BP for Celerity]  Diff 6: 6.6  = 2 Successes\r\n"
            << 2 << 5 << 9;

        in = sneak("2");
        in.bloodCount = QStringLiteral(" 3");
        in.bloodUse = QStringLiteral("Strength");
        in.bloodUseIndex = 0;
        in.bloodAttribute = QStringLiteral("5");
        // Three points are asked for and none are left, so no dice are added and no note is
        // printed: the roll is that of the plain pool of two.
        in.bpLeft = 0;
        QTest::newRow("blood with none left is ignored")
            << in << QList<int> { 6, 2 } << "Dexterity1+Stealth1 Diff 6: 6.2  = 1 Success\r\n"
            << 1 << 5 << 0;

        in = sneak("2");
        in.action = QStringLiteral("1  Attack:   Firearms");
        // The ends of the weapon name are trimmed but its inner double blank is kept, and the
        // action text follows directly with the blank it brings along.
        in.firearm = QStringLiteral(" Pistol:  Glock ");
        in.actionText = QStringLiteral(" (Aimed)");
        in.bloodCount = QStringLiteral(" 1");
        in.bloodUse = QStringLiteral("Health");
        in.bloodUseIndex = 3;
        QTest::newRow("firearm line keeps the result part")
            << in << QList<int> { 7, 7, 7 }
            << "Pistol:  Glock (Aimed)\r\nDexterity1+Stealth1 [1BP for Health]  Diff 6: 7.7.7  = 3 Successes\r\n"
            << 3 << 5 << 9;

        in = sneak("2", "Dexterity1+Brawl1");
        in.action = QStringLiteral("1  Attack: Brawl");
        in.actionText = QStringLiteral("Punch");
        QTest::newRow("brawl line") << in << QList<int> { 7, 1 }
                                    << "Punch\r\nDexterity1+Brawl1 Diff 6: 7.1  = 0 Failed!\r\n"
                                    << 0 << 5 << 10;

        in = sneak("2", "Willpower Roll(2), Spend 2 BP, 1 WP");
        // The formula asks for 2 blood with 1 left, so blood stops at 0 and does not go below. The
        // willpower cost takes 3 to 2 but buys no success: the single success comes from the 8.
        in.action = QStringLiteral("A Taste for Blood -Thaum");
        in.bpLeft = 1;
        in.wpLeft = 3;
        QTest::newRow("power costs, blood beyond what is left")
            << in << QList<int> { 8, 3 }
            << "A Taste for Blood -Thaum\r\nWillpower Roll(2), Spend 2 BP, 1 WP Diff 6: 8.3  = 1 Success\r\n"
            << 1 << 2 << 0;

        in = sneak("3", "Willpower Roll(2), Spend 2 BP, 1 WP");
        // A quick roll ignores the 9 and uses difficulty 6. Willpower is charged twice, once for
        // the box and once for the formula, so 5 becomes 3; blood goes from 10 to 8. The 6 and the
        // bought success make 2.
        in.quickRollKind = 2;
        in.quickRollName = QStringLiteral("Courage");
        in.diff = QStringLiteral("9");
        in.woundLevel = QStringLiteral("Hurt");
        in.woundPenalty = 1;
        in.spendWillpower = true;
        QTest::newRow("quick roll: difficulty 6, costs charged, no notes")
            << in << QList<int> { 6, 2, 3 }
            << "(Hurt.. -1 from Dice Pool)\r\nCourage Roll: Diff 6: 6.2.3 = 2 Successes\r\n"
            << 2 << 3 << 8;

        in = sneak("0");
        in.quickRollKind = 3;
        in.quickRollName = QStringLiteral("Willpower");
        QTest::newRow("quick roll of no dice prints the name alone") << in << QList<int> { 5 } << "Willpower\r\n"
                                                                     << 0 << 5 << 10;

        in = sneak("1");
        // The printed number is not the success count. The 7 gives one success at difficulty 6 and
        // the spent willpower another, so 2 is returned while the text shows 8.
        in.action = QStringLiteral("Initiative Roll");
        in.spendWillpower = true;
        QTest::newRow("initiative") << in << QList<int> { 7 } << "Initiative Roll: 8\r\n" << 2 << 4 << 10;

        in = sneak("2");
        // The 6 gives one level and the Potence rating is added to it as it stands, with no
        // further dice: 1 + 2 = 3.
        in.action = kDamageRollAction.toString();
        in.attackSuccesses = QStringLiteral(" 3");
        in.dodgeSuccesses = QStringLiteral(" 1");
        in.potenceRating = 2;
        QTest::newRow("damage with Potence") << in << QList<int> { 6, 2 }
                                             << "Damage Roll: Attack Succ(3) - Defender Dodge Succ(1). Diff: 6-- 6.2 = "
                                                "1 +2 Potence = 3 Health Levels\r\n"
                                             << 3 << 5 << 10;

        // Continues with the input of the previous row. Without Potence the added part disappears
        // from the text, and a single level is written as "1 HL".
        in.potenceRating = 0;
        QTest::newRow("damage of one level")
            << in << QList<int> { 6, 2 }
            << "Damage Roll: Attack Succ(3) - Defender Dodge Succ(1). Diff: 6-- 6.2 = 1 HL\r\n"
            << 1 << 5 << 10;
    }
    void roll()
    {
        QFETCH(GeneralRollInput, input);
        QFETCH(QList<int>, dice);
        ScriptedDie die(dice);
        const GeneralRollResult r = generalRoll(input, die);
        QFETCH(QString, text);
        QCOMPARE(r.text, text);
        QFETCH(int, successes);
        QCOMPARE(r.successes, successes);
        QFETCH(int, wpLeft);
        QCOMPARE(r.wpLeft, wpLeft);
        QFETCH(int, bpLeft);
        QCOMPARE(r.bpLeft, bpLeft);
        // The labels must be made from the values after the costs were charged, or the display
        // would lag one roll behind.
        QCOMPARE(r.wpLeftLabel, QStringLiteral("WP Left: ") + QString::number(r.wpLeft));
        QCOMPARE(r.bpLeftLabel, QStringLiteral("BP Left: ") + QString::number(r.bpLeft));
        // Nothing left over and a matching number of draws together mean that the roll took
        // exactly the scripted dice, no fewer and no more.
        QCOMPARE(die.remaining(), 0);
        QCOMPARE(die.rolled(), dice.size());
        const RollKind kind = rollKind(input.action, input.quickRollKind);
        // Only a general roll may replace the stored attack successes. A damage, initiative or
        // quick roll has to leave them alone, since they can be input for a later damage roll.
        QCOMPARE(r.setsAttackSuccesses, kind == RollKind::General);
        if (kind == RollKind::General)
            QCOMPARE(r.attackSuccesses, u' ' + QString::number(r.successes));
    }

    // Covers what spent blood does to an attribute. The index of the raised attribute equals that
    // of the use for Strength, Dexterity and Stamina; -1 with an empty rating means that nothing
    // was raised.
    void bloodRaisesAttribute_data()
    {
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("raised");
        QTest::addColumn<QString>("newRating");
        QTest::addColumn<QString>("note");
        QTest::newRow("Strength 3 + 2") << 0 << "3" << 2 << 10 << 0 << "5"
                                        << " [2BP for Strength] ";
        // 9 + 3 would be 12, but the rating stops at 10. The three points are spent all the same
        // and all appear in the note.
        QTest::newRow("Dexterity to at most 10") << 1 << "9" << 3 << 3 << 1 << "10"
                                                 << " [3BP for Dexterity] ";
        // Asked for 3 with 1 left, the roll spends 1, raises 2 to 3 and reports one point in the
        // note, not the number asked for.
        QTest::newRow("only what is left") << 2 << "2" << 3 << 1 << 2 << "3"
                                           << " [1BP for Stamina] ";
        QTest::newRow("Health raises nothing") << 3 << "" << 2 << 5 << -1 << ""
                                               << " [2BP for Health] ";
    }
    void bloodRaisesAttribute()
    {
        // The position in this array is the value passed as bloodUseIndex, so its order must match
        // the use numbers in the data.
        static const char *const uses[] = { "Strength", "Dexterity", "Stamina", "Health" };
        QFETCH(int, use);
        QFETCH(int, asked);
        QFETCH(int, left);
        GeneralRollInput in = sneak("1");
        in.bloodCount = u' ' + QString::number(asked);
        in.bloodUse = QLatin1StringView(uses[use]);
        in.bloodUseIndex = use;
        QFETCH(QString, rating);
        in.bloodAttribute = rating;
        in.bpLeft = left;
        ScriptedDie die;
        // The number of dice differs from row to row, so the die repeats one face. A 5 is below
        // the difficulty and is neither a 1 nor a 10, so it changes no count and adds no dice.
        die.setFallback(5);
        const GeneralRollResult r = generalRoll(in, die);
        const int spent = qMin(asked, left);
        QCOMPARE(r.bloodSpent, spent);
        QCOMPARE(r.bpLeft, left - spent);
        // Each point actually spent adds one die to the pool of 1. Asking for 3 with 1 left gives
        // 1 + 1 = 2 dice.
        QCOMPARE(r.dice.dieCount, 1 + spent);
        QCOMPARE(die.rolled(), 1 + spent);
        QFETCH(int, raised);
        QCOMPARE(r.raisedAttribute, raised);
        QFETCH(QString, newRating);
        QCOMPARE(r.raisedRating, newRating);
        QFETCH(QString, note);
        QCOMPARE(r.rollNote, note);
    }

    // A cost is the number standing before BP or WP. Where there is no readable number the cost is
    // 0, so free text in a formula cannot make a roll fail.
    void formulaCosts_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("blood");
        QTest::addColumn<int>("willpower");
        QTest::newRow("none") << "Dexterity3+Firearms2" << 0 << 0;
        QTest::newRow("both") << "Willpower Roll(3), Spend 1 BP, 2 WP" << 1 << 2;
        QTest::newRow("two-digit blood") << "Wits2+Occult1, Spend 10 BP" << 10 << 0;
        QTest::newRow("cost that is no number") << "Wits2, Spend X BP, Y WP" << 0 << 0;
        QTest::newRow("BP without Spend reads no rating") << "Brawl3+BPx2" << 0 << 0;
        // Nothing stands before WP here, so the reader must not look for a number ahead of the
        // start of the text.
        QTest::newRow("WP at the start") << "WPx3" << 0 << 0;
        // A negative number counts as 0; subtracting it from what is left would hand out blood
        // instead of charging it.
        QTest::newRow("negative cost charges nothing") << "Wits2, Spend -1 BP" << 0 << 0;
    }
    void formulaCosts()
    {
        QFETCH(QString, formula);
        // The namespace has to be written out because this test has the same name as the function,
        // and inside the class the short name would find the test. successWords and rollRoute
        // below are called this way for the same reason.
        const FormulaCosts costs = vantry::formulaCosts(formula);
        QFETCH(int, blood);
        QCOMPARE(costs.blood, blood);
        QFETCH(int, willpower);
        QCOMPARE(costs.willpower, willpower);
    }

    void successWords_data()
    {
        QTest::addColumn<int>("successes");
        QTest::addColumn<QString>("words");
        QTest::newRow("many") << 3 << "3 Successes";
        QTest::newRow("one") << 1 << "1 Success";
        QTest::newRow("none") << 0 << "0 Failed!";
        // A botch prints no number, and its leading blank is part of the text: it causes the two
        // blanks after the equals sign in the botched roll line.
        QTest::newRow("botch") << -2 << " You Botched!";
    }
    void successWords()
    {
        QFETCH(int, successes);
        QFETCH(QString, words);
        QCOMPARE(vantry::successWords(successes), words);
    }

    // A firearm attack takes the attack route without any pool. Melee and brawl need a positive
    // pool of their own kind, and the pools arrive as texts with a leading blank.
    void rollRoute_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("melee");
        QTest::addColumn<QString>("brawl");
        QTest::addColumn<bool>("attack");
        QTest::newRow("firearm") << "1  Attack:   Firearms"
                                 << ""
                                 << "" << true;
        QTest::newRow("melee with a pool") << "1  Attack:  Melee"
                                           << " 4"
                                           << "" << true;
        // The brawl pool of 5 does not help a melee attack; only the pool that belongs to the
        // action counts.
        QTest::newRow("melee without a pool") << "1  Attack:  Melee"
                                              << " 0"
                                              << " 5" << false;
        QTest::newRow("brawl with a pool") << "1  Attack: Brawl"
                                           << ""
                                           << " 3" << true;
        QTest::newRow("brawl without a pool") << "1  Attack: Brawl"
                                              << " 3"
                                              << " -1" << false;
        QTest::newRow("plain action") << "Sneak"
                                      << " 3"
                                      << " 3" << false;
        QTest::newRow("no action") << ""
                                   << ""
                                   << "" << false;
    }
    void rollRoute()
    {
        QFETCH(QString, action);
        QFETCH(QString, melee);
        QFETCH(QString, brawl);
        QFETCH(bool, attack);
        QCOMPARE(vantry::rollRoute(action, melee, brawl) == RollRoute::Attack, attack);
    }

    // Boxes are numbered from 0 and both ends of the range are included, so the first spent box
    // has the number of points left and the last one is the rating minus 1.
    void spentBoxes()
    {
        // Willpower 7 with 5 left: boxes 5 and 6 are spent, box 7 lies past the track.
        const BoxRange wp = spentBoxRange(5, 7, 9);
        QCOMPARE(wp.first, 5);
        QCOMPARE(wp.last, 6);
        // A rating of 10 never reaches box 10, which holds the unspent colour.
        QCOMPARE(spentBoxRange(0, 10, 9).last, 9);
        const BoxRange none = spentBoxRange(7, 7, 9);
        // With nothing spent the range is reversed, from 7 back to 6, so a loop from first to last
        // does nothing. The test relies only on that order and not on the exact values.
        QVERIFY(none.first > none.last);
    }
};

QTEST_GUILESS_MAIN(tst_GeneralRoll)
#include "tst_generalroll.moc"
