// The attack modifiers as plain values: the damage roll's pool, the melee and firearm attacks'
// difficulty, pool, damage and description, the ammunition's damage and the extra-shot limit.
#include <QTest>

#include "core/combat/AttackRules.h"
#include "support/BuiltInTables.h"

using namespace vantry;

namespace {

// Reads a cell of the current data row inside an expression, where QFETCH would need a local
// variable. T has to be exactly the type the column was added with, since Qt checks the type id
// passed here, and the type must be known to the meta-type system.
template <typename T> T fetched(const char *name)
{
    return *static_cast<T *>(QTest::qData(name, qMetaTypeId<T>()));
}

// The default weapon files and the built-in tables together. Expected numbers in the tests are
// figures from these records, so an edit to the default data can fail tests although no rule has
// changed.
struct Tables
{
    WeaponTables weapons;
    GameTables game = test::builtInTables();
    Tables()
    {
        readFirearmRecords(defaultFirearmsFile(), weapons);
        readMeleeRecords(defaultMeleeFile(), weapons);
    }
};

const Tables &tables()
{
    // Loaded at the first call and const from then on, so all rows share one copy and none can
    // alter it for the next.
    static const Tables t;
    return t;
}

// List entries have the form of a group, a colon and the name after two blanks. One of those
// blanks stays with the name, which is why the expected description has two blanks after "Firing
// a".
const QString kM686 = QStringLiteral(" Revolver:  Smith & Wesson M686 (.357M)");

// Dexterity 3 + Firearms 2 pooled, the action's difficulty 6.
FirearmStepInput m686()
{
    FirearmStepInput in;
    in.weaponItem = kM686;
    in.pool = 5;
    in.diff = QStringLiteral("6");
    in.perception = 2;
    // Dexterity and Wits make up the initiative, 3 + 2 = 5; the Perception of 2 joins the pool
    // only when aiming.
    in.dexterity = 3;
    in.wits = 2;
    // Index 0 and this text together stand for no choice, and then the description gets no
    // ammunition phrase.
    in.calibreText = QStringLiteral("<None>");
    in.loadText = QStringLiteral("<None>");
    in.calibreIndex = 0;
    in.loadIndex = 0;
    return in;
}

// The tag selects the location's modifiers and the second text goes into the description. In these
// tables a targeted head takes 3 dice from the pool and adds 4 damage.
HitLocationChoice headNeck()
{
    return { QStringLiteral("HN"), QStringLiteral("Head/Neck") };
}

} // namespace

// Needed before FirearmOptions can be a data column. The macro specializes a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FirearmOptions)

