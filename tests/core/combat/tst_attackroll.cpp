// The combat attack roll with scripted dice: shots split and each one harder, the wound line and
// penalty, willpower per shot, damage of a hit with Potence for melee, misses, hidden dice and the
// initiative line; Charmed Existence.
#include <QTest>

#include "core/combat/AttackRoll.h"
#include "core/roller/Die.h"

using namespace vantry;

namespace {

// Baseline input shared by the tests: damage 5, initiative 6, difficulty 6 and a fixed formula
// text. A test changes just the fields it is about, so a different baseline shifts nearly every
// expected line below.
AttackRollInput firearm(const QString &pool, const QString &shots = QString())
{
    AttackRollInput in;
    in.kind = AttackKind::Firearm;
    // The pool goes in with a leading blank, as do damage and initiative, so each roll here also
    // checks that the number is still read from such text.
    in.pool = QLatin1Char(' ') + pool;
    in.damage = QStringLiteral(" 5");
    in.initiative = QStringLiteral(" 6");
    in.extraShots = shots;
    in.diff = QStringLiteral("6");
    in.formula = QStringLiteral("Dexterity3+Firearms2");
    return in;
}

// Cuts the result at its CRLF line ends. The text ends in one, which leaves an empty last entry;
// just that entry is dropped, so an empty line in the middle would still show up in the size
// checks.
QStringList lines(const AttackRollResult &r)
{
    QStringList out = r.text.split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

class TestAttackRoll : public QObject
{
    Q_OBJECT

private slots:
    void kinds()
    {
        QCOMPARE(attackKind(u"1  Attack:   Firearms"), AttackKind::Firearm);
        QCOMPARE(attackKind(u"1  Attack:  Melee"), AttackKind::Melee);
        QCOMPARE(attackKind(u"1  Attack: Brawl"), AttackKind::Brawl);
        // A text with both words counts as a firearm, so the firearm check has to win over the
        // melee one.
        QCOMPARE(attackKind(u"Melee Firearms"), AttackKind::Firearm);
        QCOMPARE(attackKind(u"Sneak"), AttackKind::None);
    }

    void split_data()
    {
        // The pool is spread over the extra shots plus the first, and the shots at the front take
        // the remainder: 7 dice over 3 shots is 2 each with 1 left, hence 3, 2, 2.
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QList<int>>("dice");
        QTest::newRow("7 over 3") << 7 << 2 << QList<int> { 3, 2, 2 };
        QTest::newRow("even") << 6 << 2 << QList<int> { 2, 2, 2 };
        QTest::newRow("one shot") << 5 << 0 << QList<int> { 5 };
        // Shots without dice stay in the split with 0 instead of being dropped; 2 dice over 4
        // shots gives 1, 1, 0, 0.
        QTest::newRow("more shots than dice") << 2 << 3 << QList<int> { 1, 1, 0, 0 };
        // The shares still add up to the pool when it is below zero: 0 and -1 make -1, the larger
        // share first.
        QTest::newRow("negative pool") << -1 << 1 << QList<int> { 0, -1 };
        QTest::newRow("negative shots") << 4 << -5 << QList<int> { 4 };
        // The cap counts the first shot too: 99 extra shots become 20 in all, and 40 dice give
        // each of them 2.
        QTest::newRow("at most 20 shots") << 40 << 99 << QList<int>(20, 2);
    }
    void split()
    {
        QFETCH(int, pool);
        QFETCH(int, extra);
        QFETCH(QList<int>, dice);
        const ShotSplit s = splitShots(pool, extra);
        // The count is compared first because a failed QCOMPARE leaves the function; the loop
        // below runs to s.count and may then index the expected list without passing its end.
        QCOMPARE(s.count, int(dice.size()));
        for (int i = 0; i < s.count; ++i)
            QCOMPARE(int(s.dice[size_t(i)]), dice[i]);
    }

    // Three shots of 3, 2 and 2 dice at 6, 7 and 8; a hit rolls its damage at 6.
    void threeShots()
    {
        // Dice are drawn shot by shot, a hit's damage directly after its own attack dice. Shot 1
        // scores one success with 6, 2, 3, so it rolls 5 + 1 - 1 = 5 damage dice; 6, 6, 1, 2, 3 is
        // two successes less one for the 1, so 1 HL. In shot 3 the 7 fails against 8 and only the
        // 9 counts.
        ScriptedDie die { 6, 2, 3, /* damage */ 6, 6, 1, 2, 3, /* shot 2 */ 7, 2, 2, 2, 2, 2, 2, /* shot 3 */ 7, 9, 6,
            2, 2, 2, 2 };
        AttackRollInput in = firearm(QStringLiteral("7"), QStringLiteral("2"));
        in.actionText = QStringLiteral("Firing a  Uzi ");
        const AttackRollResult r = attackRoll(in, die);
        QVERIFY(r.rolled);
        QCOMPARE(lines(r),
            QStringList({ QStringLiteral("Firing a  Uzi "),
                QStringLiteral("Shot 1-Dicepool (3): {Dexterity3+Firearms2}  Diff 6: 6.2.3, 1 Success(es)"),
                QStringLiteral(" Dam:(5+0) Diff 6: 6.6.1.2.3, 1 HLs"),
                QStringLiteral("Shot 2-Dicepool (2): {Dexterity3+Firearms2}  Diff 7: 7.2, 1 Success(es)"),
                QStringLiteral(" Dam:(5+0) Diff 6: 2.2.2.2.2, 0 HLs"),
                QStringLiteral("Shot 3-Dicepool (2): {Dexterity3+Firearms2}  Diff 8: 7.9, 1 Success(es)"),
                QStringLiteral(" Dam:(5+0) Diff 6: 6.2.2.2.2, 1 HLs") }));
        // An empty script shows that all 22 dice were drawn: 3 + 2 + 2 for the attacks and three
        // times 5 for damage.
        QCOMPARE(die.remaining(), qsizetype(0));
        // Each shot scores 1, so this is the count of a single shot and not the total of 3.
        QCOMPARE(r.attackSuccesses, QStringLiteral(" 1"));
        QCOMPARE(r.shots.count, 3);
    }

    void difficultyStopsAt10()
    {
        // The shots would stand at 10, 11 and 12, and all three lines must read 10. With the
        // fallback of 2 each shot rolls one failing die, so no damage line comes in between and
        // the size stays 3.
        ScriptedDie die;
        die.setFallback(2);
        AttackRollInput in = firearm(QStringLiteral("3"), QStringLiteral("2"));
        in.diff = QStringLiteral("10");
        const QStringList l = lines(attackRoll(in, die));
        QCOMPARE(l.size(), 3);
        for (const QString &line : l)
            QVERIFY2(line.contains(QStringLiteral(" Diff 10: 2, 0 Botched!")), qPrintable(line));
    }

    // The shot shows its pool before the penalty and rolls the rest.
    void woundPenalty_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<QString>("woundLine");
        QTest::addColumn<int>("rolled");
        QTest::newRow("hurt") << "Hurt" << 1 << "(Hurt..1 from Dice Pool)" << 3;
        QTest::newRow("bruised") << "Bruised" << 0 << "(Bruised)" << 4;
        // 4 dice less 5 is -1, which still rolls one die. The other rows roll what is left: 4 - 1
        // = 3 and 4 - 0 = 4.
        QTest::newRow("crippled") << "Crippled" << 5 << "(Crippled..5 from Dice Pool)" << 1;
    }
    void woundPenalty()
    {
        QFETCH(int, rolled);
        ScriptedDie die;
        // A 3 fails against difficulty 6, so no hit follows and die.rolled() counts attack dice
        // alone.
        die.setFallback(3);
        AttackRollInput in = firearm(QStringLiteral("4"));
        in.damage = QStringLiteral("0");
        QFETCH(QString, level);
        QFETCH(int, penalty);
        in.woundLevel = level;
        in.woundPenalty = penalty;
        const QStringList l = lines(attackRoll(in, die));
        QCOMPARE(die.rolled(), qsizetype(rolled));
        QCOMPARE(l.size(), 2);
        QTEST(l[0], "woundLine");
        QVERIFY2(l[1].startsWith(QStringLiteral("Dicepool (4): {")), qPrintable(l[1]));
        // A pool of 0 or less after the penalty still rolls a die and prints it alone.
        if (rolled == 1)
            QVERIFY2(l[1].endsWith(QStringLiteral("} 3")), qPrintable(l[1]));
    }

    // Willpower: one point a shot while any is left, each a success; the last point ends it.
    void willpowerPerShot()
    {
        // Three dice over three shots is one die each, and a 2 always fails, so any success
        // printed comes from willpower. The 2 points pay for shots 1 and 2; shot 3 finds none left
        // and ends at 0.
        ScriptedDie die;
        die.setFallback(2);
        AttackRollInput in = firearm(QStringLiteral("3"), QStringLiteral("2"));
        // Shots 1 and 2 do hit through their willpower. Damage 0 keeps damage lines out, which
        // would otherwise move the indexes used on l below.
        in.damage = QStringLiteral("0");
        in.spendWillpower = true;
        in.wpLeft = 2;
        const AttackRollResult r = attackRoll(in, die);
        const QStringList l = lines(r);
        QCOMPARE(l.size(), 3);
        QVERIFY(l[0].startsWith(QStringLiteral(" [1WP] Shot 1-Dicepool (1)")));
        QVERIFY(l[0].endsWith(QStringLiteral("1 Success(es)")));
        QVERIFY(l[1].startsWith(QStringLiteral(" [1WP] Shot 2-")));
        QVERIFY(l[2].startsWith(QStringLiteral("Shot 3-")));
        QVERIFY(l[2].endsWith(QStringLiteral("0 Botched!")));
        QCOMPARE(r.wpLeft, 0);
        QVERIFY(r.willpowerUsedUp);
    }

    // Damage dice = damage + successes - 1; Potence adds for melee only.
    void damage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("potence");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("damageLine");
        // 8 and 9 are two successes, so 5 + 2 - 1 = 6 damage dice, shown as 5+1. The Potence of 3
        // must leave a firearm's 2 HLs alone.
        QTest::newRow("two successes") << int(AttackKind::Firearm) << "5" << 3 << QList<int> { 8, 9, 6, 6, 2, 2, 2, 2 }
                                       << " Dam:(5+1) Diff 6: 6.6.2.2.2.2, 2 HLs";
        // 2 + 2 - 1 = 3 dice bring 2 successes, and the 3 Potence are added to the result, not to
        // the dice: 5 HLs.
        QTest::newRow("melee potence") << int(AttackKind::Melee) << "2" << 3 << QList<int> { 8, 9, 6, 6, 2 }
                                       << " Dam:(2+1) Diff 6: 6.6.2, 2 + 3 Potence = 5 HLs";
        QTest::newRow("brawl ignores potence")
            << int(AttackKind::Brawl) << "2" << 3 << QList<int> { 8, 9, 6, 6, 2 } << " Dam:(2+1) Diff 6: 6.6.2, 2 HLs";
        QTest::newRow("more 1s than damage successes")
            << int(AttackKind::Firearm) << "5" << 0 << QList<int> { 8, 9, 1, 1, 1, 6, 2, 2 }
            << " Dam:(5+1) Diff 6: 1.1.1.6.2.2, 0 HLs";
        // The result is raised to 0 before Potence is added. Two 1s without a success would be -2,
        // and adding 3 to that would give 1 instead of the expected 3.
        QTest::newRow("more 1s, potence")
            << int(AttackKind::Melee) << "2" << 3 << QList<int> { 8, 9, 1, 1, 2 } << " Dam:(2+1) Diff 6: 1.1.2, 0 + 3 Potence = 3 HLs";
        // A damage of 0 rolls nothing and prints no damage line, even with two successes and
        // Potence 3.
        QTest::newRow("no damage") << int(AttackKind::Melee) << "0" << 3 << QList<int> { 8, 9 } << "";
        // The 1 cancels the 8, so the net result is 0, which is a miss.
        QTest::newRow("a miss") << int(AttackKind::Melee) << "5" << 3 << QList<int> { 8, 1 } << "";
        QTest::newRow("ones outnumber") << int(AttackKind::Melee) << "5" << 0 << QList<int> { 1, 1 } << "";
    }
    void damage()
    {
        QFETCH(QList<int>, dice);
        ScriptedDie die(dice);
        AttackRollInput in = firearm(QStringLiteral("2"));
        QFETCH(int, kind);
        QFETCH(QString, damage);
        QFETCH(int, potence);
        in.kind = AttackKind(kind);
        in.damage = damage;
        in.potenceRating = potence;
        in.specialized = true;
        const QStringList l = lines(attackRoll(in, die));
        // Both directions matter: a hit has to use up its damage dice, and a miss has only its two
        // attack dice to draw.
        QCOMPARE(die.remaining(), qsizetype(0));
        QFETCH(QString, damageLine);
        // An empty damageLine stands for a row in which the attack line is the only one.
        if (damageLine.isEmpty()) {
            QCOMPARE(l.size(), 1);
        } else {
            QCOMPARE(l.size(), 2);
            QCOMPARE(l[1], damageLine);
            QVERIFY(l[0].endsWith(QStringLiteral("(Specialized) 2 Success(es)")));
        }
    }

