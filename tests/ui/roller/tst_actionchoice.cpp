// Choosing an action on the main window: the action list's fill and hot keys, the combat panels an
// action shows, and discipline powers rolled from their table rows.
#include <QTest>

#include "core/roller/SortedLists.h"
#include "core/sheet/Traits.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace vantry;
using namespace vantry::test;

namespace {

using namespace vantry::trait;

// Drives one freshly started program for one test. Each test builds its own, so choices, ratings
// and table rows set in one do not reach the next.
struct Roller
{
    ProgramFixture f;
    frmMain *w = nullptr;

    Roller()
    {
        // The program must be started before its main window is asked for; the ratings below go
        // through w, so they come last.
        f.start();
        w = &f.program->main();
        // These ratings give each attack a different pool: Firearms 3+2=5, Melee 1+3=4, Brawl
        // 4+3=7. A test can thus tell from the pool alone which attack was built.
        rate(Dexterity, "3");
        rate(Brawl, "4");
        rate(Firearms, "2");
        rate(Melee, "1");
    }
    RollerPart &r() { return w->roller; }
    void rate(int trait, const QString &value) { w->sheet.Txt[size_t(trait)]->setText(value); }
    void choose(const QString &action)
    {
        // findText gives -1 for an entry that is not in the list. QVERIFY2 then fails the test but
        // returns only from this helper, leaving the earlier choice in place.
        const int at = r().cmbAct->findText(action);
        QVERIFY2(at >= 0, qPrintable(action));
        r().cmbAct->setCurrentIndex(at);
    }
    // Sends the key straight to the action list, so a test need not give it the focus first.
    void key(char c) { QTest::keyClick(r().cmbAct, c); }
    int at() { return r().cmbAct->currentIndex(); }
    QString formula() { return r().Text2->text(); }
    QString pool() { return r().Dice->currentText(); }
    QString diff() { return r().Diff->currentText(); }
    // The shown panel: 0 none, 1 firearm, 2 melee, 3 brawl, 4 damage; -1 for more than one.
    int panel()
    {
        const CombatPart &c = w->combat;
        int shown = 0, which = 0;
        // The order here sets the numbers panel() gives: index 2, fraCombat, comes back as 3.
        // isHidden() reads a panel's own hidden state, so the answer does not depend on the main
        // window being on screen.
        const QFrame *panels[4] = {c.Frame5, c.Frame10, c.fraCombat, c.Frame11};
        for (int i = 0; i < 4; ++i)
            if (!panels[i]->isHidden()) {
                ++shown;
                which = i + 1;
            }
        // With two panels showing, which would hold just the later one; -1 keeps that from passing
        // as a proper single panel.
        return shown > 1 ? -1 : which;
    }

    // Adds a discipline power's entry to the action list as the power list does, keeping its row.
    void addPower(const QString &entry, int row)
    {
        // setActionEntries is given the full list, so the present entries are copied first, each
        // with its number. Left out, they would lose what ties them to their rows.
        std::vector<ListEntry> entries;
        for (int i = 0; i < r().cmbAct->count(); ++i)
            entries.push_back({r().cmbAct->itemText(i), r().cmbAct->itemData(i).toInt()});
        // The new entry lands at its sorted place and may shift those after it, which is why tests
        // choose powers by text and not by index.
        insertSorted(entries, {entry, row});
        r().setActionEntries(entries);
    }
    void setThaumRow(int row, const QString &name, const QString &blood, const QString &wp, const QString &diff,
                     const QString &roll)
    {
        // Hides the fixture member f within this method. The row must already exist in the table,
        // as nothing is resized here, and fields not named below keep their values.
        auto &f = w->M.ThaumTable[size_t(row)].field;
        f[1] = name;
        f[3] = blood;
        f[4] = wp;
        f[5] = diff;
        f[6] = roll;
    }
};

} // namespace

class tst_ActionChoice : public QObject
{
    Q_OBJECT
private slots:
    void listStartsWithTheNumberedEntries()
    {
        Roller t;
        QCOMPARE(t.r().cmbAct->count(), 52);
        QCOMPARE(t.at(), -1);
        // The spaces after "Attack:" matter: three, two and one of them put Firearms before Melee
        // before Brawl, though the alphabet would have Brawl first. choose() needs the same
        // spacing to find an entry.
        const QStringList first{"1  Attack:   Firearms", "1  Attack:  Melee", "1  Attack: Brawl", "2  Dodge",
                                "3  Damage Roll", "4  Soak Aggravated Damage", "4  Soak Normal Damage"};
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(t.r().cmbAct->itemText(i), first[i]);
        QCOMPARE(t.r().cmbAct->itemData(0).toInt(), 0);
        // An entry's number is not its position: the sixth entry carries 42.
        QCOMPARE(t.r().cmbAct->itemData(5).toInt(), 42);
        QCOMPARE(t.r().cmbAct->toolTip(), QStringLiteral("Select an Action to perform"));
        // The start-up defaults stay until an action is chosen.
        QCOMPARE(t.pool(), QStringLiteral("4"));
        QCOMPARE(t.diff(), QStringLiteral("6"));
        // The maneuver lists hold their rows.
        QCOMPARE(t.w->combat.List1->count(), 79);
        QCOMPARE(t.w->combat.List2->count(), 12);
        QCOMPARE(t.w->combat.List1->item(0)->text(), QStringLiteral(" Throw"));
        QCOMPARE(t.w->combat.List1->item(0)->data(Qt::UserRole).toInt(), 59);
    }

