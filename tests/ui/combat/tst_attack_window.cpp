// The attack options and the attack roll on the main window: a firearm's pool, damage, rate and clip
// on its panel; cover, range, targeting and fire modes by clicks; the option boxes that exclude each
// other; the extra-shot limit; the damage roll's pool; the Roll box's attack roll with scripted dice;
// a plain action clearing the firearm options.
#include <QTest>

#include "core/roller/Die.h"
#include "core/sheet/Traits.h"
#include "support/CaptionContrast.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackOptions.h"
#include "ui/combat/Weapons.h"
#include "ui/platform/Colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vantry;
using namespace vantry::test;

namespace {

// Reads one column of the current data row by name and returns a copy of it, so a comparison can
// use the column without first declaring a local as QFETCH does. T must be the type given to
// addColumn, because the cast from void pointer converts nothing.
template <typename T> T fetched(const char *name)
{
    return *static_cast<T *>(QTest::qData(name, qMetaTypeId<T>()));
}

using namespace vantry::trait;

// The weapon entries are matched as whole strings, so the leading space and the two spaces after
// the colon are part of them. The second space survives into the description, which reads "Firing
// a  Smith & Wesson".
const QString kM686 = QStringLiteral(" Revolver:  Smith & Wesson M686 (.357M)");
const QString kUzi = QStringLiteral(" Submachine Guns:  Uzi (9mm)");
// findText compares the whole text, so the spacing counts. This action has three spaces after the
// colon, where the melee action has two and the brawl action one.
const QString kFirearms = QStringLiteral("1  Attack:   Firearms");

// A running program with a known character and two carried firearms, built afresh by each test.
// Dexterity 3 and Firearms 2 give the base pool of 5 that most expected numbers start from, and
// Perception 2 is what Aiming adds.
struct Attack
{
    ProgramFixture f;
    // Not owned: the program holds the die through its unique_ptr, so this pointer is good for as
    // long as the fixture f lives.
    ScriptedDie *die = nullptr;
    frmMain *w = nullptr;