class TestAttackRules : public QObject
{
    Q_OBJECT

private slots:
    void damageRoll_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QString>("dodge");
        QTest::addColumn<int>("weaponDamage");
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("diff");
        QTest::addColumn<QString>("label");
        // 3 - 1 = 2 net successes on a weapon damage of 5 give 7 dice. Numbers that are not
        // negative carry a leading blank, hence " 7" and the two blanks in the label.
        QTest::newRow("hit") << " 3"
                             << "1" << 5 << " 7"
                             << "6"
                             << "= 2 Succ, so Dice Pool is  7";
        // A miss sets dice and difficulty to a bare "0" without that blank. A net of exactly 0, as
        // in the next row, is a miss as well.
        QTest::newRow("miss") << "1"
                              << "2" << 5 << "0"
                              << "0"
                              << "= -1 Succ, so you missed!";
        QTest::newRow("even") << "2"
                              << "2" << 5 << "0"
                              << "0"
                              << "= 0 Succ, so you missed!";
        // A net success decides the hit, not the size of the pool: -4 + 1 = -3 still counts as one
        // and keeps difficulty 6.
        QTest::newRow("negative pool") << "1"
                                       << "0" << -4 << "-3"
                                       << "6"
                                       << "= 1 Succ, so Dice Pool is -3";
        // Texts that cannot be read count as 0, so 0 - 0 ends as a miss.
        QTest::newRow("not numbers") << "x"
                                     << "" << 5 << "0"
                                     << "0"
                                     << "= 0 Succ, so you missed!";
        // The difference is formed in more than 16 bits, 32767 + 32768 = 65535, and shown in full;
        // only the pool of 32767 + 65535 is cut to 32767.
        QTest::newRow("beyond 16 bits") << "32767"
                                        << "-32768" << 32767 << " 32767"
                                        << "6"
                                        << "= 65535 Succ, so Dice Pool is  32767";
    }
    void damageRoll()
    {
        QFETCH(QString, attack);
        QFETCH(QString, dodge);
        QFETCH(int, weaponDamage);
        const DamageRollStep s = damageRollPool(attack, dodge, qint16(weaponDamage));
        QCOMPARE(s.dice, fetched<QString>("dice"));
        QCOMPARE(s.diff, fetched<QString>("diff"));
        QCOMPARE(s.resultLabel, fetched<QString>("label"));
    }

    void captions()
    {
        // The flag puts a blank in front of the whole caption; the number itself gets no padding
        // here.
        QCOMPARE(weaponDamageCaption(5, true), QStringLiteral(" Weapon Damage 5"));
        QCOMPARE(weaponDamageCaption(-1, false), QStringLiteral("Weapon Damage -1"));
        QCOMPARE(brawlDamageCaption(3), QStringLiteral("Brawl Damage 3"));
    }

    void firearmWithoutOptions()
    {
        // firearmAttack answers in two ways: the returned step holds pool, difficulty and texts,
        // while the weapon's own figures are written into mods, which the caller keeps between
        // builds.
        AttackModifiers mods;
        const FirearmStep s = firearmAttack(tables().weapons, tables().game, m686(), mods);
        QVERIFY(s.weaponFound);
        QCOMPARE(s.pool, qint16(5));
        QCOMPARE(s.diff, QStringLiteral("6"));
        QCOMPARE(mods.weaponDamage, qint16(5));
        QCOMPARE(mods.fireRate, qint16(2));
        QVERIFY(!s.automatic);
        QCOMPARE(s.rateLabel, QStringLiteral("(Rate: 2 per turn)"));
        QCOMPARE(s.clipLabel, QStringLiteral("Clip holds 6 rounds"));
        QCOMPARE(s.toolTip, QStringLiteral("Accuracy: 0  Damage: 5"));
        QCOMPARE(s.initiative, qint16(5));
        QCOMPARE(s.actionText, QStringLiteral("Firing a  Smith & Wesson M686 (.357M) "));
    }

    // Difficulty, pool and description of each option, alone or combined.
    void firearmOptions_data()
    {
        QTest::addColumn<FirearmOptions>("options");
        QTest::addColumn<QString>("diff");
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("phrases");
        // Builds a default option set and lets the given function change it, so that a row names
        // just the options it tests.
        auto o = [](auto set) {
            FirearmOptions x;
            set(x);
            return x;
        };
        QTest::newRow("changing position")
            << o([](FirearmOptions &x) { x.changingPosition = true; }) << "7" << 5 << 5 << " changing position, ";
        // Lying down and long range add 1 each: 6 + 1 + 1 = 8.
        QTest::newRow("lying flat, long range") << o([](FirearmOptions &x) {
            x.cover = 0;
            x.range = 0;
        }) << "8" << 5 << 5 << " lying down at long range";
        // Point blank brings the difficulty to 4 here although the cover is still set, and the
        // cover still appears in the description.
        QTest::newRow("lying flat, point blank") << o([](FirearmOptions &x) {
            x.cover = 0;
            x.range = 1;
        }) << "4" << 5 << 5 << " lying down at point blank range";
        // Target and extra shots still count after point blank: the immobile target lowers the
        // difficulty and the one extra shot raises it by 1, which ends at 3.
        QTest::newRow("point blank, then immobile and shots") << o([](FirearmOptions &x) {
            x.cover = 2;
            x.range = 1;
            x.target = 0;
            x.extraShots = QStringLiteral("1");
        }) << "3" << 5 << 5 << " with only head exposed at point blank range at an immobile target with 1 extra shots.";
        QTest::newRow("behind pole") << o([](FirearmOptions &x) { x.cover = 1; }) << "8" << 5 << 5
                                     << " from behind pole";
        QTest::newRow("behind wall, moving") << o([](FirearmOptions &x) {
            x.cover = 3;
            x.target = 1;
        }) << "10" << 5 << 5 << " from behind wall at a moving target";
        // Aiming adds the Perception of 2 and the scope 2 more: 5 + 2 + 2 = 9 dice.
        QTest::newRow("aiming with scope") << o([](FirearmOptions &x) {
            x.aiming = true;
            x.scope = true;
        }) << "6" << 9 << 5 << " aiming with a scope";
        // Targeting adds 2 to the difficulty and long range 1, so 9. The head changes the pool to
        // 5 - 3 = 2 and the damage to 5 + 4 = 9.
        QTest::newRow("targeting head, then long range") << o([](FirearmOptions &x) {
            x.targeting = true;
            x.location = headNeck();
            x.range = 0;
        }) << "9" << 2 << 9 << " for the Head/Neck at long range";
        // Targeting without a chosen location still costs the 2 points of difficulty, but pool and
        // damage stay as they are.
        QTest::newRow("targeting no location")
            << o([](FirearmOptions &x) { x.targeting = true; }) << "8" << 5 << 5 << " for a specific spot";
        // The choice of location may remain set while targeting is off; it must then change
        // nothing, the description included.
        QTest::newRow("a location without targeting")
            << o([](FirearmOptions &x) { x.location = headNeck(); }) << "6" << 5 << 5 << "";
        // Full auto gives 10 dice for 3 points of difficulty; a burst, in the next row, gives 3
        // dice for 1 point.
        QTest::newRow("full auto") << o([](FirearmOptions &x) { x.fireMode = 2; }) << "9" << 15 << 5 << "...Full Auto";
        QTest::newRow("bursts") << o([](FirearmOptions &x) { x.fireMode = 3; }) << "7" << 8 << 5 << "...3 round bursts";
        QTest::newRow("extra shots") << o([](FirearmOptions &x) { x.extraShots = QStringLiteral("2"); }) << "8" << 5
                                     << 5 << " with 2 extra shots.";
        // A count below zero must not lower the difficulty or produce a phrase.
        QTest::newRow("no extra shots") << o([](FirearmOptions &x) { x.extraShots = QStringLiteral("-1"); }) << "6" << 5
                                        << 5 << "";
        // The count is limited to 32767 before it is added, 6 + 32767 = 32773, while the
        // description repeats the typed text.
        QTest::newRow("shots beyond 16 bits") << o([](FirearmOptions &x) { x.extraShots = QStringLiteral("99999"); })
                                              << "32773" << 5 << 5 << " with 99999 extra shots.";
    }
    void firearmOptions()
    {
        QFETCH(FirearmOptions, options);
        FirearmStepInput in = m686();
        in.options = options;
        // New for each row, so the damage checked below comes from this build and not from an
        // earlier one.
        AttackModifiers mods;
        const FirearmStep s = firearmAttack(tables().weapons, tables().game, in, mods);
        QCOMPARE(s.diff, fetched<QString>("diff"));
        QCOMPARE(int(s.pool), fetched<int>("pool"));
        QCOMPARE(int(mods.weaponDamage), fetched<int>("damage"));
        QCOMPARE(s.actionText, QStringLiteral("Firing a  Smith & Wesson M686 (.357M) ") + fetched<QString>("phrases"));
        QCOMPARE(s.tickPerception, options.aiming);
    }

    // Both guns must be recognized as automatic, unlike the M686 above, and still give a plain
    // positive rate in the label and in mods.fireRate.
    void automaticRate_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("rateLabel");
        QTest::addColumn<int>("fireRate");
        QTest::newRow("3FA") << " Submachine Guns:  Uzi (9mm)"
                             << "(Rate: 3 per turn)" << 3;
        QTest::newRow("-15") << " Semi-Auto:  Beretta 93R (9mm)"
                             << "(Rate: 15 per turn)" << 15;
    }
    void automaticRate()
    {
        QFETCH(QString, item);
        FirearmStepInput in = m686();
        in.weaponItem = item;
        AttackModifiers mods;
        const FirearmStep s = firearmAttack(tables().weapons, tables().game, in, mods);
        QVERIFY(s.weaponFound);
        QVERIFY(s.automatic);
        QCOMPARE(s.rateLabel, fetched<QString>("rateLabel"));
        QCOMPARE(int(mods.fireRate), fetched<int>("fireRate"));
    }

    // A calibre replaces the damage, the targeted bonus included; a load adds to it. Shotguns read
    // their own tables.
    void ammunition_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("calibreRow");
        QTest::addColumn<int>("loadRow");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("tail");
        // The head raises 5 to 9, then the calibre sets the damage to its own 5. If the order were
        // reversed the result would be 9.
        QTest::newRow("calibre") << kM686 << 6 << -1 << 5 << " with .357M cal.  rounds. ";
        QTest::newRow("44M calibre") << kM686 << 10 << -1 << 6 << " with .44M cal.  rounds. ";
        // The .44M calibre sets 6 and the load adds 2 to it, so the calibre has to be applied
        // before the load.
        QTest::newRow("calibre and load") << kM686 << 10 << 26 << 8 << " with Glaser .44M cal.  rounds. ";
        // Without a calibre the load works on the targeted damage: 5 + 4 = 9, and this load takes
        // 1 away.
        QTest::newRow("load alone") << kM686 << -1 << 17 << 8 << " with Armor Piercing  rounds. ";
        QTest::newRow("shotgun gauge and shell")
            << " Shotgun:  Franchi SPAS-12 (12ga)" << 3 << 0 << 9 << " with Air Bomb 20 Guage  rounds. ";
        QTest::newRow("shotgun shell N/A")
            << " Shotgun:  Franchi SPAS-12 (12ga)" << -1 << 5 << 12 << " with Flare  rounds. ";
        // Rows beyond the table leave the damage at 5 + 4 = 9. The phrase depends on the texts
        // instead, so the calibre's text still appears while "<None>" adds nothing.
        QTest::newRow("row outside the table") << kM686 << 99 << 99 << 9 << " with x cal.  rounds. ";
    }
    void ammunition()
    {
        QFETCH(QString, item);
        QFETCH(int, calibreRow);
        QFETCH(int, loadRow);
        FirearmStepInput in = m686();
        in.weaponItem = item;
        in.options.targeting = true;
        in.options.location = headNeck();
        const bool shotgun = item.contains(QLatin1String("Shotgun"));
        // A row of -1 leaves the index at 0, meaning nothing chosen; any other row, even one
        // outside the table, counts as a choice.
        if (calibreRow >= 0) {
            in.calibreIndex = 1;
            in.calibreRow = calibreRow;
            // The bound keeps the test itself from indexing a table with 99. Shotguns take the
            // name from the gauge table, others from the ammunition table, just as the damage is
            // expected to be looked up.
            in.calibreText = calibreRow >= 40 ? QStringLiteral("x cal.")
                : shotgun ? tables().game.ShotgunGauges[size_t(calibreRow)].gauge + QStringLiteral(" Guage")
                          : tables().game.AmmoTable[size_t(calibreRow)].name + QStringLiteral(" cal.");
        }
        if (loadRow >= 0) {
            in.loadIndex = 1;
            in.loadRow = loadRow;
            in.loadText = loadRow >= 40 ? QStringLiteral("<None>")
                : shotgun               ? tables().game.ShotgunAmmo[size_t(loadRow)].name
                                        : tables().game.AmmoTable[size_t(loadRow)].name;
        }
        AttackModifiers mods;
        const FirearmStep s = firearmAttack(tables().weapons, tables().game, in, mods);
        QCOMPARE(int(mods.weaponDamage), fetched<int>("damage"));
        QVERIFY2(s.actionText.endsWith(QStringLiteral(" for the Head/Neck") + fetched<QString>("tail")),
            qPrintable(s.actionText));
    }

    // A name without a row keeps the kept values; building again does not pile up the location's
    // damage.
    void unknownFirearm()
    {
        FirearmStepInput in = m686();
        in.weaponItem = QStringLiteral(" Revolver:  Nothing like it");
        in.options.targeting = true;
        in.options.location = headNeck();
        AttackModifiers mods;
        // Values as an earlier weapon would have left them. With no record found they are what the
        // build has to work with.
        mods.weaponDamage = 5;
        mods.fireRate = 3;
        mods.initMod = 1;
        // Each build adds the head's 4 for its own use. Were the sum written back,
        // mods.weaponDamage would run 9, 13, 17 instead of staying 5. Difficulty 6 + 2, pool 5 - 3
        // and initiative 3 + 2 + 1 must also repeat unchanged.
        for (int build = 0; build < 3; ++build) {
            const FirearmStep s = firearmAttack(tables().weapons, tables().game, in, mods);
            QVERIFY(!s.weaponFound);
            QCOMPARE(s.diff, QStringLiteral("8"));
            QCOMPARE(s.pool, qint16(2));
            QCOMPARE(s.initiative, qint16(6));
        }
        QCOMPARE(mods.weaponDamage, qint16(5));
        QCOMPARE(mods.fireRate, qint16(3));

        // No firearm at all: the empty row after the last record is not taken for one.
        in.weaponItem.clear();
        in.options = {};
        // Empty texts have to be treated like "<None>", or a phrase about rounds would follow the
        // missing weapon name.
        in.calibreText.clear();
        in.loadText.clear();
        const FirearmStep none = firearmAttack(tables().weapons, tables().game, in, mods);
        QVERIFY(!none.weaponFound);
        QCOMPARE(none.diff, QStringLiteral("6"));
        QCOMPARE(none.actionText, QStringLiteral("Firing a  "));
        QCOMPARE(mods.fireRate, qint16(3));
    }

    // Pool, Perception and the full auto dice add up to far more than 16 bits hold; the sum has to
    // stop at 32767 and not wrap to a negative pool.
    void poolBeyond16Bits()
    {
        FirearmStepInput in = m686();
        in.pool = 32767;
        in.perception = 32767;
        in.options.aiming = true;
        in.options.fireMode = 2;
        AttackModifiers mods;
        const FirearmStep s = firearmAttack(tables().weapons, tables().game, in, mods);
        QCOMPARE(s.pool, qint16(32767));
    }

    void melee_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("aimingShown");
        QTest::addColumn<bool>("aiming");
        QTest::addColumn<bool>("targeting");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("target"); // 0 none, 2 moving, 3 immobile
        QTest::addColumn<int>("pool");
        QTest::addColumn<QString>("diff");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("targetAcc");
        QTest::addColumn<QString>("phrases");
        // Katana: difficulty 6, damage 3, accuracy 1; the thrown Knife: 7, 1, 0. Strength 2,
        // Perception 3, a pool of 4 and the action's difficulty 6.
        QTest::newRow("katana") << " Blades:  Katana" << false << false << false << "" << 0 << 5 << "6" << 5 << 0 << "";
        // With the aiming boxes hidden their ticks and the location are ignored, so pool and
        // damage match the row above. The target box still counts and lowers the difficulty by 2.
        QTest::newRow("katana, boxes hidden") << " Blades:  Katana" << false << true << true << "HN" << 3 << 5 << "4"
                                              << 5 << 0 << " at an immobile target";
        // The Knife's difficulty of 7 replaces the action's 6, and the moving target adds 1.
        // Aiming adds the Perception, 4 + 3 = 7; damage is Strength 2 plus 1.
        QTest::newRow("thrown knife aimed") << " Thrown:  Knife" << true << true << false << "" << 2 << 7 << "8" << 3
                                            << 0 << " aiming at a moving target";
        // Difficulty 7 + 2 = 9, pool 4 - 3 = 1 and damage 2 + 1 + 4 = 7; the location's -3 is also
        // kept in targetAccMod.
        QTest::newRow("thrown knife at the head")
            << " Thrown:  Knife" << true << false << true << "HN" << 0 << 1 << "9" << 7 << -3 << " for the Head/Neck";
        QTest::newRow("no spot") << " Thrown:  Knife" << true << false << true << "" << 0 << 4 << "9" << 3 << 0
                                 << " for a specific spot";
        // Without a weapon the action's difficulty is the base, 6 + 1 = 7, and the damage of 9 set
        // before the call survives.
        QTest::newRow("no weapon") << "" << false << false << false << "" << 2 << 4 << "7" << 9 << 0
                                   << " at a moving target";
    }
    void melee()
    {
        QFETCH(QString, tag);
        QFETCH(int, target);
        MeleeStepInput in;
        in.weaponItem = fetched<QString>("item");
        in.pool = 4;
        in.diff = QStringLiteral("6");
        in.strength = 2;
        in.perception = 3;
        in.aimingShown = fetched<bool>("aimingShown");
        in.aiming = fetched<bool>("aiming");
        in.targeting = fetched<bool>("targeting");
        if (!tag.isEmpty())
            in.location = { tag, QStringLiteral("Head/Neck") };
        in.moving = target == 2;
        in.immobile = target == 3;
        AttackModifiers mods;
        // Values no row would produce in that field by itself, so the checks can tell a field that
        // was left alone from one that was written.
        mods.weaponDamage = 9;
        mods.targetAccMod = 7;
        const MeleeStep s = meleeAttack(tables().weapons, tables().game, in, mods);
        QCOMPARE(int(s.pool), fetched<int>("pool"));
        QCOMPARE(s.diff, fetched<QString>("diff"));
        QCOMPARE(int(mods.weaponDamage), fetched<int>("damage"));
        // While the boxes are shown the location's modifier is written each time, even as 0 when
        // nothing is targeted. While they are hidden the 7 has to stay.
        if (in.aimingShown)
            QCOMPARE(int(mods.targetAccMod), fetched<int>("targetAcc"));
        else
            QCOMPARE(mods.targetAccMod, qint16(7));
        QCOMPARE(s.actionText, fetched<QString>("phrases"));
        // A tick left on the hidden box must not select Perception.
        QCOMPARE(s.tickPerception, in.aimingShown && in.aiming);
    }

    void meleeToolTip()
    {
        // These are the weapon's bare figures. The Strength is added to mods.weaponDamage only,
        // never to damageMod.
        MeleeStepInput in;
        in.weaponItem = QStringLiteral(" Blades:  Katana");
        AttackModifiers mods;
        const MeleeStep s = meleeAttack(tables().weapons, tables().game, in, mods);
        QCOMPARE(s.toolTip, QStringLiteral("Accuracy Mod: 1  Damage mod: 3"));
        QCOMPARE(mods.accuracyMod, qint16(1));
        QCOMPARE(mods.damageMod, qint16(3));
    }

    void extraShotLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("fireRate");
        QTest::addColumn<QString>("box");
        // The first shot uses one of the turn's rounds, so a rate of 3 leaves 2 extra shots.
        QTest::newRow("above the rate") << "4" << 3 << "2";
        QTest::newRow("at the limit") << "2" << 3 << "2";
        // An empty box counts as 0, which is above the limit of 0 - 1, so the box becomes -1. The
        // firearm options above take that as no extra shots.
        QTest::newRow("no firearm") << "" << 0 << "-1";
        // Letters count as 0 and lie within the limit of 1; the text is then left as typed and not
        // replaced by a number.
        QTest::newRow("letters") << "x" << 2 << "x";
        QTest::newRow("huge") << "999999" << 32767 << "32766";
    }
    void extraShotLimit()
    {
        QString text = fetched<QString>("typed");
        // The text is changed in place, and only when its number exceeds the limit.
        capExtraShots(text, qint16(fetched<int>("fireRate")));
        QCOMPARE(text, fetched<QString>("box"));
    }
};

QTEST_GUILESS_MAIN(TestAttackRules)
#include "tst_attackrules.moc"