    // Unlike damage, the attack's count is not held at 0: two 1s print -2. The stored text keeps
    // its leading blank before the minus sign.
    void botchWords()
    {
        ScriptedDie die { 1, 1 };
        AttackRollInput in = firearm(QStringLiteral("2"));
        const AttackRollResult r = attackRoll(in, die);
        QVERIFY(lines(r)[0].endsWith(QStringLiteral(" Diff 6: 1.1, -2 Botched!")));
        QCOMPARE(r.attackSuccesses, QStringLiteral(" -2"));
    }

    // Charmed Existence: the first 1 of each roll, a shot's or a hit's damage, takes nothing away; it
    // is still shown, and a second 1 counts.
    void charmedExistence_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("shots");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QStringList>("expected");
        // The 1 would bring the count to -1; with the first one ignored it stays at 0.
        QTest::newRow("a lone 1 takes nothing away")
            << "2"
            << "" << QList<int> { 1, 3 }
            << QStringList { "Dicepool (2): {Dexterity3+Firearms2}  Diff 6: 1.3, 0 Botched!" };
        // Without the charm the 1 would cancel the 7 and no damage would be rolled. The damage
        // roll then ignores a first 1 of its own, so 1, 6, 6, 2, 2 is 2 HLs and not 1.
        QTest::newRow("a 1 leaves the hit, which rolls damage")
            << "2"
            << "" << QList<int> { 1, 7, /* damage */ 1, 6, 6, 2, 2 }
            << QStringList { "Dicepool (2): {Dexterity3+Firearms2}  Diff 6: 1.7, 1 Success(es)",
                   " Dam:(5+0) Diff 6: 1.6.6.2.2, 2 HLs" };
        QTest::newRow("the second 1 counts")
            << "3"
            << "" << QList<int> { 1, 8, 1 }
            << QStringList { "Dicepool (3): {Dexterity3+Firearms2}  Diff 6: 1.8.1, 0 Botched!" };
        // Shot 1 uses up its free 1, and shot 2 gets a new one: 9 and 1 remain one success.
        QTest::newRow("every shot is a roll of its own")
            << "4"
            << "1" << QList<int> { 1, 2, /* shot 2 */ 9, 1 }
            << QStringList { "Shot 1-Dicepool (2): {Dexterity3+Firearms2}  Diff 6: 1.2, 0 Botched!",
                   "Shot 2-Dicepool (2): {Dexterity3+Firearms2}  Diff 7: 9.1, 1 Success(es)",
                   " Dam:(5+0) Diff 6: 2.2.2.2.2, 0 HLs" };
    }
    void charmedExistence()
    {
        QFETCH(QString, pool);
        QFETCH(QString, shots);
        QFETCH(QList<int>, dice);
        QFETCH(QStringList, expected);
        ScriptedDie die(dice);
        // The last row's script ends with its attack dice; its five damage dice come from this
        // fallback.
        die.setFallback(2);
        AttackRollInput in = firearm(pool, shots);
        in.charmedExistence = true;
        QCOMPARE(lines(attackRoll(in, die)), expected);
        QCOMPARE(die.remaining(), qsizetype(0));
        // Unticked, the same dice keep their 1s.
        ScriptedDie plain(dice);
        plain.setFallback(2);
        in.charmedExistence = false;
        // In each row the ignored 1 alters a printed count, the lone 1 for instance from 0 to -1,
        // so equal text would mean that the flag has no effect.
        QVERIFY(lines(attackRoll(in, plain)) != expected);
    }

    // For melee and brawl a pool of 0 and one that is not a number both mean no roll: the result
    // says so and no die is drawn.
    void meleeOrBrawlWithoutPool()
    {
        ScriptedDie die;
        AttackRollInput in = firearm(QStringLiteral("0"));
        in.kind = AttackKind::Melee;
        QVERIFY(!attackRoll(in, die).rolled);
        in.kind = AttackKind::Brawl;
        in.pool = QStringLiteral("x");
        QVERIFY(!attackRoll(in, die).rolled);
        QCOMPARE(die.rolled(), qsizetype(0));
        // A firearm always rolls, at least one die.
        in.kind = AttackKind::Firearm;
        // The pool is still the text "x" from above, so this also covers a firearm with an
        // unreadable pool.
        QVERIFY(attackRoll(in, die).rolled);
        QCOMPARE(die.rolled(), qsizetype(1));
    }

    void hiddenDice()
    {
        // The same dice as the damage row with two successes. Hiding them empties the list after
        // the difficulty but changes neither the counts nor the number of dice drawn.
        ScriptedDie die { 8, 9, 6, 6, 2, 2, 2, 2 };
        AttackRollInput in = firearm(QStringLiteral("2"));
        in.showRolls = false;
        QCOMPARE(lines(attackRoll(in, die)),
            QStringList({ QStringLiteral("Dicepool (2): {Dexterity3+Firearms2}  Diff 6: , 2 Success(es)"),
                QStringLiteral(" Dam:(5+1) Diff 6: , 2 HLs") }));
    }

    void initiativeFirst()
    {
        // The initiative die is drawn before the attack die: 6 + 4 = 10. Drawn the other way round
        // it would be 6 + 2 = 8.
        ScriptedDie die { 4, 2 };
        AttackRollInput in = firearm(QStringLiteral("1"));
        in.rollInitiative = true;
        in.actionText = QStringLiteral("Firing a  Uzi ");
        const AttackRollResult r = attackRoll(in, die);
        QCOMPARE(r.parts[0], QStringLiteral("Initiative Roll: 10\r\n"));
        QVERIFY(r.text.startsWith(QStringLiteral("Initiative Roll: 10\r\nFiring a  Uzi \r\nDicepool (1)")));
        QVERIFY(r.parts[2].isEmpty());
    }

    // Boxes beyond 16 bits: no crash, the damage dice stop at the largest count.
    void hugeNumbers()
    {
        ScriptedDie die;
        // Tens make both attack dice hit, so the huge damage value really reaches the damage roll.
        die.setFallback(10);
        AttackRollInput in = firearm(QStringLiteral("2"));
        in.damage = QStringLiteral("99999999999");
        in.initiative = QStringLiteral("1e30");
        in.rollInitiative = true;
        const AttackRollResult r = attackRoll(in, die);
        QVERIFY(r.rolled);
        QVERIFY(r.text.contains(QStringLiteral(" HLs")));
    }
};

// The guiless main runs the slots without a GUI application. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAttackRoll)
#include "tst_attackroll.moc"