    Attack()
    {
        // The raw pointer has to be taken before the move, which leaves d empty. The scripted die
        // is in place before start(), and only after start() is the main window asked for.
        auto d = std::make_unique<ScriptedDie>();
        die = d.get();
        f.program->die = std::move(d);
        f.start();
        w = &f.program->main();
        rate(Strength, "2");
        rate(Dexterity, "3");
        rate(Perception, "2");
        rate(Wits, "2");
        rate(traitByKey("Firearms"), "2");
        // The order gives the indexes used by fire(): 0 is the M686, 1 the Uzi. The last argument
        // lists the melee weapons, none here.
        setCarriedWeapons(*w, { kM686, kUzi }, {});
        w->roller.chkShow->setChecked(true);
    }
    RollerPart &r() { return w->roller; }
    CombatPart &c() { return w->combat; }
    // Finds a trait's index through the "Tag" property of its tick box, for traits used here
    // without a named constant. It gives -1 when no box has the key, which is no index for rate(),
    // so the key has to exist.
    int traitByKey(const char *key)
    {
        for (int i = 0; i < int(w->sheet.Chk1.size()); ++i)
            if (w->sheet.Chk1[size_t(i)]->property("Tag").toString() == QLatin1String(key))
                return i;
        return -1;
    }
    void rate(int trait, const char *value) { w->sheet.Txt[size_t(trait)]->setText(QLatin1String(value)); }
    // Picks an action in the combo box as a change of index, which sets off the program's own
    // handling. A failed QVERIFY2 marks the test as failed but returns only from this helper, so
    // the calling test runs on.
    void choose(const QString &action)
    {
        const int at = r().cmbAct->findText(action);
        QVERIFY2(at >= 0, qPrintable(action));
        r().cmbAct->setCurrentIndex(at);
    }
    // The action comes first and the firearm second; tests call this before they touch a firearm
    // option.
    void fire(int firearm)
    {
        choose(kFirearms);
        chooseFirearm(*w, firearm);
    }
    // The pool and difficulty the roller has chosen, read as text. They are compared without the
    // leading space that the panel's own boxes show.
    QString pool() { return r().Dice->currentText(); }
    QString diff() { return r().Diff->currentText(); }
    // A box of the attack panels by its index. On the firearm panel 14 is the pool, 15 the damage
    // and 16 the initiative; on the melee panel 8 is the damage and 9 the pool. Their numbers
    // start with a space, as in " 5".
    QString box(int i) { return c().Txtt[size_t(i)]->text(); }
    // Queues values to be rolled in this order. Once the queue is empty the die gives its
    // fallback, so a test can script the dice that matter and leave the rest to setFallback().
    void dice(std::initializer_list<int> values)
    {
        for (int v : values)
            die->push(v);
    }
    void roll() { r().ChkRoll->click(); }
    QString results() { return r().Results->toPlainText(); }
};

// Reaches a control with Tab from the control before it, as a user moves through the window.
bool tabInto(QWidget *target)
{
    // Walks back over controls that Tab would skip: hidden, disabled or without the TabFocus
    // policy. The focus chain is a ring, so the walk ends at the target itself if no other control
    // qualifies.
    QWidget *before = target->previousInFocusChain();
    while (before != target && !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    before->setFocus(Qt::TabFocusReason);
    // Without an active window the focus does not arrive, and the helper reports failure here
    // rather than sending Tab to a control that lacks it.
    if (QApplication::focusWidget() != before)
        return false;
    QTest::keyClick(before, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace

// Every test slot makes its own Attack, so no option, die or result carries over from one test to
// the next. A slot ending in _data supplies the rows for the slot of the same name, which then
// runs once for each row.
class tst_AttackWindow : public QObject
{
    Q_OBJECT
private slots:
    void firearmWithoutOptions()
    {
        Attack t;
        t.fire(0);
        // Dexterity 3 + Firearms 2, with nothing added by the weapon. The difficulty of 6 below is
        // the plain value that the options raise or lower.
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QCOMPARE(t.diff(), QStringLiteral("6"));
        QCOMPARE(t.box(14), QStringLiteral(" 5"));
        QCOMPARE(t.box(15), QStringLiteral(" 5"));
        QCOMPARE(t.box(16), QStringLiteral(" 5")); // Dexterity 3 + Wits 2 + 0
        QCOMPARE(t.c().lblRate->text(), QStringLiteral("(Rate: 2 per turn)"));
        QCOMPARE(t.c().lblClip->text(), QStringLiteral("Clip holds 6 rounds"));
        // isHidden() asks whether the widget itself was hidden, so the answer does not depend on
        // its parents being on screen. The frame with the fire modes stays away for a firearm that
        // is not automatic.
        QVERIFY(t.c().Frame9->isHidden());
        QCOMPARE(t.c().Text3->text(), QStringLiteral("Firing a  Smith & Wesson M686 (.357M) "));
        QCOMPARE(t.c().Damge[FirearmPanelSlot]->text(), QStringLiteral(" Weapon Damage 5"));
        // QCOMPARE wants the same type on both sides, hence the cast to the model's 16-bit number.
        QCOMPARE(t.w->M.FireRate, qint16(2));
        QVERIFY(!t.c().Frame5->isHidden());
    }

    void coverAndRange()
    {
        Attack t;
        t.fire(0);
        t.c().Optpos[0]->click();
        t.c().OptRange[LongRangeOption]->click();
        // 6 + 1 for lying flat + 1 for long range.
        QCOMPARE(t.diff(), QStringLiteral("8"));
        QCOMPARE(foreColor(t.c().Optpos[0]), kWhite);
        QCOMPARE(foreColor(t.c().OptRange[LongRangeOption]), kWhite);
        t.c().OptRange[PointBlankOption]->click();
        // Point blank sets the difficulty to 4 instead of adding to it: the character is still
        // lying down, as the description below says, yet the 1 for that no longer shows.
        QCOMPARE(t.diff(), QStringLiteral("4"));
        // A selected option has a white caption and a deselected one a black caption, so the
        // colour has to follow when another option of the group takes over.
        QCOMPARE(foreColor(t.c().OptRange[LongRangeOption]), kBlack);
        QVERIFY(!t.c().OptRange[LongRangeOption]->isChecked());
        QVERIFY(t.c().Text3->text().endsWith(QStringLiteral(" lying down at point blank range")));
    }

    // Aiming enables Scope and Targeting; Targeting shows the hit locations; Changing Position takes
    // them away again, and the chosen location stays chosen but no longer counts.
    void aimingAndTargeting()
    {
        Attack t;
        t.fire(0);
        QVERIFY(!t.c().chkP[TargetingCheck]->isEnabled());
        t.c().chkP[AimingCheck]->click();
        // 5 + Perception 2. Aiming also ticks Perception on the sheet and names it among the
        // pool's traits, which the next two checks cover.
        QCOMPARE(t.pool(), QStringLiteral("7"));
        QVERIFY(t.w->sheet.Chk1[Perception]->isChecked());
        QVERIFY(t.r().Text2->text().contains(QStringLiteral("Perception2")));
        QVERIFY(t.c().chkP[TargetingCheck]->isEnabled());
        t.c().chkP[TargetingCheck]->click();
        QVERIFY(!t.c().Frame16->isHidden());
        t.c().OptBod[7]->click(); // Head/Neck
        // The head takes three dice from the aimed pool, 5 + 2 - 3 = 4, and adds 4 to the damage
        // of 5. Targeting itself puts the difficulty at 6 + 2 = 8.
        QCOMPARE(t.pool(), QStringLiteral("4"));
        QCOMPARE(t.box(15), QStringLiteral(" 9"));
        QCOMPARE(t.diff(), QStringLiteral("8"));
        QCOMPARE(foreColor(t.c().OptBod[7]), kWhite);
        QVERIFY(t.c().Text3->text().endsWith(QStringLiteral(" aiming for the Head/Neck")));

        t.c().chkP[ChangingPositionCheck]->click();
        QVERIFY(!t.c().chkP[AimingCheck]->isChecked());
        QVERIFY(!t.c().chkP[TargetingCheck]->isChecked());
        QVERIFY(!t.c().chkP[TargetingCheck]->isEnabled());
        QVERIFY(t.c().Frame16->isHidden());
        // The location keeps its tick inside the hidden frame. The pool and damage back at 5 show
        // that a ticked location counts only while Targeting is on, and the difficulty is 6 + 1
        // for changing position.
        QVERIFY(t.c().OptBod[7]->isChecked());
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QCOMPARE(t.box(15), QStringLiteral(" 5"));
        QCOMPARE(t.diff(), QStringLiteral("7"));
    }

    // An automatic firearm shows its fire modes; full auto stops the difficulty at 10; the extra
    // shots stop at the rate less one.
    void automaticFire()
    {
        Attack t;
        t.fire(1);
        QVERIFY(!t.c().Frame9->isHidden());
        QCOMPARE(t.c().lblRate->text(), QStringLiteral("(Rate: 3 per turn)"));
        t.c().OptRange[FullAutoOption]->click();
        t.c().Optpos[2]->click();
        // Dexterity 3 + Firearms 2 + the Uzi's accuracy 1 + 10 for full auto.
        QCOMPARE(t.box(14), QStringLiteral(" 16"));
        // Full auto alone gives 9 and the exposed head adds 4, so the sum of 13 is cut to 10.
        QCOMPARE(t.diff(), QStringLiteral("10"));

        t.c().txtShot->setFocus();
        // A typed 4 is lowered at once to 2: the Uzi's rate is 3, and one of those shots is the
        // attack itself.
        QTest::keyClick(t.c().txtShot, Qt::Key_4);
        QCOMPARE(t.c().txtShot->text(), QStringLiteral("2"));
    }

    void calibreReplacesDamage()
    {
        Attack t;
        t.fire(0);
        t.c().chkP[AimingCheck]->click();
        t.c().chkP[TargetingCheck]->click();
        t.c().OptBod[7]->click();
        QCOMPARE(t.box(15), QStringLiteral(" 9"));
        const int calibre = t.c().list3->findText(QStringLiteral(".44M cal."));
        // Rejects both -1, for an entry that is not in the list, and index 0.
        QVERIFY(calibre > 0);
        t.c().list3->setCurrentIndex(calibre);
        // The head had raised the damage from 5 to 9. The calibre's 6 takes the place of that
        // whole sum, with no 4 for the head on top, and the Glaser round then adds 2 to make 8.
        QCOMPARE(t.box(15), QStringLiteral(" 6"));
        t.c().list4->setCurrentIndex(t.c().list4->findText(QStringLiteral("Glaser")));
        QCOMPARE(t.box(15), QStringLiteral(" 8"));
        QVERIFY(t.c().Text3->text().endsWith(QStringLiteral(" with Glaser .44M cal.  rounds. ")));
    }

    void damageRoll()
    {
        Attack t;
        t.fire(0); // leaves a weapon damage of 5
        // Both boxes are filled before the action is chosen, since choosing the action is what
        // builds the damage pool from them.
        t.c().txtDam[AttackSuccessBox]->setText(QStringLiteral("3"));
        t.c().txtDam[DodgeSuccessBox]->setText(QStringLiteral("1"));
        t.choose(QStringLiteral("3  Damage Roll"));
        // 3 attack successes - 1 dodge success = 2, and 5 + 2 = 7 dice. This action adds all the
        // net successes, whereas damage rolled together with an attack adds one fewer than the
        // attack's successes.
        QCOMPARE(t.c().Label6_2->text(), QStringLiteral("= 2 Succ, so Dice Pool is  7"));
        QCOMPARE(t.pool(), QStringLiteral("7"));
        QCOMPARE(t.diff(), QStringLiteral("6"));

        // Typing into the dodge box rebuilds and keeps the focus there.
        t.c().txtDam[DodgeSuccessBox]->setFocus();
        // With the whole text selected, the key replaces the 1 instead of adding a digit to it.
        t.c().txtDam[DodgeSuccessBox]->selectAll();
        QTest::keyClick(t.c().txtDam[DodgeSuccessBox], Qt::Key_2);
        QCOMPARE(t.c().txtDam[DodgeSuccessBox]->text(), QStringLiteral("2"));
        QCOMPARE(t.c().Label6_2->text(), QStringLiteral("= 1 Succ, so Dice Pool is  6"));
        // The second digit lands behind the first and makes 23, which it does only if the rebuild
        // after the first key left the text cursor at the end. 3 - 23 = -20 is a miss: the pool
        // drops to 0 and the difficulty to 3.
        QTest::keyClick(t.c().txtDam[DodgeSuccessBox], Qt::Key_3);
        QCOMPARE(t.c().Label6_2->text(), QStringLiteral("= -20 Succ, so you missed!"));
        QCOMPARE(t.pool(), QStringLiteral("0"));
        QCOMPARE(t.diff(), QStringLiteral("3"));
    }

    // The Roll box rolls the firearm attack: the description, the shot and its damage; the attack
    // successes go to the damage panel and the action stays chosen with its panel.
    void rollBoxRollsTheAttack()
    {
        Attack t;
        t.fire(0);
        // A point of Willpower must be left to spend; the roll takes one, so 2 becomes 1 and the
        // box is unticked again.
        t.w->M.WPLeft = 2;
        t.r().chkWP->setChecked(true);
        // At difficulty 6 the 8 and the 9 succeed, the 1 takes one success away and the Willpower
        // point adds one, leaving 2. Damage then rolls 5 + (2 - 1) = 6 dice, of which three
        // succeed.
        t.dice({ 8, 9, 2, 3, 1, /* damage 6 dice */ 6, 6, 6, 2, 2, 2 });
        t.roll();
        QCOMPARE(t.results(),
            QStringLiteral("Firing a  Smith & Wesson M686 (.357M) \n"
                           " [1WP] Dicepool (5): {Dexterity3+Firearms2}  Diff 6: 8.9.2.3.1, 2 Success(es)\n"
                           " Dam:(5+1) Diff 6: 6.6.6.2.2.2, 3 HLs\n"));
        // An empty queue shows that the roll took at least the eleven scripted dice; the result
        // text shows which went to the shot and which to the damage.
        QCOMPARE(t.die->remaining(), qsizetype(0));
        QCOMPARE(t.c().txtDam[AttackSuccessBox]->text(), QStringLiteral(" 2"));
        QCOMPARE(t.w->M.WPLeft, qint16(1));
        QVERIFY(!t.r().chkWP->isChecked());
        QCOMPARE(t.r().cmbAct->currentText(), kFirearms);
        QCOMPARE(t.box(14), QStringLiteral(" 5"));
        QVERIFY(!t.f.clip->content.isEmpty()); // recorded
    }

    // A hit whose damage dice show more 1s than successes deals no damage, not less than none; the
    // dice show as rolled.
    void moreOnesThanDamageSuccesses()
    {
        Attack t;
        t.fire(0);
        // The shot has two successes and no 1, so 5 + 1 damage dice follow. Among these one 6
        // stands against three 1s, which comes to -2 and is reported as 0.
        t.dice({ 8, 9, 2, 3, 4, /* damage 6 dice */ 1, 1, 1, 6, 2, 2 });
        // The Roll box gets a real mouse click here, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(t.w));
        QTest::mouseClick(t.r().ChkRoll, Qt::LeftButton);
        QCOMPARE(t.results(),
            QStringLiteral("Firing a  Smith & Wesson M686 (.357M) \n"
                           "Dicepool (5): {Dexterity3+Firearms2}  Diff 6: 8.9.2.3.4, 2 Success(es)\n"
                           " Dam:(5+1) Diff 6: 1.1.1.6.2.2, 0 HLs\n"));
        QCOMPARE(t.die->remaining(), qsizetype(0));
    }

    // "Charmed Existence" is never shown; ticked from code, the first 1 of the shot and of its damage
    // takes nothing away.
    void charmedExistenceIgnoresTheFirstOne()
    {
        Attack t;
        QCheckBox *charmed = t.r().Check2;
        QVERIFY(charmed->isHidden());
        QVERIFY(!charmed->isChecked());
        QCOMPARE(charmed->text(), QStringLiteral("Charmed Existence"));
        QCOMPARE(charmed->toolTip(), QStringLiteral("If selected, the first botch [1] in each roll is ignored."));
        t.fire(0);
        charmed->setChecked(true);
        // The 1 would otherwise cancel the 9 and leave no success. Ignored, it leaves one success,
        // which adds no damage dice (5 + 0). In the damage roll the first 1 is ignored again and
        // the 6 gives one health level.
        t.dice({ 1, 2, 3, 9, 2, /* damage 5 dice */ 1, 6, 2, 2, 2 });
        t.roll();
        QCOMPARE(t.results(),
            QStringLiteral("Firing a  Smith & Wesson M686 (.357M) \n"
                           "Dicepool (5): {Dexterity3+Firearms2}  Diff 6: 1.2.3.9.2, 1 Success(es)\n"
                           " Dam:(5+0) Diff 6: 1.6.2.2.2, 1 HLs\n"));
        QCOMPARE(t.c().txtDam[AttackSuccessBox]->text(), QStringLiteral(" 1"));
    }

    // A health level chosen after the build: the panel's pool stays, the roll takes the penalty off.
    void woundedAttack()
    {
        Attack t;
        t.fire(0);
        t.r().optHealth[1]->click(); // Hurt
        QCOMPARE(t.box(14), QStringLiteral(" 5"));
        // Every die shows 2, which fails at difficulty 6 and is not a 1, so the shot misses
        // without losing successes.
        t.die->setFallback(2);
        t.roll();
        // 5 - 1 for Hurt, and no damage dice after a miss. The result line still names the pool as
        // 5 while listing only four dice.
        QCOMPARE(t.die->rolled(), qsizetype(4));
        const QStringList lines = t.results().split(QLatin1Char('\n'));
        QCOMPARE(lines[1], QStringLiteral("(Hurt..1 from Dice Pool)"));
        QVERIFY(lines[2].startsWith(QStringLiteral("Dicepool (5): {")));
        QVERIFY(lines[2].endsWith(QStringLiteral(" Diff 6: 2.2.2.2, 0 Botched!")));
        QCOMPARE(t.c().txtDam[AttackSuccessBox]->text(), QStringLiteral(" 0"));
    }

    void rollWithShotsAndInitiative()
    {
        Attack t;
        t.fire(1); // Uzi: pool 5 + accuracy 1, rate 3
        t.c().txtShot->setText(QStringLiteral("2"));
        // The box was filled from code, so the test asks for the rebuild itself. Two extra shots
        // raise the difficulty from 6 to 8.
        t.w->roller.LoadDice();
        QCOMPARE(t.diff(), QStringLiteral("8"));
        t.c().chkInit[FirearmPanelSlot]->click();
        t.die->setFallback(2);
        // Only the initiative die is scripted. It comes before the shots, which then all roll the
        // fallback of 2; were the order to change, the 5 would land in a shot and the initiative
        // would read 7.
        t.dice({ 5 });
        t.roll();
        const QStringList lines = t.results().split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("Initiative Roll: 10")); // 3 + 2 + 0 + 5
        // The 6 dice are shared among three shots, 2 to each. The difficulty starts at 8 and goes
        // up by one with every further shot, to 9 and 10.
        QVERIFY(lines[2].startsWith(QStringLiteral("Shot 1-Dicepool (2)")));
        QVERIFY(lines[2].contains(QStringLiteral(" Diff 8: ")));
        QVERIFY(lines[3].startsWith(QStringLiteral("Shot 2-Dicepool (2)")));
        QVERIFY(lines[3].contains(QStringLiteral(" Diff 9: ")));
        QVERIFY(lines[4].contains(QStringLiteral(" Diff 10: ")));
        // The two extra shots and the attack itself.
        QCOMPARE(t.w->M.ShotCount, qint16(3));
    }

    // A melee or brawl attack whose panel pool reads 0 goes to the general roll.
    void emptyMeleePoolRollsGenerally()
    {
        Attack t;
        t.choose(QStringLiteral("1  Attack: Brawl"));
        t.dice({ 6, 6, 6, 6, 6 });
        t.roll();
        // "Dicepool (" belongs to the text of an attack roll, so its absence shows that the roll
        // went the other way.
        QVERIFY(!t.results().contains(QStringLiteral("Dicepool (")));
    }

    // Potence picked on the Disciplines page while the melee attack is chosen adds to the hit's
    // damage.
    void pickedPotenceReachesTheMeleeDamage()
    {
        Attack t;
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Sword:  Katana") });
        SheetPart &s = t.w->sheet;
        s.TxtS[0]->setText(QStringLiteral("Potence"));
        s.TxtS1[0]->setText(QStringLiteral("2"));
        t.choose(QStringLiteral("1  Attack:  Melee"));
        chooseMeleeWeapon(*t.w, 0);
        const QList<QListWidgetItem *> slash = t.c().List2->findItems(QStringLiteral("Slash"), Qt::MatchExactly);
        // Exactly one match also guarantees that front() below has an item to return.
        QCOMPARE(slash.size(), 1);
        t.c().List2->setCurrentItem(slash.front());
        QCOMPARE(t.box(9), QStringLiteral(" 4")); // Melee 0 + Dexterity 3 + the katana's accuracy 1
        // The damage is read from the panel rather than written here, so the expected text further
        // down follows whatever the maneuver gives. toInt() skips the leading space.
        const int damage = t.box(8).toInt();
        QVERIFY(damage > 0);
        QVERIFY(QTest::qWaitForWindowExposed(t.w));
        QTest::mouseClick(s.optA[DisciplinesPage], Qt::LeftButton); // Disciplines
        QWidget *box = s.TxtS[0];
        const QPoint at = box->mapTo(t.w, box->rect().center());
        // QTest sends a click straight to the widget it is given, even one covered by another.
        // This check is what shows that a user's click at that point would reach the box.
        QCOMPARE(t.w->childAt(at), box); // the page shows above the melee panel
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(t.w->M.PotenceRating, qint16(2));
        QCOMPARE(foreColor(box), kWhite);

        // Four dice for the pool of 4. Two succeed, so the hit adds one die to the damage.
        t.dice({ 8, 9, 2, 2 });
        t.die->setFallback(6); // every damage die a success
        QTest::mouseClick(t.r().ChkRoll, Qt::LeftButton);
        // The empty parts are dropped because the results end in a line break; otherwise last()
        // would be empty instead of the damage line.
        const QStringList lines = t.results().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 2, qPrintable(t.results()));
        // All damage + 1 dice succeed and Potence adds its rating of 2. With a panel damage of 4,
        // for example, that is 5 dice and 5 + 2 = 7 health levels.
        QCOMPARE(lines.last(),
            QStringLiteral(" Dam:(%1+1) Diff 6: %2, %3 + 2 Potence = %4 HLs")
                .arg(damage)
                .arg(QStringList(damage + 1, QStringLiteral("6")).join(QLatin1Char('.')))
                .arg(damage + 1)
                .arg(damage + 3));
    }

    // A plain action unticks the firearm boxes, deselects the options, empties the extra shots;
    // the hit location stays chosen.
    void plainActionClearsTheOptions()
    {
        Attack t;
        t.fire(0);
        t.c().chkP[AimingCheck]->click();
        t.c().chkP[TargetingCheck]->click();
        t.c().OptBod[8]->click();
        t.c().Optpos[1]->click();
        t.c().Opttarg[FirearmMovingOption]->click();
        t.c().txtShot->setText(QStringLiteral("1"));
        t.choose(QStringLiteral("Sneak"));
        for (QCheckBox *b : t.c().chkP)
            QVERIFY(!b->isChecked());
        // -1 means that no option of the group is selected.
        QCOMPARE(t.c().coverGroup.selected(), -1);
        QCOMPARE(t.c().firearmTargetGroup.selected(), -1);
        QCOMPARE(foreColor(t.c().Optpos[1]), kBlack);
        QVERIFY(t.c().txtShot->text().isEmpty());
        QVERIFY(t.c().Frame16->isHidden());
        // Unlike the other options, the location keeps its tick although its frame is hidden. With
        // Targeting off it has no effect on the attack.
        QVERIFY(t.c().OptBod[8]->isChecked());
    }

    // A thrown weapon aimed at a hit location: the Perception dice, the location's dice and damage,
    // the difficulty; a location's double-click takes it away again.
    void meleeTargeting()
    {
        Attack t;
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Sword:  Katana"), QStringLiteral(" Thrown:  Knife") });
        t.choose(QStringLiteral("1  Attack:  Melee"));
        // Index 1 is the knife, the second of the melee weapons carried. Being thrown, it brings
        // up the boxes for Aiming and Targeting, which a hand weapon hides.
        chooseMeleeWeapon(*t.w, 1);
        QVERIFY(!t.c().chkMm[MeleeAimingCheck]->isHidden());
        QCOMPARE(t.diff(), QStringLiteral("7"));
        t.c().chkMm[MeleeAimingCheck]->click();
        t.c().chkMm[MeleeTargetingCheck]->click();
        QVERIFY(!t.c().Frame15->isHidden());
        t.c().OptBod[3]->click(); // Head/Neck
        // Melee 0 + Dexterity 3 + Perception 2 - 3
        QCOMPARE(t.pool(), QStringLiteral("2"));
        // 7 for the thrown knife + 2 for Targeting. The immobile target below takes 2 off again.
        QCOMPARE(t.diff(), QStringLiteral("9"));
        QCOMPARE(t.w->M.WeaponDamage, qint16(7)); // Strength 2 + 1 + 4
        QCOMPARE(t.w->M.TargetAccMod, qint16(-3));
        QCOMPARE(t.w->M.TargetDamMod, qint16(4));
        QCOMPARE(foreColor(t.c().OptBod[3]), kWhite);

        t.c().Opttarg[MeleeImmobileOption]->click(); // Immobile
        QCOMPARE(t.diff(), QStringLiteral("7"));
        QVERIFY(t.w->M.ActionText.endsWith(QStringLiteral(" aiming for the Head/Neck at an immobile target")));

        // The click, the double-click and the closing release together stand for a user's
        // double-click. The untick may arrive only through the event loop, so the check after them
        // polls instead of looking once.
        QTest::mouseClick(t.c().OptBod[3], Qt::LeftButton);
        QTest::mouseDClick(t.c().OptBod[3], Qt::LeftButton);
        QTest::mouseRelease(t.c().OptBod[3], Qt::LeftButton);
        QTRY_VERIFY(!t.c().OptBod[3]->isChecked());
        QCOMPARE(foreColor(t.c().OptBod[3]), kBlack);
        // Melee 0 + Dexterity 3 + Perception 2: Aiming and Targeting stay on and only the
        // location's -3 is gone, so the description falls back to an unnamed spot.
        QCOMPARE(t.pool(), QStringLiteral("5"));
        QVERIFY(t.w->M.ActionText.contains(QStringLiteral(" for a specific spot")));

        // A hand weapon hides the boxes; their options no longer count, the target still does.
        chooseMeleeWeapon(*t.w, 0);
        QVERIFY(t.c().Frame15->isHidden());
        QCOMPARE(t.diff(), QStringLiteral("4"));
    }

    // Every option of the melee panel ends by taking in the maneuver in force again, Slash with a
    // katana or a thrown knife aimed at the head: the panel's pool box and the attack's description
    // name the whole attack, and the next roll records it so.
    void meleeOptionsKeepTheManeuver_data()
    {
        // "aimed" picks the weapon and the preparation, true for the knife aimed at the head and
        // false for Slash with the katana. "option" is a keyword for the test's chain of
        // comparisons, whose last branch takes "rnd". Plain literals in a row are stored as
        // QString, as the columns require.
        QTest::addColumn<bool>("aimed");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("pool");
        const QString slash = QStringLiteral("Melee Maneuver: Slash with a  Katana");
        const QString knife = QStringLiteral("Melee Maneuver: Using a  Knife aiming for ");
        // The target options change the description but not the pool: 4 is Dexterity 3 + the
        // katana's accuracy 1, with Melee 0. For the knife, 3 + Perception 2 - 3 for the head
        // gives 2, and 5 once the head is taken away.
        QTest::newRow("slash, immobile") << false << "immobile" << slash + " at an immobile target" << " 4";
        QTest::newRow("slash, moving") << false << "moving" << slash + " at a moving target" << " 4";
        QTest::newRow("slash, immobile taken away") << false << "immobile double-click" << slash << " 4";
        QTest::newRow("knife, immobile") << true << "immobile" << knife + "the Head/Neck at an immobile target"
                                         << " 2";
        QTest::newRow("knife, moving") << true << "moving" << knife + "the Head/Neck at a moving target" << " 2";
        QTest::newRow("knife, head taken away") << true << "head double-click" << knife + "a specific spot" << " 5";
        // Ticking the random location does not displace the one chosen by hand: the text still
        // names the head and the pool keeps its -3.
        QTest::newRow("knife, random location") << true << "rnd" << knife + "the Head/Neck" << " 2";
    }
    void meleeOptionsKeepTheManeuver()
    {
        QFETCH(bool, aimed);
        QFETCH(QString, option);
        Attack t;
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Sword:  Katana"), QStringLiteral(" Thrown:  Knife") });
        t.choose(QStringLiteral("1  Attack:  Melee"));
        QVERIFY(QTest::qWaitForWindowExposed(t.w));
        CombatPart &c = t.c();
        if (aimed) {
            chooseMeleeWeapon(*t.w, 1);
            QTest::mouseClick(c.chkMm[MeleeAimingCheck], Qt::LeftButton);
            QTest::mouseClick(c.chkMm[MeleeTargetingCheck], Qt::LeftButton);
            QTest::mouseClick(c.OptBod[3], Qt::LeftButton); // Head/Neck
        } else {
            chooseMeleeWeapon(*t.w, 0);
            const QList<QListWidgetItem *> slash = c.List2->findItems(QStringLiteral("Slash"), Qt::MatchExactly);
            QCOMPARE(slash.size(), 1);
            // The item has to be scrolled into view first, or its rectangle could lie outside the
            // viewport and the click would miss it. The click goes to the viewport because that is
            // the widget where a list receives its mouse events.
            c.List2->scrollToItem(slash.front());
            QTest::mouseClick(c.List2->viewport(), Qt::LeftButton, {}, c.List2->visualItemRect(slash.front()).center());
        }
        // Double-clicks a button and waits until it is deselected. A failure inside returns from
        // the lambda alone, and the test carries on to its later checks.
        const auto doubleClick = [](QAbstractButton *b) {
            QTest::mouseClick(b, Qt::LeftButton);
            QTest::mouseDClick(b, Qt::LeftButton);
            QTest::mouseRelease(b, Qt::LeftButton);
            QTRY_VERIFY(!b->isChecked());
        };
        if (option == QLatin1String("immobile"))
            QTest::mouseClick(c.Opttarg[MeleeImmobileOption], Qt::LeftButton);
        else if (option == QLatin1String("moving"))
            QTest::mouseClick(c.Opttarg[MeleeMovingOption], Qt::LeftButton);
        else if (option == QLatin1String("immobile double-click"))
            doubleClick(c.Opttarg[MeleeImmobileOption]);
        else if (option == QLatin1String("head double-click"))
            doubleClick(c.OptBod[3]);
        else
            QTest::mouseClick(c.Rnd1[MeleePanelSlot], Qt::LeftButton);
        // QTEST compares with the named column of the current row.
        QTEST(t.box(9), "pool");

        // With every die a 2 the attack misses, so no damage is rolled. The description is the
        // first line of the results, which is what section() cuts out below.
        t.die->setFallback(2);
        QTest::mouseClick(t.r().ChkRoll, Qt::LeftButton);
        QVERIFY(t.die->rolled() > 0);
        QTEST(t.results().section(QLatin1Char('\n'), 0, 0), "described");
    }

    // Each firearm option as the panel shows it, and what a click on it does to the attack.
    void firearmOptionOnThePanel_data()
    {
        QTest::addColumn<int>("firearm"); // 0 the M686, 1 the Uzi (automatic)
        QTest::addColumn<bool>("aimFirst"); // Scope and Targeting are enabled by Aiming
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("diff");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("phrases");
        // The third value is the control's object name, by which the test finds it. Captions, tool
        // tips and phrases are compared letter by letter, spaces included. For the M686 the
        // numbers start from difficulty 6 and pool 5.
        QTest::newRow("changing position") << 0 << false << "chkP_0"
                                           << "Changng Position"
                                           << "Add 1 to Diff"
                                           << "7"
                                           << "5"
                                           << " changing position, ";
        QTest::newRow("lying flat") << 0 << false << "Optpos_0"
                                    << "Lying Flat"
                                    << "Add 1 to Diff"
                                    << "7"
                                    << "5"
                                    << " lying down";
        QTest::newRow("behind pole") << 0 << false << "Optpos_1"
                                     << "Behind Pole"
                                     << "Add 2 to Diff"
                                     << "8"
                                     << "5"
                                     << " from behind pole";
        QTest::newRow("head exposed") << 0 << false << "Optpos_2"
                                      << "Head Exp"
                                      << "Add 4 to Diff"
                                      << "10"
                                      << "5"
                                      << " with only head exposed";
        QTest::newRow("behind wall") << 0 << false << "Optpos_3"
                                     << "Behind wall"
                                     << "Add 3 to Diff"
                                     << "9"
                                     << "5"
                                     << " from behind wall";
        QTest::newRow("aiming") << 0 << false << "chkP_1"
                                << "Aiming"
                                << "Add Perception to Dice Pool"
                                << "6"
                                << "7"
                                << " aiming";
        // 5 + Perception 2 + 2 for the scope. The phrase includes "aiming" because the test turns
        // Aiming on after it has noted the plain description.
        QTest::newRow("scope") << 0 << true << "chkP_2"
                               << "Scope"
                               << ""
                               << "6"
                               << "9"
                               << " aiming with a scope";
        QTest::newRow("targeting") << 0 << true << "chkP_3"
                                   << "Targeting"
                                   << "Add 2 to Diff"
                                   << "8"
                                   << "7"
                                   << " aiming for a specific spot";
        QTest::newRow("long range") << 0 << false << "OptRange_0"
                                    << "Long Range"
                                    << "Add 1 to Diff"
                                    << "7"
                                    << "5"
                                    << " at long range";
        // Here the tool tip names a fixed difficulty, where those of the other options give an
        // amount to add or subtract.
        QTest::newRow("point blank") << 0 << false << "OptRange_1"
                                     << "Point Blank"
                                     << "Diff is 4"
                                     << "4"
                                     << "5"
                                     << " at point blank range";
        QTest::newRow("immobile") << 0 << false << "Opttarg_0"
                                  << "Immobile"
                                  << "Subtract 2 from Diff"
                                  << "4"
                                  << "5"
                                  << " at an immobile target";
        QTest::newRow("moving") << 0 << false << "Opttarg_1"
                                << "Moving"
                                << "Add 1 to Diff"
                                << "7"
                                << "5"
                                << " at a moving target";
        // The Uzi starts from a pool of 6, its accuracy included. Full auto adds 10 dice and 3 to
        // the difficulty; the bursts in the next row add 3 dice and 1.
        QTest::newRow("full auto") << 1 << false << "OptRange_2"
                                   << "Full Auto"
                                   << ""
                                   << "9"
                                   << "16"
                                   << "...Full Auto";
        QTest::newRow("bursts") << 1 << false << "OptRange_3"
                                << "3 Rd Brst"
                                << "Add 1 to Diff"
                                << "7"
                                << "9"
                                << "...3 round bursts";
    }
    void firearmOptionOnThePanel()
    {
        QFETCH(int, firearm);
        QFETCH(bool, aimFirst);
        QFETCH(QString, name);
        Attack t;
        t.fire(firearm);
        // Taken before any click, so the comparison at the end shows exactly what the options
        // append to the description.
        const QString described = t.c().Text3->text();
        // The search goes through all levels below the firearm panel, so it also finds controls
        // inside nested frames.
        auto *control = t.c().Frame5->findChild<QAbstractButton *>(name);
        QVERIFY(control);
        QCOMPARE(control->text(), fetched<QString>("caption"));
        QCOMPARE(control->toolTip(), fetched<QString>("toolTip"));
        // Scope and Targeting are disabled until Aiming is on, and a disabled button ignores the
        // click.
        if (aimFirst)
            QTest::mouseClick(t.c().chkP[AimingCheck], Qt::LeftButton);
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(control->isChecked());
        QCOMPARE(t.diff(), fetched<QString>("diff"));
        QCOMPARE(t.pool(), fetched<QString>("pool"));
        QCOMPARE(t.c().Text3->text(), described + fetched<QString>("phrases"));
        QCOMPARE(t.c().txtShot->toolTip(), QStringLiteral("Add 1 to Diff for every shot"));
    }

    // The seven hit locations on both panels, each option with its caption, code and tool tip; a
    // click on one adds its dice and damage.
    void hitLocationOnBothPanels_data()
    {
        // The first two columns index the same array of options: 0 to 6 on the melee panel, 7 to
        // 13 on the firearm panel. The two panels list the locations in different orders, so the
        // pairs are written out: the legs are 0 and 10, the vitals 4 and 13. "dice" and "damage"
        // repeat the tool tip's numbers as integers for the arithmetic.
        QTest::addColumn<int>("melee");
        QTest::addColumn<int>("firearm");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("dice");
        QTest::addColumn<int>("damage");
        QTest::newRow("legs") << 0 << 10 << "Legs/Feet"
                              << "LF"
                              << "Acc-2, Dam:+0 / Rnd: 9-10" << -2 << 0;
        QTest::newRow("chest") << 1 << 9 << "Chest/Torso"
                               << "CT"
                               << "Acc-1, Dam:+0 / Rnd: 4-7" << -1 << 0;
        QTest::newRow("arms") << 2 << 8 << "Arms/Hands"
                              << "AH"
                              << "Acc-3, Dam:-1 / Rnd: 2-3" << -3 << -1;
        QTest::newRow("head") << 3 << 7 << "Head/Neck"
                              << "HN"
                              << "Acc-3, Dam:+4 / Rnd: 1" << -3 << 4;
        QTest::newRow("vitals") << 4 << 13 << "Vitals"
                                << "V"
                                << "Acc-2, Dam:+3 / Rnd: 8" << -2 << 3;
        QTest::newRow("eyes") << 5 << 12 << "Eyes"
                              << "E"
                              << "Acc-5, Dam:+3 / Rnd: N/A" << -5 << 3;
        QTest::newRow("heart") << 6 << 11 << "Heart"
                               << "H"
                               << "Acc-4, Dam:+3 / Rnd: N/A" << -4 << 3;
    }
    void hitLocationOnBothPanels()
    {
        QFETCH(int, melee);
        QFETCH(int, firearm);
        QFETCH(int, dice);
        QFETCH(int, damage);
        Attack t;
        // Captions, codes and tool tips are checked before any weapon is chosen, so they do not
        // depend on which panel is showing.
        for (int index : { melee, firearm }) {
            const QRadioButton *b = t.c().OptBod[size_t(index)];
            QCOMPARE(b->objectName(), QStringLiteral("OptBod_%1").arg(index));
            QCOMPARE(b->text(), fetched<QString>("caption"));
            QCOMPARE(b->property("Tag").toString(), fetched<QString>("tag"));
            QCOMPARE(b->toolTip(), fetched<QString>("toolTip"));
        }

        // Aimed and targeted with the M686: pool 5 + Perception 2, damage 5.
        t.fire(0);
        QTest::mouseClick(t.c().chkP[AimingCheck], Qt::LeftButton);
        QTest::mouseClick(t.c().chkP[TargetingCheck], Qt::LeftButton);
        QTest::mouseClick(t.c().OptBod[size_t(firearm)], Qt::LeftButton);
        // For the eyes, 7 - 5 = 2 dice and 5 + 3 = 8 damage; for the arms, 7 - 3 = 4 dice and 5 -
        // 1 = 4 damage.
        QCOMPARE(t.pool(), QString::number(7 + dice));
        QCOMPARE(t.box(15), QLatin1Char(' ') + QString::number(5 + damage));
        QVERIFY(t.c().Text3->text().endsWith(QStringLiteral(" aiming for the ") + fetched<QString>("caption")));

        // A thrown knife aimed at the same location.
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Thrown:  Knife") });
        t.choose(QStringLiteral("1  Attack:  Melee"));
        chooseMeleeWeapon(*t.w, 0);
        QTest::mouseClick(t.c().chkMm[MeleeAimingCheck], Qt::LeftButton);
        QTest::mouseClick(t.c().chkMm[MeleeTargetingCheck], Qt::LeftButton);
        QTest::mouseClick(t.c().OptBod[size_t(melee)], Qt::LeftButton);
        QCOMPARE(t.w->M.TargetAccMod, qint16(dice));
        QCOMPARE(t.w->M.TargetDamMod, qint16(damage));
    }

    void initiativeLabelsToggleTheirBoxes()
    {
        Attack t;
        // The numbers are label indexes. 41 belongs to the firearm panel, and 29 and 30 between
        // them reach the melee and brawl boxes.
        toggleInitiativeBox(*t.w, 41);
        QVERIFY(t.c().chkInit[FirearmPanelSlot]->isChecked());
        toggleInitiativeBox(*t.w, 29);
        toggleInitiativeBox(*t.w, 30);
        QVERIFY(t.c().chkInit[MeleePanelSlot]->isChecked());
        QVERIFY(t.c().chkInit[BrawlPanelSlot]->isChecked());
        toggleInitiativeBox(*t.w, 41);
        QVERIFY(!t.c().chkInit[FirearmPanelSlot]->isChecked());
        // This label must leave the firearm box alone: the box is unticked at this point, and the
        // click on its caption below has to tick it.
        toggleInitiativeBox(*t.w, 5);

        // The firearm panel's caption toggles its box through the sheet's label handler.
        QVERIFY(t.w->sheet.Label1[FirearmInitiativeCaption]);
        QCOMPARE(t.w->sheet.Label1[FirearmInitiativeCaption]->text(), QStringLiteral("Roll Initiative"));
        QTest::mouseClick(t.w->sheet.Label1[FirearmInitiativeCaption], Qt::LeftButton);
        QVERIFY(t.c().chkInit[FirearmPanelSlot]->isChecked());
    }

    // A description longer than its box shows its start, "Firing a ...", not its end.
    void theDescriptionShowsItsStart()
    {
        Attack t;
        t.fire(0);
        QTest::mouseClick(t.c().Optpos[1], Qt::LeftButton);
        QTest::mouseClick(t.c().OptRange[LongRangeOption], Qt::LeftButton);
        QLineEdit *box = t.c().Text3;
        QVERIFY(box->text().startsWith(QStringLiteral("Firing a  Smith & Wesson")));
        QVERIFY(box->text().endsWith(QStringLiteral(" at long range")));
        // The text has to be wider than the box, or start and end would both be visible and the
        // comparison of pictures would show nothing.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        // The picture is taken before home() moves the view to the start. If the two pictures
        // match, the box was showing its start already.
        const QImage shown = box->grab().toImage();
        box->home(false);
        QCOMPARE(shown, box->grab().toImage());
    }

    // The graphical buttons show when they cannot be used and when they have the keyboard focus:
    // Targeting taken away by Changing Position and given back by Aiming, then reached with Tab
    // and ticked with Space.
    void graphicalButtonsShowDisabledAndFocus()
    {
        Attack t;
        // Keyboard focus goes only to a window that is active, and both the Tab steps and the
        // focus pictures below depend on it.
        t.w->activateWindow();
        QApplication::setActiveWindow(t.w);
        QVERIFY(QTest::qWaitForWindowActive(t.w));
        t.fire(0);
        QCheckBox *targeting = t.c().chkP[TargetingCheck];
        QTest::mouseClick(t.c().chkP[AimingCheck], Qt::LeftButton);
        QTest::mouseClick(targeting, Qt::LeftButton);
        QTest::mouseClick(t.c().chkP[ChangingPositionCheck], Qt::LeftButton);
        // Unticked, its caption in the text colour again, and disabled.
        QVERIFY(!targeting->isEnabled() && !targeting->isChecked());
        QCOMPARE(foreColor(targeting), kBlack);
        // Measured while the button is disabled, to be set against the same caption once Aiming
        // has enabled it again.
        const double greyed = captionContrast(targeting);
        QTest::mouseClick(t.c().chkP[AimingCheck], Qt::LeftButton);
        // The picture on the next line is the reference for the focus check, so the button must be
        // enabled, unticked and without focus when it is taken. Any difference after Tab is then
        // due to the focus.
        QVERIFY(targeting->isEnabled() && !targeting->isChecked() && !targeting->hasFocus());
        const QImage enabled = targeting->grab().toImage();
        // A greyed caption stands out far less than the caption of a button that can be used.
        QVERIFY2(2 * greyed < captionContrast(targeting),
            qPrintable(QStringLiteral("disabled %1, enabled %2").arg(greyed).arg(captionContrast(targeting))));

        QVERIFY(tabInto(targeting));
        QVERIFY2(targeting->grab().toImage() != enabled, "the focus does not show on Targeting");
        // Space ticks the button as a click would, and the frame with the hit locations opens for
        // the keyboard too.
        QTest::keyClick(targeting, Qt::Key_Space);
        QVERIFY(targeting->isChecked());
        QVERIFY(!t.c().Frame16->isHidden());

        // A page selector: the same face.
        QRadioButton *page = t.w->sheet.optA[MeritsFlawsPage];
        // The focus is still on Targeting here, so this picture shows the page selector without
        // it.
        const QImage unfocused = page->grab().toImage();
        QVERIFY(tabInto(page));
        QVERIFY2(page->grab().toImage() != unfocused, "the focus does not show on a page selector");
    }
};

// Provides main() with a QApplication, which widgets need. The .moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_AttackWindow)
#include "tst_attack_window.moc"
