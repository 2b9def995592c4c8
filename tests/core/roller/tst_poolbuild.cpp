#include <QTest>

#include "core/roller/GameTables.h"
#include "core/roller/PathRoll.h"
#include "core/roller/PoolBuild.h"
#include "core/roller/PoolFormula.h"

#include <set>

using namespace vantry;

namespace {

const GameTables &tables()
{
    static const GameTables t = buildGameTables();
    return t;
}

// A formula built from a script: "+owner:term" adds, "-owner" removes, "=text" appends costs,
// "!text" replaces the whole formula by a text.
QString runFormula(const QStringList &script)
{
    PoolFormula f;
    for (const QString &step : script) {
        const QString arg = step.mid(1);
        switch (step.at(0).unicode()) {
        case '+': {
            const qsizetype colon = arg.indexOf(u':');
            f.add(arg.first(colon).toInt(), arg.mid(colon + 1));
            break;
        }
        case '-': f.remove(arg.toInt()); break;
        case '=': f.appendText(arg); break;
        case '!': f.setText(arg); break;
        default: break;
        }
    }
    return f.text();
}

PathTableRow pathRow(const QString &blood, const QString &willpower, const QString &diff, const QString &roll)
{
    PathTableRow r;
    r.field[1] = QStringLiteral("A Power");
    r.field[3] = blood;
    r.field[4] = willpower;
    r.field[5] = diff;
    r.field[6] = roll;
    return r;
}

} // namespace

