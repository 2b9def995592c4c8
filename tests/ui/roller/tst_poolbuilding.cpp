// The pool builder on the main window: ticks, picks and health levels change the formula, the pool
// and the difficulty; the action's traits are pooled from the sheet.
#include <QTest>

#include "core/sheet/Traits.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vantry;
using namespace vantry::test;

namespace {

using namespace vantry::trait;

// A double-click as the desktop delivers it: a click, then the second press as a double-click event,
// then its release.
void doubleClick(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

struct Roller
{
    ProgramFixture f;
    frmMain *w = nullptr;

    Roller()
    {
        f.start();
        w = &f.program->main();
    }
    RollerPart &r() { return w->roller; }
    SheetPart &s() { return w->sheet; }
    void rate(int trait, const QString &value) { s().Txt[size_t(trait)]->setText(value); }
    void choose(const QString &action)
    {
        const int at = r().cmbAct->findText(action);
        QVERIFY2(at >= 0, qPrintable(action));
        r().cmbAct->setCurrentIndex(at);
    }
    QString formula() { return r().Text2->text(); }
    QString pool() { return r().Dice->currentText(); }
    QString diff() { return r().Diff->currentText(); }
};

} // namespace

class tst_PoolBuilding : public QObject
{
    Q_OBJECT
private slots:
    void sneakPoolsDexterityAndStealth()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Stealth, "2");
        t.rate(Perception, "4");
        t.choose("Sneak");
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Stealth2"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QCOMPARE(t.diff(), QStringLiteral("6"));
        QVERIFY(t.s().Chk1[Dexterity]->isChecked());
        QVERIFY(t.s().Chk1[Stealth]->isChecked());
        QVERIFY(!t.s().Chk1[Perception]->isChecked());
        QCOMPARE(foreColor(t.s().Chk1[Dexterity]), kWhite);
        QVERIFY(!t.r().Check1[SpecializedBox]->isChecked());
        QVERIFY(t.w->M.PoolSpecs.isEmpty());