    void keyOneCyclesTheAttacks()
    {
        Roller t;
        t.key('1');
        QCOMPARE(t.at(), 0);
        QCOMPARE(t.panel(), 1);
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3+Firearms2"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        t.key('1');
        QCOMPARE(t.at(), 1);
        QCOMPARE(t.panel(), 2);
        QCOMPARE(t.formula(), QStringLiteral("Melee1+Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("4"));
        t.key('1');
        QCOMPARE(t.at(), 2);
        QCOMPARE(t.panel(), 3);
        QCOMPARE(t.formula(), QStringLiteral("Brawl4+Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("7"));
        // A third attack is the last, so the key wraps from index 2 back to 0.
        t.key('1');
        QCOMPARE(t.at(), 0);
        QCOMPARE(t.panel(), 1);
        QCOMPARE(t.w->combat.Frame5->geometry(), QRect(298, 0, 293, 303));
    }

    void keysTwoAndFour()
    {
        Roller t;
        t.key('2');
        QCOMPARE(t.r().cmbAct->currentText(), QStringLiteral("2  Dodge"));
        // From Dodge at index 3 the key skips the damage roll at 4 and lands on the first soak
        // entry; further presses swap between 5 and 6.
        t.key('4');
        QCOMPARE(t.at(), 5);
        t.key('4');
        QCOMPARE(t.at(), 6);
        t.key('4');
        QCOMPARE(t.at(), 5);
        // "3" is the list's own: it goes to the first entry beginning with it.
        t.key('3');
        QCOMPARE(t.r().cmbAct->currentText(), QStringLiteral("3  Damage Roll"));
        QCOMPARE(t.panel(), 4);
    }

    void enterInTheBoxesGoesToTheActionList()
    {
        Roller t;
        t.r().Dice->setFocus();
        QTest::keyClick(t.r().Dice, Qt::Key_Return);
        // focusWidget() tells which child holds the focus within the window, so the check works
        // even when the window is not the active one.
        QCOMPARE(t.w->focusWidget(), t.r().cmbAct);
        t.r().Diff->setFocus();
        QTest::keyClick(t.r().Diff, Qt::Key_Return);
        QCOMPARE(t.w->focusWidget(), t.r().cmbAct);
    }

    void plainActionHidesThePanels()
    {
        Roller t;
        t.choose("1  Attack:   Firearms");
        // Text is put in by hand so that its clearing by the next plain action can be seen.
        t.w->combat.Damge[FirearmPanelSlot]->setText(" Weapon Damage 5");
        t.choose("Sneak");
        QCOMPARE(t.panel(), 0);
        QCOMPARE(t.w->combat.Damge[FirearmPanelSlot]->text(), QString());
        t.choose("3  Damage Roll");
        QCOMPARE(t.panel(), 4);
        QCOMPARE(t.formula(), QString());
        QCOMPARE(t.pool(), QStringLiteral("0"));
    }

    void meleeBuildsWithoutAWeapon()
    {
        Roller t;
        t.choose("1  Attack:  Melee");
        QCOMPARE(t.formula(), QStringLiteral("Melee1+Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("4"));
        QCOMPARE(t.w->M.KeepFocus, qint16(0));
    }

    void willpowerPower()
    {
        Roller t;
        t.setThaumRow(3, "Blood Rage", "1", "", "12", "WP");
        t.addPower("Thaum Path-Path of Blood 3: Blood Rage", 3);
        t.w->M.WPLeft = 2;
        // An attack comes first so that there is something to undo: it opens the firearm panel and
        // builds on Dexterity. The power must then drop the Dexterity and willpower ticks yet
        // leave the panel open.
        t.choose("1  Attack:   Firearms");
        t.r().chkWP->setChecked(true);
        t.choose("Thaum Path-Path of Blood 3: Blood Rage");
        // The pool is the willpower left, 2, not a sum of traits. The blood cost shows in the
        // formula, while the blank willpower cost adds nothing.
        QCOMPARE(t.pool(), QStringLiteral("2"));
        QCOMPARE(t.formula(), QStringLiteral("Willpower Roll(2), Spend 1 BP"));
        QCOMPARE(t.diff(), QStringLiteral("12")); // not bounded
        QCOMPARE(t.panel(), 1);                   // the panels stay as they were
        QVERIFY(!t.r().chkWP->isChecked());
        QVERIFY(!t.w->sheet.Chk1[Dexterity]->isChecked());
    }

    void traitPowerWithCosts()
    {
        Roller t;
        t.rate(Wits, "2");
        t.rate(Survival, "1");
        // The blood cost is padded with spaces on purpose; the formula must show it as "1 BP" all
        // the same.
        t.setThaumRow(4, "Taste", " 1 ", "1", "6", "Wits+Survival");
        t.addPower("Thaum Path-Path of Blood 4: Taste", 4);
        t.choose("Thaum Path-Path of Blood 4: Taste");
        QCOMPARE(t.formula(), QStringLiteral("Wits2+Survival1, Spend 1 BP, 1 WP"));
        QCOMPARE(t.pool(), QStringLiteral("3"));
        QCOMPARE(t.diff(), QStringLiteral("6"));
        // Taking a trait out keeps the costs whole.
        t.w->sheet.Chk1[Survival]->click();
        QCOMPARE(t.formula(), QStringLiteral("Wits2, Spend 1 BP, 1 WP"));
        QCOMPARE(t.pool(), QStringLiteral("2"));
    }

    // A power's keys pick trait boxes only: a discipline named like a key stays out.
    void powerPicksNoDiscipline()
    {
        Roller t;
        t.rate(Wits, "2");
        t.rate(Survival, "1");
        // The discipline's name begins with the key "Wits" and is rated 4. Were it picked too, the
        // pool would be 2+1+4=7 instead of 3.
        t.w->sheet.TxtS[0]->setText("Wits Sharpened");
        t.w->sheet.TxtS1[0]->setText("4");
        t.setThaumRow(4, "Taste", "", "", "6", "Wits+Survival");
        t.addPower("Thaum Path-Path of Blood 4: Taste", 4);
        t.choose("Thaum Path-Path of Blood 4: Taste");
        QCOMPARE(t.formula(), QStringLiteral("Wits2+Survival1"));
        QCOMPARE(t.pool(), QStringLiteral("3"));
        QVERIFY(!t.r().disciplinePicked(0));
    }

    // The power's own row is rolled, whatever earlier row's name occurs in its entry.
    void powerTakesItsOwnRow()
    {
        Roller t;
        t.rate(Wits, "2");
        t.rate(Dexterity, "3");
        // An empty name occurs in every text, and "Blood" in row 1 occurs in the Blood Bolt entry
        // too. A search by name from the top would stop at row 0 and give difficulty 9; the
        // entry's own row 2 gives 7.
        t.setThaumRow(0, "", "", "", "9", "WP");
        t.setThaumRow(1, "Blood", "", "", "8", "Dexterity+Dexterity");
        t.setThaumRow(2, "Blood Bolt", "", "", "7", "Wits+Dexterity");
        t.addPower("Thaum Path-Path of Blood 2: Blood Bolt", 2);
        t.addPower("Thaum Path-Path of Blood 1: Blood", 1);
        t.choose("Thaum Path-Path of Blood 2: Blood Bolt");
        QCOMPARE(t.diff(), QStringLiteral("7"));
        QCOMPARE(t.formula(), QStringLiteral("Wits2+Dexterity3"));
        QCOMPARE(t.pool(), QStringLiteral("5"));
        // A trait that the formula names twice is pooled once.
        t.choose("Thaum Path-Path of Blood 1: Blood");
        QCOMPARE(t.formula(), QStringLiteral("Dexterity3"));
        // Counting Dexterity twice would give 6.
        QCOMPARE(t.pool(), QStringLiteral("3"));
        QCOMPARE(t.diff(), QStringLiteral("8"));
    }

    void powerWithoutARowOnlyResets()
    {
        Roller t;
        t.choose("Sneak");
        // A typed pool of 9 marks the box: it must still be there after both powers, which shows
        // that neither of them wrote a pool.
        t.r().Dice->setEditText("9");
        t.addPower("Necromancy Path of Bone 1: Tremens", 99); // no such row
        t.choose("Necromancy Path of Bone 1: Tremens");
        QCOMPARE(t.formula(), QString());
        QCOMPARE(t.pool(), QStringLiteral("9"));
        QCOMPARE(t.r().cmbAct->currentText(), QStringLiteral("Necromancy Path of Bone 1: Tremens"));
        // An empty table: the power's row holds no roll, so only the difficulty is set.
        t.addPower("Necromancy Path of Bone 2: Shroud", 2);
        t.choose("Necromancy Path of Bone 2: Shroud");
        // The row's blank difficulty is copied as it stands, so the box ends up empty instead of
        // keeping its former value.
        QCOMPARE(t.diff(), QString());
        QCOMPARE(t.pool(), QStringLiteral("9"));
    }
};

QTEST_MAIN(tst_ActionChoice)
#include "tst_actionchoice.moc"
