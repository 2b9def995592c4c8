// The brawl and melee maneuver panels on the main window: group buttons, a chosen maneuver summed
// into the panel's boxes and formulas, the trait boxes it ticks, the double-click that deselects it,
// and the melee panel with hand weapons, aimed weapons and no weapon.
#include <QTest>

#include "core/roller/SortedLists.h"
#include "core/sheet/Traits.h"
#include "core/sheet/SheetFields.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/combat/Weapons.h"
#include "ui/platform/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace vantry;
using namespace vantry::test;

namespace {

using namespace vantry::trait;

// A started program with fixed ratings, one per test. The ratings typed in the constructor are the
// source of the sums the tests expect: Strength, Dexterity and Stamina are 3; Wits, Brawl, Dodge
// and Melee are 2. Changing one here changes the expected formulas throughout.
struct Panels
{
    // Holds the program that `w` points into, so the window pointer is good for as long as this
    // fixture lives and is not deleted separately.
    ProgramFixture f;
    frmMain *w = nullptr;

    Panels()
    {
        // The start comes first because `w` is taken from the started program, and `rate` writes
        // through `w`.
        f.start();
        w = &f.program->main();
        rate(Strength, "3");
        rate(Dexterity, "3");
        rate(Wits, "2");
        rate(Brawl, "2");
        rate(Dodge, "2");
        rate(Stamina, "3");
        rate(Melee, "2");
    }
    CombatPart &c() { return w->combat; }
    // Types the rating into the trait's text box as a sheet entry. A test that needs another
    // rating calls this again before choosing the maneuver, as the Specialized test does.
    void rate(int trait, const char *value) { w->sheet.Txt[size_t(trait)]->setText(QString::fromLatin1(value)); }
    void choose(QStringView action)
    {
        // Looks the action up by its text, so the tests don't depend on its row. A failed QVERIFY
        // in a helper returns from the helper alone; the calling test runs on with the old action.
        const int at = w->roller.cmbAct->findText(action.toString());
        QVERIFY(at >= 0);
        w->roller.cmbAct->setCurrentIndex(at);
    }
    static void pick(QListWidget *list, const QString &name)
    {
        // The match is exact, leading blanks included, and must be unique. The name is given as
        // the failure message, so a missing maneuver can be told from a duplicated one.
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        list->setCurrentItem(found.front());
    }
    void brawl(const char *maneuver)
    {
        // The action is chosen before the maneuver, since the maneuver's traits and pool are
        // expected to replace those the action has set.
        choose(kBrawlAttack);
        pick(c().List1, QString::fromLatin1(maneuver));
    }
    void melee(const char *maneuver)
    {
        choose(kMeleeAttack);
        pick(c().List2, QString::fromLatin1(maneuver));
    }
    // Boxes 0 to 5 belong to the brawl panel and 6 to 11 to the melee panel in the same order, so
    // box i+6 is the melee twin of box i: 1 and 7 hold initiative, 2 and 8 damage, 3 and 9 the
    // dice pool, 4 and 10 movement, 5 and 11 the note.
    QString box(int i) { return c().Txtt[size_t(i)]->text(); }
    // Formulas 0 to 3 are brawl and 4 to 7 melee, but the order differs between them: brawl runs
    // initiative, pool, movement, damage, while melee runs initiative, damage, pool, movement.
    // Adding 4 to a brawl index therefore matches for initiative only.
    QString formula(int i) { return c().lblCombat[size_t(i)]->text(); }
    bool ticked(int trait) { return w->sheet.Chk1[size_t(trait)]->isChecked(); }
    bool specialized() { return w->roller.Check1[SpecializedBox]->isChecked(); }
    QString dice() { return w->roller.Dice->currentText(); }
    void doubleClick(QListWidget *list, int row)
    {
        // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and
        // not to the list itself.
        const QRect r = list->visualItemRect(list->item(row));
        // As the desktop delivers it: a press and release, then the second press as the double-click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

// Each test builds its own Panels, and so its own program, so ticks, chosen weapons and ratings
// don't carry over from one test to the next.
class tst_Maneuvers : public QObject
{
    Q_OBJECT
private slots:
    void blockFillsTheBrawlPanel()
    {
        Panels t;
        t.choose(kBrawlAttack);
        // Read after the action is chosen but before the maneuver, so the later comparison shows
        // that a maneuver without damage leaves this label as it was.
        const QString damageBefore = t.c().Damge[BrawlPanelSlot]->text();
        Panels::pick(t.c().List1, QStringLiteral("Block"));
        // Dexterity 3 + Wits 2 + the maneuver's 4 gives 9. Computed numbers are shown with a
        // leading blank, and the comparison includes it.
        QCOMPARE(t.box(1), QStringLiteral(" 9"));
        QCOMPARE(t.formula(0), QStringLiteral(" Dexterity3+Wits2+4"));
        QCOMPARE(t.c().Label1_24->text(), QStringLiteral("Dicepool to Soak"));
        // Block's damage box holds one blank, not an empty text, unlike its movement box below.
        QCOMPARE(t.box(2), QStringLiteral(" "));
        QCOMPARE(t.c().Damge[BrawlPanelSlot]->text(), damageBefore);
        QCOMPARE(t.formula(2), QStringLiteral("No Movement"));
        QCOMPARE(t.box(4), QString());
        QCOMPARE(t.formula(1), QStringLiteral("Dodge2+Stamina3+0"));
        QCOMPARE(t.box(3), QStringLiteral(" 5"));
        QCOMPARE(t.dice(), QStringLiteral("5"));
        QCOMPARE(t.box(5), QStringLiteral("Add 2 to Initiative next turn"));
        QCOMPARE(t.box(0), QString());
        // The maneuver's traits are the ticked ones; the action's own are unticked.
        QVERIFY(t.ticked(Dodge));
        QVERIFY(t.ticked(Stamina));
        QVERIFY(!t.ticked(Brawl));
        QVERIFY(!t.ticked(Dexterity));
        // The roller's text names the traits alone; the maneuver's modifier, even a +0, appears
        // only in the panel's formula above.
        QCOMPARE(t.w->roller.Text2->text(), QStringLiteral("Dodge2+Stamina3"));
        QCOMPARE(t.w->M.ActionText, QStringLiteral("Brawl Maneuver: Block"));
        QVERIFY(!t.specialized());
    }

    void brawlDamageAndMovement()
    {
        Panels t;
        t.brawl("Hyper Fist");
        QCOMPARE(t.box(4), QStringLiteral(" 1"));
        QCOMPARE(t.formula(2), QStringLiteral("One step"));
        QCOMPARE(t.box(5), QStringLiteral("3 Damage Rolls"));
        QCOMPARE(t.formula(3), QStringLiteral(" Strength3-1"));
        // Strength 3 - 1 gives 2. The same number must reach every damage label, not just the
        // brawl panel's.
        QCOMPARE(t.box(2), QStringLiteral(" 2"));
        for (QLabel *d : t.c().Damge)
            QCOMPARE(d->text(), QStringLiteral("Brawl Damage: 2"));
        QCOMPARE(t.c().Label1_24->text(), QStringLiteral("Dicepool to Hit"));
        QCOMPARE(t.formula(1), QStringLiteral("Dexterity3+Brawl2+1"));
        // Dexterity 3 + Brawl 2 + the maneuver's 1 gives 6, so the modifier is counted in the dice
        // although the action alone would give 5.
        QCOMPARE(t.dice(), QStringLiteral("6"));

        // "Maka Wara" has no initiative modifier.
        Panels::pick(t.c().List1, QStringLiteral("Maka Wara"));
        QCOMPARE(t.box(1), QStringLiteral(" 5"));
        // A missing modifier adds no term at all, whereas Block's pool modifier of zero is written
        // out as +0.
        QCOMPARE(t.formula(0), QStringLiteral(" Dexterity3+Wits2"));
        QCOMPARE(t.box(0), QStringLiteral("-Dodge4"));
    }

    void ratingOfFiveTicksSpecialized_data()
    {
        QTest::addColumn<QString>("brawl");
        QTest::addColumn<bool>("specialized");
        // The two rows sit on either side of the limit: a rating of 5 ticks the box, 4 does not.
        QTest::newRow("5") << "5" << true;
        QTest::newRow("4") << "4" << false;
    }
    void ratingOfFiveTicksSpecialized()
    {
        QFETCH(QString, brawl);
        Panels t;
        // Replaces the fixture's Brawl of 2 before the maneuver is chosen, so the box is judged by
        // the new rating.
        t.rate(Brawl, brawl.toLatin1().constData());
        t.brawl("Heavy Strike");
        QTEST(t.specialized(), "specialized");
    }

    void leadingBlankEntryFindsItsRow()
    {
        Panels t;
        t.choose(kBrawlAttack);
        t.c().List1->setCurrentRow(0);
        // The entry's text begins with a blank. The filled box below shows that its table row is
        // still found, and the action text keeps the blank, giving two after the colon.
        QCOMPARE(t.c().List1->currentItem()->text(), QStringLiteral(" Throw"));
        QCOMPARE(t.box(0), QStringLiteral("-Brawl1"));
        QCOMPARE(t.w->M.ActionText, QStringLiteral("Brawl Maneuver:  Throw"));
    }

    void groupButtonsFilterTheList_data()
    {
        QTest::addColumn<int>("group");
        for (int g = 0; g < BrawlGroupCount; ++g)
            QTest::newRow(qPrintable(QString::number(g))) << g;
    }
    void groupButtonsFilterTheList()
    {
        QFETCH(int, group);
        Panels t;
        // A maneuver is chosen first so that the group press has a selection and filled boxes to
        // clear.
        t.brawl("Block");
        // A press without a release is enough: the list is filtered on the press.
        QTest::mousePress(t.c().OptMnr[size_t(group)], Qt::LeftButton);
        QStringList shown, wanted;
        for (int i = 0; i < t.c().List1->count(); ++i)
            shown << t.c().List1->item(i)->text();
        for (const ListEntry &e : brawlManeuverEntries(t.w->M.Tables, group))
            wanted << e.text;
        // Compares order as well as content with the entries built from the same tables. The next
        // check keeps two empty lists from passing as equal.
        QCOMPARE(shown, wanted);
        QVERIFY(!shown.isEmpty());
        QVERIFY(t.c().List1->selectedItems().isEmpty());
        // These ranges are the brawl panel's share of the boxes and formulas; the melee ones are
        // not checked here.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(t.box(i), QString());
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(t.formula(i), QString());
        for (int i = 0; i < BrawlGroupCount; ++i)
            QCOMPARE(foreColor(t.c().OptMnr[size_t(i)]), i == group ? kWhite : kBlack);
    }

    void aerialMovesAndKeyboard()
    {
        Panels t;
        t.choose(kBrawlAttack);
        QTest::mousePress(t.c().OptMnr[6], Qt::LeftButton);
        QStringList shown;
        for (int i = 0; i < t.c().List1->count(); ++i)
            shown << t.c().List1->item(i)->text();
        QCOMPARE(shown.size(), 9);
        QVERIFY(shown.contains(QStringLiteral("Power Uppercut"))); // "KnockdownA"
        QVERIFY(!shown.contains(QStringLiteral("Block")));
        // Choosing a group by keyboard leaves the list alone.
        t.c().OptMnr[2]->setChecked(true);
        // Still the nine entries of group 6: checking a button without a mouse press does not
        // filter.
        QCOMPARE(t.c().List1->count(), 9);
    }

    void doubleClickDeselectsTheBrawlManeuver()
    {
        Panels t;
        t.brawl("Block");
        const int row = t.c().List1->currentRow();
        t.doubleClick(t.c().List1, row);
        QVERIFY(t.c().List1->selectedItems().isEmpty());
        // Deselecting sets the pool box to a plain 0 without the leading blank and leaves the
        // note, formula and initiative standing, while a group press empties them all.
        QCOMPARE(t.box(3), QStringLiteral("0"));
        QCOMPARE(t.box(5), QStringLiteral("Add 2 to Initiative next turn"));
        QCOMPARE(t.formula(1), QStringLiteral("Dodge2+Stamina3+0"));
        QCOMPARE(t.box(1), QStringLiteral(" 9"));
        // The pool is the brawl action's own again.
        QCOMPARE(t.dice(), QStringLiteral("5"));
        // Block's pool and the action's own are both 5 (2+3 and 3+2), so the dice count can't tell
        // them apart. The ticked traits do.
        QVERIFY(t.ticked(Brawl));
        QVERIFY(!t.ticked(Dodge));
    }

    void rollInitiativeCaptionsToggleTheirBoxes()
    {
        Panels t;
        t.choose(kBrawlAttack);
        QTest::mouseClick(t.w->sheet.Label1[BrawlInitiativeCaption], Qt::LeftButton);
        QVERIFY(t.c().chkInit[BrawlPanelSlot]->isChecked());
        QVERIFY(!t.c().chkInit[MeleePanelSlot]->isChecked());
        t.choose(kMeleeAttack);
        QTest::mouseClick(t.w->sheet.Label1[MeleeInitiativeCaption], Qt::LeftButton);
        QVERIFY(t.c().chkInit[MeleePanelSlot]->isChecked());
        QTest::mouseClick(t.w->sheet.Label1[MeleeInitiativeCaption], Qt::LeftButton);
        QVERIFY(!t.c().chkInit[MeleePanelSlot]->isChecked());
        // The firearm panel's caption, filed by the attack options, toggles that panel's box only.
        t.choose(kFirearmAttack);
        QTest::mouseClick(t.w->sheet.Label1[FirearmInitiativeCaption], Qt::LeftButton);
        QVERIFY(t.c().chkInit[FirearmPanelSlot]->isChecked());
        // Ticked at the start of the test and still ticked after two changes of action, so
        // changing the action does not reset these boxes.
        QVERIFY(t.c().chkInit[BrawlPanelSlot]->isChecked());
        QVERIFY(!t.c().chkInit[MeleePanelSlot]->isChecked());
    }

    void slashWithAKatana()
    {
        Panels t;
        // The weapons are set before the action is chosen, so that the panel is worked out with
        // the first of them, the Katana.
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Sword:  Katana"), QStringLiteral(" Thrown:  Knife") });
        t.melee("Slash");
        QCOMPARE(t.box(6), QStringLiteral("-Melee1"));
        QCOMPARE(t.box(11), QString());
        // The maneuver's modifier comes first and the weapon's last: 3+2+1+1 gives 7. Damage
        // follows the same order, with 2 from the maneuver and 3 from the weapon: 3+2+3 gives 8.
        QCOMPARE(t.formula(4), QStringLiteral(" Dexterity3+Wits2+1+1"));
        QCOMPARE(t.box(7), QStringLiteral(" 7"));
        QCOMPARE(t.formula(5), QStringLiteral(" Strength3+2+3"));
        QCOMPARE(t.box(8), QStringLiteral(" 8"));
        for (QLabel *d : t.c().Damge)
            QCOMPARE(d->text(), QStringLiteral("Melee Damage: 8"));
        QCOMPARE(t.formula(7), QStringLiteral(" Dexterity3+1"));
        QCOMPARE(t.box(10), QStringLiteral(" 4"));
        QCOMPARE(t.c().Label1_33->text(), QStringLiteral("Dicepool . . . . . . . ."));
        QCOMPARE(t.c().cmbM->toolTip(), QStringLiteral("Accuracy: 1  Damage: (Strength+3)"));
        // Compared with the roller's dice instead of a fixed number, so the panel and the roller
        // must agree.
        QCOMPARE(t.box(9), QLatin1Char(' ') + t.dice());
        QCOMPARE(t.formula(6), QLatin1Char(' ') + t.w->roller.Text2->text() + QStringLiteral("+1+0"));
        QVERIFY(t.ticked(Melee));
        QVERIFY(t.ticked(Dexterity));
        QVERIFY(t.w->M.ActionText.startsWith(QStringLiteral("Melee Maneuver: Slash with a  Katana")));
        QCOMPARE(int(t.w->M.AccuracyMod), 1);
        QCOMPARE(int(t.w->M.DamageMod), 3);
        QCOMPARE(int(t.w->M.InitMod), 1);
    }

    void parryAndDisarmUseTheirMeleeRows()
    {
        Panels t;
        t.melee("Parry");
        QCOMPARE(t.c().Label1_33->text(), QStringLiteral("Dicepool (Soak) . . ."));
        QCOMPARE(t.box(11), QStringLiteral("Add 4 to Initiative next turn"));
        QVERIFY(t.ticked(Dodge));
        QVERIFY(t.ticked(Stamina));
        QVERIFY(!t.ticked(Melee));
        QCOMPARE(t.box(8), QString());
        QCOMPARE(t.formula(5), QString());

        // Chosen straight after Parry, without deselecting, so the empty note and movement boxes
        // also show that nothing of Parry's remains.
        Panels::pick(t.c().List2, QStringLiteral("Disarm"));
        QCOMPARE(t.box(6), QStringLiteral("-Melee3"));
        QCOMPARE(t.box(11), QString());
        QCOMPARE(t.formula(7), QStringLiteral("No Movement"));
        QCOMPARE(t.box(10), QString());
        // Without a weapon the initiative ends with the weapon's +0.
        QCOMPARE(t.formula(4), QStringLiteral(" Dexterity3+Wits2-1+0"));
        QVERIFY(t.w->M.ActionText.startsWith(QStringLiteral("Melee Maneuver: Disarm with a ")));
    }

    void aimedUseOfAThrownKnife()
    {
        Panels t;
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Sword:  Katana"), QStringLiteral(" Thrown:  Knife") });
        // Set before the action is chosen, because choosing the attack picks the remembered
        // weapon; here that is the Knife in the second row.
        t.w->M.MeleeIndex = 1;
        t.choose(kMeleeAttack);
        QCOMPARE(t.c().cmbM->currentIndex(), 1);
        // isHidden tells whether the widget itself was hidden, so the check doesn't depend on its
        // parents being on screen.
        QVERIFY(!t.c().chkMm[MeleeAimingCheck]->isHidden());
        QVERIFY(t.c().List2->isHidden());
        // No maneuver is involved, so there is a single modifier, the weapon's: 3+2+1 gives 6.
        QCOMPARE(t.formula(4), QStringLiteral(" Dexterity3+Wits2+1"));
        QCOMPARE(t.box(7), QStringLiteral(" 6"));
        // The middle term is the aimed location's modifier, 0 while none is chosen; the last is
        // the weapon's.
        QCOMPARE(t.formula(5), QStringLiteral(" Strength3+0+1"));
        QVERIFY(t.w->M.ActionText.startsWith(QStringLiteral("Melee Maneuver: Using a  Knife")));

        QCheckBox *aiming = t.c().chkMm[MeleeAimingCheck];
        QCheckBox *targeting = t.c().chkMm[MeleeTargetingCheck];
        aiming->setChecked(true);
        QVERIFY(targeting->isEnabled());
        // Ticking Aiming makes Targeting available but does not tick it.
        QVERIFY(!targeting->isChecked());
        QCOMPARE(foreColor(aiming), kWhite);
        targeting->setChecked(true);
        QCOMPARE(foreColor(targeting), kWhite);
        // Targeting is ticked at this point, so the checks below show that it is both unticked and
        // disabled along with Aiming.
        aiming->setChecked(false);
        QVERIFY(!targeting->isEnabled());
        QVERIFY(!targeting->isChecked());
        QCOMPARE(foreColor(aiming), kBlack);
        QCOMPARE(foreColor(targeting), kBlack);
    }

    void targetedKnifeTakesTheLocation()
    {
        Panels t;
        setCarriedWeapons(*t.w, {}, { QStringLiteral(" Thrown:  Knife") });
        t.choose(kMeleeAttack);
        // Aiming has to be ticked first, since Targeting is disabled without it.
        t.c().chkMm[MeleeAimingCheck]->setChecked(true);
        t.c().chkMm[MeleeTargetingCheck]->setChecked(true);
        QVERIFY(!t.c().Frame15->isHidden());
        t.c().meleeBodyGroup.select(3); // Head/Neck: dice -3, damage +4
        // The location's 4 takes the place of the 0 in the middle term: 3+4+1 gives 8. The pool
        // formula likewise ends with the location's -3.
        QCOMPARE(t.formula(5), QStringLiteral(" Strength3+4+1"));
        QCOMPARE(t.box(8), QStringLiteral(" 8"));
        QVERIFY(t.formula(6).endsWith(QStringLiteral("+0-3")));
        QCOMPARE(t.box(9), QLatin1Char(' ') + t.dice());
        QVERIFY(t.w->M.ActionText.startsWith(QStringLiteral("Melee Maneuver: Using a  Knife aiming")));
        // Unticking Aiming unticks Targeting and hides the locations.
        t.c().chkMm[MeleeAimingCheck]->setChecked(false);
        QVERIFY(t.c().Frame15->isHidden());
    }

    void doubleClickDeselectsTheMeleeManeuver()
    {
        Panels t;
        t.melee("Slash");
        t.doubleClick(t.c().List2, t.c().List2->currentRow());
        QVERIFY(t.c().List2->selectedItems().isEmpty());
        // As in the brawl panel, the pool box goes to 0 while the other entries, such as the one
        // checked next, stay.
        QCOMPARE(t.box(9), QStringLiteral("0"));
        QCOMPARE(t.box(6), QStringLiteral("-Melee1"));
    }
};

QTEST_MAIN(tst_Maneuvers)
#include "tst_maneuvers.moc"