        // Another action takes the picks of the first one away.
        t.rate(Strength, "4");
        t.choose("Break down a door");
        QCOMPARE(t.formula(), QStringLiteral("Strength4"));
        QCOMPARE(t.pool(), QStringLiteral("4"));
        QCOMPARE(t.diff(), QStringLiteral("8"));
        QVERIFY(!t.s().Chk1[Dexterity]->isChecked());
        QVERIFY(foreColor(t.s().Chk1[Dexterity]) != kWhite);
    }

    void difficultyIsBounded_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("diff");
        QTest::newRow("WP") << "Holdup" << "3";
        QTest::newRow("0") << "Initiative Roll" << "3";
        QTest::newRow("10 kept") << "Slip out of handcuffs" << "10";
        QTest::newRow("name with parentheses") << "Carousing (loosening others up)" << "6";
        QTest::newRow("4") << "Make good impression" << "4";
    }
    void difficultyIsBounded()
    {
        QFETCH(QString, action);
        QFETCH(QString, diff);
        Roller t;
        t.choose(action);
        QCOMPARE(t.diff(), diff);
    }

    // Without a chosen action the difficulty keeps what the box held, bounded.
    void noActionKeepsTheBoxBounded()
    {
        Roller t;
        t.choose("Sneak");
        t.r().Diff->setEditText("12");
        t.r().cmbAct->setCurrentIndex(-1);
        QCOMPARE(t.diff(), QStringLiteral("10"));
        QCOMPARE(t.pool(), QStringLiteral("0"));
        QCOMPARE(t.formula(), QString());
    }

    void termUsesThePrintedName()
    {
        Roller t;
        t.rate(Intelligence, "2");
        t.rate(AnimalKen, " 1 ");
        t.choose("Ravenspeak");
        QVERIFY(t.s().Chk1[AnimalKen]->isChecked());
        QCOMPARE(t.formula(), QStringLiteral("Intelligence2+Animal Ken1"));
        QCOMPARE(t.pool(), QStringLiteral("3"));
        QCOMPARE(t.diff(), QStringLiteral("9"));
    }

    void ticksChangeFormulaAndPool()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Stealth, "2");
        t.rate(Perception, "4");
        t.choose("Sneak");
        t.s().Chk1[Perception]->click();
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Stealth2+Perception4"));
        QCOMPARE(t.pool(), QStringLiteral("9"));
        t.s().Chk1[Dexterity]->click();
        QCOMPARE(t.formula(), QStringLiteral("Stealth2+Perception4"));
        QCOMPARE(t.pool(), QStringLiteral("6"));
        QCOMPARE(t.diff(), QStringLiteral("6"));
        // The rating changed since the tick: the box's own term still goes.
        t.rate(Perception, "5");
        t.s().Chk1[Perception]->click();
        QCOMPARE(t.formula(), QStringLiteral("Stealth2"));
        QCOMPARE(t.pool(), QStringLiteral("2"));
    }

    // The attack entries' trait ticks add terms but leave the pool to the attack panels.
    void attackTicksDoNotRecount()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Brawl, "2");
        t.rate(Perception, "4");
        t.choose("1  Attack: Brawl");
        QCOMPARE(t.formula(), QStringLiteral("Brawl2+Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        t.s().Chk1[Perception]->click();
        QCOMPARE(t.formula(), QStringLiteral("Brawl2+Dexterity3+Perception4"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
    }

    void specialtyTicksSpecialized()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Stealth, "5");
        t.w->M.Specialties[Stealth] = "Silent";
        t.choose("Sneak");
        QVERIFY(t.r().Check1[SpecializedBox]->isChecked());
        QCOMPARE(foreColor(t.r().Check1[SpecializedBox]), kWhite);
        QVERIFY(t.w->M.PoolSpecs.contains("Silent"));
        // A recount without the trait unticks it again.
        t.s().Chk1[Stealth]->click();
        QVERIFY(!t.r().Check1[SpecializedBox]->isChecked());
        QCOMPARE(foreColor(t.r().Check1[SpecializedBox]), kBlack);
        QVERIFY(t.w->M.PoolSpecs.isEmpty());
        QCOMPARE(t.pool(), QStringLiteral("3"));
    }

    // The level chosen before a build counts only where no tick recounts; one chosen after counts at once.
    void healthLevelIsOneShot()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Stealth, "2");
        t.r().optHealth[1]->click(); // Hurt
        t.choose("Sneak");
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QCOMPARE(t.r().optHealthGroup.selected(), -1);

        t.r().optHealth[1]->click();
        QCOMPARE(t.pool(), QStringLiteral("4"));
        QCOMPARE(t.w->M.WoundPenalty, qint16(1));
        QCOMPARE(t.w->M.WoundLevel, QStringLiteral("Hurt"));
        QCOMPARE(foreColor(t.r().optHealth[1]), kWhite);
        t.r().optHealth[5]->click(); // Crippled
        QCOMPARE(t.pool(), QStringLiteral("0"));
        QVERIFY(foreColor(t.r().optHealth[1]) != kWhite);

        // A double-click ends with no level and recounts.
        doubleClick(t.r().optHealth[5]);
        QTRY_COMPARE(t.r().optHealthGroup.selected(), -1);
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QCOMPARE(t.w->M.WoundLevel, QString());

        t.r().optHealth[1]->click();
        t.choose("3  Damage Roll");
        QCOMPARE(t.pool(), QStringLiteral("-1"));
        // No attack successes yet: a miss, whose difficulty 0 is bounded to 3.
        QCOMPARE(t.diff(), QStringLiteral("3"));
    }

    void customAbilityByDoubleClick()
    {
        Roller t;
        t.s().optAGroup.select(1); // the Attributes page
        t.rate(Dexterity, "3");
        t.rate(Stealth, "2");
        t.s().TxtA[0]->setText("Haggling");
        t.rate(Custom1, "2");
        t.choose("Sneak");
        doubleClick(t.s().TxtA[0]);
        QVERIFY(t.r().customPicked(0));
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Stealth2+Haggling2"));
        QCOMPARE(t.pool(), QStringLiteral("7"));
        QCOMPARE(foreColor(t.s().TxtA[0]), kWhite);
        QCOMPARE(t.s().TxtA[0]->property("vbBackColor").toInt(), 128);

        doubleClick(t.s().TxtA[0]);
        QVERIFY(!t.r().customPicked(0));
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Stealth2"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QVERIFY(foreColor(t.s().TxtA[0]) != kWhite);
        QTRY_VERIFY(!t.s().TxtA[0]->hasSelectedText());

        // An empty name picks nothing.
        doubleClick(t.s().TxtA[1]);
        QVERIFY(!t.r().customPicked(1));
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Stealth2"));
    }

    // A custom ability named like a trait: one of the two equal terms goes.
    void customAbilityNamedLikeATrait()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.s().TxtA[0]->setText("Dexterity");
        t.rate(Custom1, "3");
        t.r().TxtA_DblClick(0);
        t.s().Chk1[Dexterity]->click();
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("6"));
        t.s().Chk1[Dexterity]->click();
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("3"));
    }

    void disciplinesByClick()
    {
        Roller t;
        t.s().optAGroup.select(2); // the Disciplines page
        t.s().TxtS[0]->setText("Potence");
        t.s().TxtS1[0]->setText("2");
        t.s().TxtS[1]->setText("Celerity");
        t.s().TxtS1[1]->setText("3");
        t.rate(Strength, "4");
        t.choose("Break down a door");
        QCOMPARE(t.pool(), QStringLiteral("4"));

        QTest::mouseClick(t.s().TxtS[0], Qt::LeftButton);
        QCOMPARE(t.pool(), QStringLiteral("6"));
        QCOMPARE(t.w->M.PotenceRating, qint16(2));
        QTest::mouseClick(t.s().TxtS[1], Qt::LeftButton);
        QCOMPARE(t.pool(), QStringLiteral("9"));
        QCOMPARE(t.formula(), QStringLiteral("Strength4+Potence2+Celerity3"));
        QCOMPARE(foreColor(t.s().TxtS[1]), kWhite);

        // Ticking a trait by hand keeps the disciplines in the pool.
        t.rate(Dexterity, "1");
        t.s().Chk1[Dexterity]->click();
        QCOMPARE(t.pool(), QStringLiteral("10"));

        // Taking out another discipline keeps the Potence bonus while Potence stays picked.
        QTest::mouseClick(t.s().TxtS[1], Qt::LeftButton);
        QCOMPARE(t.pool(), QStringLiteral("7"));
        QCOMPARE(t.w->M.PotenceRating, qint16(2));
        QCOMPARE(t.formula(), QStringLiteral("Strength4+Potence2+Dexterity1"));
        QTest::mouseClick(t.s().TxtS[0], Qt::LeftButton);
        QCOMPARE(t.w->M.PotenceRating, qint16(0));
        QCOMPARE(t.pool(), QStringLiteral("5"));

        // An empty discipline line changes nothing.
        QTest::mouseClick(t.s().TxtS[5], Qt::LeftButton);
        QVERIFY(!t.r().disciplinePicked(5));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QCOMPARE(t.formula(), QStringLiteral("Strength4+Dexterity1"));
    }

    void actionPoolsADiscipline()
    {
        Roller t;
        t.rate(Stamina, "2");
        t.s().TxtS[3]->setText("fortitude");
        t.s().TxtS1[3]->setText("3");
        t.choose("4  Soak Normal Damage");
        QCOMPARE(t.formula(), QStringLiteral("Stamina2+fortitude3"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QVERIFY(t.r().disciplinePicked(3));
        // Only the discipline: the level chosen before the build counts.
        t.r().optHealth[3]->click(); // Wounded, -2
        t.choose("4  Soak Aggravated Damage");
        QCOMPARE(t.formula(), QStringLiteral("fortitude3"));
        QCOMPARE(t.pool(), QStringLiteral("1"));
    }

    // A discipline that answers an action's word is picked right after that word's trait boxes.
    void disciplineAnsweringATraitWord()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Stealth, "2");
        t.s().TxtS[4]->setText("Dexterous");
        t.s().TxtS1[4]->setText("1");
        t.choose("Sneak");
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Dexterous1+Stealth2"));
        QCOMPARE(t.pool(), QStringLiteral("6"));
        QVERIFY(t.r().disciplinePicked(4));
    }

    void resetClearsThePicks()
    {
        Roller t;
        t.rate(Dexterity, "3");
        t.rate(Stealth, "2");
        t.s().TxtS[0]->setText("Potence");
        t.s().TxtS1[0]->setText("2");
        t.choose("Sneak");
        t.r().TxtS_Click(0);
        t.r().chkWP->setChecked(true);
        QTest::mouseClick(t.r().Command4, Qt::LeftButton);
        QCOMPARE(t.r().cmbAct->currentIndex(), -1);
        QCOMPARE(t.formula(), QString());
        QVERIFY(!t.s().Chk1[Dexterity]->isChecked());
        QVERIFY(!t.r().disciplinePicked(0));
        QCOMPARE(t.w->M.PotenceRating, qint16(0));
        QVERIFY(!t.r().chkWP->isChecked());
        QCOMPARE(t.r().optHealthGroup.selected(), -1);
    }

    // Ratings typed beyond the 16-bit range give a pool at the end of the range.
    void hugeRatingsStopAtTheRange()
    {
        Roller t;
        t.rate(Dexterity, "30000");
        t.rate(Stealth, "99999999");
        t.choose("Sneak");
        QCOMPARE(t.pool(), QStringLiteral("32767"));
        t.rate(Perception, "32767");
        t.s().Chk1[Perception]->click();
        QCOMPARE(t.pool(), QStringLiteral("32767"));
        t.rate(Stealth, "-30000");
        t.rate(Dexterity, "-30000");
        t.r().LoadDice();
        QCOMPARE(t.pool(), QStringLiteral("-32768"));
    }
};

QTEST_MAIN(tst_PoolBuilding)
#include "tst_poolbuilding.moc"