class tst_PoolBuild : public QObject
{
    Q_OBJECT
private slots:
    void formula_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("two terms") << QStringList{"+1:Dexterity3", "+27:Stealth2"} << "Dexterity3+Stealth2";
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
        QTest::newRow("costs stay whole") << QStringList{"+8:Wits2", "+28:Survival1", "=, Spend 1 BP", "-28"}
                                          << "Wits2, Spend 1 BP";
        QTest::newRow("costs after first out") << QStringList{"+8:Wits2", "+28:Survival1", "=, Spend 1 BP", "-8"}
                                               << "Survival1, Spend 1 BP";
        QTest::newRow("term after costs") << QStringList{"+8:Wits2", "=, Spend 1 BP", "+1:Dexterity3"}
                                          << "Wits2, Spend 1 BP+Dexterity3";
        QTest::newRow("willpower roll") << QStringList{"+1:Dexterity3", "!Willpower Roll(2)", "=, Spend 1 BP"}
                                        << "Willpower Roll(2), Spend 1 BP";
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
        QTest::newRow("letter case") << "sneak" << -1 << "" << QStringList{};
        QTest::newRow("none chosen") << "" << -1 << "" << QStringList{};
        QTest::newRow("name with parentheses") << "Carousing (loosening others up)" << 46 << "6"
                                               << QStringList{"Charisma", "Empathy"};
        QTest::newRow("two blanks before key") << "Entice someone /Attract" << 21 << "7"
                                               << QStringList{"Appearance", "Subterfuge"};
        QTest::newRow("willpower difficulty") << "Holdup" << 33 << "WP" << QStringList{"Manipulation", "Intimidation"};
        QTest::newRow("difficulty 0") << "Initiative Roll" << 44 << "0" << QStringList{"Wits", "Alertness"};
        QTest::newRow("one key") << "Break down a door" << 16 << "8" << QStringList{"Strength"};
        QTest::newRow("discipline key") << "4  Soak Aggravated Damage" << 42 << "6" << QStringList{"Fortitude"};
        QTest::newRow("damage roll") << "3  Damage Roll" << 43 << "6" << QStringList{"Damage"};
        QTest::newRow("attack") << "1  Attack:   Firearms" << 0 << "6" << QStringList{"Dexterity", "Firearms"};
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
        std::set<QString> known{"Fortitude", "Damage", "Seduction"};
        for (const TraitBox &b : traitBoxes())
            known.insert(QString::fromLatin1(b.key));
        for (int r = 0; r <= LastAction; ++r) {
            const ActionPlan plan = vantry::planAction(tables(), actionDisplayNameOf(r));
            QCOMPARE(plan.row, r);
            QVERIFY2(!plan.words.isEmpty() && plan.words.size() <= kMaxActionWords, qPrintable(QString::number(r)));
            for (const QString &word : plan.words)
                QVERIFY2(known.count(word), qPrintable(word));
            bool isNumber = false;
            plan.difficulty.toInt(&isNumber);
            QVERIFY(isNumber || plan.difficulty == "WP");
        }
    }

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
        QTest::newRow("fraction above") << "10.5" << "10";
        QTest::newRow("huge") << "99999999" << "10";
        QTest::newRow("leading number") << "7x" << "7x";
    }
    void boundDifficulty()
    {
        QFETCH(QString, diff);
        QFETCH(QString, bounded);
        QCOMPARE(vantry::boundDifficulty(diff), bounded);
    }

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
        QTest::newRow("leading blanks") << "  Fortitude" << "Fortitude" << false;
        QTest::newRow("trailing blank in five") << "Fort Knox" << "Fort" << true;
        QTest::newRow("no discipline word") << "Presence" << "Seduction" << false;
    }
    void disciplineAnswers()
    {
        QFETCH(QString, name);
        QFETCH(QString, word);
        QFETCH(bool, answers);
        QCOMPARE(vantry::disciplineAnswers(name, word), answers);
    }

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
        QTest::newRow("bottom of range") << "-32768" << 5 << "-32768";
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
        std::array<QString, kSpecialtySlots> specialties;
        PoolPicks picks;
        picks.ratings[1] = "3"; // Dexterity
        picks.ratings[27] = "2"; // Stealth
        picks.ratings[6] = "4";  // Perception, not ticked
        picks.ticked[1] = picks.ticked[27] = true;
        Recount r = vantry::recount(picks, specialties);
        QCOMPARE(r.dice, qint16(5));
        QVERIFY(!r.specialized);
        QVERIFY(r.poolSpecs.isEmpty());

        specialties[27] = "Silent";
        specialties[1] = "Quick";
        specialties[6] = "Unticked";
        picks.ratings[40] = "2";  // custom ability 1
        picks.ratings[39] = "9";  // custom ability 0, not picked
        picks.customPicked[1] = true;
        picks.disciplineRatings[4] = "3";
        picks.disciplinePicked[4] = true;
        picks.disciplineRatings[5] = "5";
        picks.woundPenalty = 2;
        r = vantry::recount(picks, specialties);
        QCOMPARE(r.dice, qint16(3 + 2 + 2 + 3 - 2));
        QVERIFY(r.specialized);
        QCOMPARE(r.poolSpecs, QStringLiteral("Quick/Silent"));

        // Ratings that are no whole numbers, and sums beyond the 16-bit range.
        PoolPicks odd;
        odd.ratings[0] = "2.5";
        odd.ratings[1] = "x";
        odd.ticked[0] = odd.ticked[1] = true;
        QCOMPARE(vantry::recount(odd, specialties).dice, qint16(2));
        PoolPicks big;
        for (int i = 0; i < kTraitBoxCount; ++i) {
            big.ratings[size_t(i)] = "30000";
            big.ticked[size_t(i)] = true;
        }
        QCOMPARE(vantry::recount(big, specialties).dice, qint16(32767));
        for (int i = 0; i < kTraitBoxCount; ++i)
            big.ratings[size_t(i)] = "-30000";
        big.woundPenalty = 5;
        QCOMPARE(vantry::recount(big, specialties).dice, qint16(-32768));
    }

    void pathRollKeys_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("rest");
        QTest::newRow("two") << "Wits+Survival" << QStringList{"Wits", "Survival"} << "Survival";
        QTest::newRow("three") << "A+B+C" << QStringList{"A", "B+C", "B", "C"} << "C";
        QTest::newRow("none") << "Wits" << QStringList{} << "Wits";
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

    void planPathRoll_data()
    {
        QTest::addColumn<QString>("blood");
        QTest::addColumn<QString>("willpower");
        QTest::addColumn<QString>("roll");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("costs");
        QTest::newRow("willpower, blood") << "1" << "" << "WP" << int(PathRollPlan::Willpower) << "" << ", Spend 1 BP";
        QTest::newRow("traits, both") << " 2 " << "1" << " Wits+Survival " << int(PathRollPlan::Traits)
                                      << "Wits+Survival" << ", Spend 2 BP, 1 WP";
        QTest::newRow("blank costs") << "  " << " " << "Wits+Survival" << int(PathRollPlan::Traits) << "Wits+Survival"
                                     << "";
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
        const PathRollPlan plan = vantry::planPathRoll(pathRow(blood, willpower, "12", roll));
        QCOMPARE(int(plan.kind), kind);
        QCOMPARE(plan.difficulty, QStringLiteral("12")); // never bounded here
        QCOMPARE(plan.formula, formula);
        QCOMPARE(plan.costs, costs);
        QCOMPARE(willpowerRollText(2), QStringLiteral("Willpower Roll(2)"));
    }

private:
    static QString actionDisplayNameOf(int row)
    {
        const QString &entry = tables().ActionList[size_t(row)];
        return entry.left(entry.indexOf(QLatin1String(" -"))).trimmed();
    }
};

QTEST_GUILESS_MAIN(tst_PoolBuild)
#include "tst_poolbuild.moc"
