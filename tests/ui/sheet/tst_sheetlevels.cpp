// The clan, generation and level fields on the main window: what choosing, typing and leaving
// them writes into the sheet, and how the blood and willpower tracks are laid out.
#include <QTest>

#include "ui/platform/Twips.h"
#include "ui/sheet/SheetWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vantry;
using namespace vantry::test;

namespace {

// Positions and sizes are in twips, converted by twipsRect as the parked check converts its own.
// The height is the same 210 for blood and willpower boxes, so the callers vary only the left
// edge, row and width.
QRect boxAt(double left, double top, double width)
{
    return twipsRect(left, top, width, 210);
}

// A box the layout moved outside the window: visible there, out of sight.
bool parked(const QCheckBox *box)
{
    // isHidden() reports only a box's own hidden flag, not whether its page or window can be seen.
    // A parked box must still count as shown, which sets it apart from the colour boxes, which
    // stay hidden.
    return box->geometry().topLeft() == QPoint(twips(-500), twips(-500)) && !box->isHidden();
}

} // namespace

// Each test builds its own SheetWindow, so no choice or flag carries over between tests or data
// rows. Tests that type or move the focus first require t.active, because keyboard focus needs an
// active window; the others change the controls directly.
class tst_SheetLevels : public QObject
{
    Q_OBJECT
private slots:
    void choosingTheThirteenthGeneration()
    {
        SheetWindow t;
        SheetPart &s = t.s;
        // The list starts at the 3rd generation, so the index is the generation minus 3: index 10
        // is the 13th. No focus is needed, since the change of index alone fills the fields
        // checked below.
        s.Combo2->setCurrentIndex(10);
        QCOMPARE(s.Combo2->currentText(), QStringLiteral("13th"));
        QCOMPARE(s.TxtC[GenerationField]->text(), QStringLiteral("13"));
        QCOMPARE(s.TxtV[BloodPoolBox]->text(), QStringLiteral("10"));
        QCOMPARE(s.TxtV[PerTurnBox]->text(), QStringLiteral("1"));
        QCOMPARE(s.lblMax->text(), QStringLiteral("Can use 1 per turn"));
        // Boxes 0..9 in the first row, 10..70 parked, the rest left hidden.
        QCOMPARE(s.Check4[0]->geometry(), boxAt(1095, 1575, 130));
        // Box 0 sits exactly at 1095, while later boxes are 5 twips further right than their
        // multiple of the width. Box 9 is therefore at 1095 + 1170 + 5 = 2270.
        QCOMPARE(s.Check4[9]->geometry(), boxAt(1095 + 9 * 130 + 5, 1575, 130));
        for (int i = 0; i < 10; ++i)
            QVERIFY2(!s.Check4[i]->isHidden(), qPrintable(QString::number(i)));
        QVERIFY(parked(s.Check4[10]));
        QVERIFY(parked(s.Check4[70]));
        QVERIFY(s.Check4[kBloodColourBox]->isHidden());
    }

    void enteringTheGenerationListChoosesTheThird()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        QCOMPARE(s.Combo2->currentIndex(), -1);
        // Nothing is selected beforehand, so merely giving the list the focus selects entry 0 and
        // runs the same updates as a choice would.
        t.focus(s.Combo2, 0);
        QCOMPARE(s.Combo2->currentText(), QStringLiteral("3rd"));
        QCOMPARE(s.TxtV[BloodPoolBox]->text(), QStringLiteral("70"));
        QCOMPARE(s.TxtV[PerTurnBox]->text(), QStringLiteral("15"));
        QCOMPARE(s.Check4[24]->geometry(), boxAt(1095 + 24 * 130 + 5, 1575, 130));
        // The first row holds 25 boxes, so box 25 starts the second row, 215 twips lower at 1790.
        // It keeps the 5 twip offset, which box 0 alone lacks.
        QCOMPARE(s.Check4[25]->geometry(), boxAt(1095 + 5, 1575 + 215, 130));
        // The second row does not wrap again: box 69 is the 45th in it, 69 - 25 = 44 widths along,
        // at 1095 + 5720 + 5 = 6820.
        QCOMPARE(s.Check4[69]->geometry(), boxAt(1095 + 44 * 130 + 5, 1575 + 215, 130));
        QVERIFY(parked(s.Check4[70]));
        // Every shown box stacks with the track, under the controls made after it (the combat
        // panels, which may cover the second row).
        const QObjectList &stack = t.w.client->children();
        const qsizetype panel = stack.indexOf(t.w.combat.Frame5);
        QVERIFY(panel > 0);
        // The sample takes the first box after box 0, both sides of the row break and the last box
        // of a pool of 70.
        for (int i : { 1, 24, 25, 69 }) {
            const qsizetype box = stack.indexOf(s.Check4[size_t(i)]);
            QVERIFY2(box > stack.indexOf(s.Check4[0]) && box < panel, qPrintable(QString::number(i)));
        }
        // Typed text changes nothing until an entry is chosen; Enter moves on to the willpower.
        SheetWindow::type(QStringLiteral("9"));
        QCOMPARE(s.TxtC[GenerationField]->text(), QStringLiteral("3"));
        SheetWindow::type(Qt::Key_Return);
        QCOMPARE(SheetWindow::focused(), s.Combo1[WillpowerLevel]);
        QCOMPARE(s.Combo2->currentIndex(), 0);
    }

    // The pool the box holds lays out the track when no generation rewrites it.
    void bloodTrackForATypedPool_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("box");
        QTest::addColumn<QRect>("place"); // null: parked
        QTest::newRow("15: last box") << "15" << 14 << boxAt(1095 + 14 * 130 + 5, 1575, 130);
        QTest::newRow("15: next parked") << "15" << 15 << QRect();
        // Thirty boxes are numbered 0 to 29. Box 29 is 29 - 25 = 4 widths into the second row, at
        // left 1095 + 520 + 5 = 1620.
        QTest::newRow("30: second row") << "30" << 29 << boxAt(1095 + 4 * 130 + 5, 1790, 130);
        QTest::newRow("70: last") << "70" << 69 << boxAt(1095 + 44 * 130 + 5, 1790, 130);
        // An empty pool still leaves box 0 in its place, so box 1 is the first one parked.
        QTest::newRow("empty: box 0 only") << "" << 1 << QRect();
    }
    void bloodTrackForATypedPool()
    {
        QFETCH(QString, pool);
        QFETCH(int, box);
        QFETCH(QRect, place);
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        t.focus(s.TxtV[BloodPoolBox], 0);
        // The text is set while the box has the focus, so that moving on to another field counts
        // as leaving it. The generation list is never entered here, and the typed pool must
        // survive the rescoring.
        s.TxtV[BloodPoolBox]->setText(pool);
        t.focus(s.TxtC[NatureField]); // leaving the pool box rescores
        QCOMPARE(s.TxtV[BloodPoolBox]->text(), pool);
        QCOMPARE(s.Check4[0]->geometry(), boxAt(1095, 1575, 130));
        // A default QRect has no width or height, so it cannot be confused with a real place in
        // the track.
        if (place.isNull()) {
            QVERIFY(parked(s.Check4[box]));
        } else {
            QCOMPARE(s.Check4[box]->geometry(), place);
            QVERIFY(!s.Check4[box]->isHidden());
        }
    }

    void thePoolFollowsTheGenerationAtTheNextRescoring()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        s.Combo2->setCurrentIndex(10);
        t.focus(s.TxtV[BloodPoolBox], 0);
        // With the 13th generation chosen, the typed 25 lasts only until the box is left. The
        // rescoring then puts back that generation's 10.
        s.TxtV[BloodPoolBox]->setText(QStringLiteral("25"));
        t.focus(s.TxtC[NatureField]);
        QCOMPARE(s.TxtV[BloodPoolBox]->text(), QStringLiteral("10"));
        // A generation read from a file that the list does not offer.
        s.TxtC[GenerationField]->setText(QStringLiteral("2"));
        // Combo2 still stands at the 13th, yet the pool becomes 90. ScoreSheet therefore takes the
        // generation from the text field, not from the list's selection.
        s.ScoreSheet();
        QCOMPARE(s.TxtV[BloodPoolBox]->text(), QStringLiteral("90"));
        QCOMPARE(s.TxtV[PerTurnBox]->text(), QStringLiteral("25"));
        QCOMPARE(s.lblMax->text(), QStringLiteral("Can use 25 per turn"));
        QVERIFY(!s.Check4[70]->isHidden());
        QVERIFY(s.Check4[kBloodColourBox]->isHidden());
    }

    void choosingAndLeavingTheWillpower()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        t.focus(s.Combo1[WillpowerLevel], 0);
        // The willpower list has no entry for zero, so index 6 stands for rating 7.
        s.Combo1[WillpowerLevel]->setCurrentIndex(6); // as a click in its list does
        QCOMPARE(s.TxtV[WillpowerBox]->text(), QStringLiteral("7"));
        QCOMPARE(s.Label5->text(), QStringLiteral("7 - Determined"));
        for (int i = 0; i < 7; ++i) {
            // Willpower boxes are 150 wide and keep to the blood track's offset rule: box 0 at
            // 1095, box 6 at 1095 + 900 + 5 = 2000.
            QCOMPARE(s.ChkWPP[i]->geometry(), boxAt(1095 + i * 150 + (i ? 5 : 0), 1365, 150));
            QVERIFY(!s.ChkWPP[i]->isHidden());
        }
        QVERIFY(parked(s.ChkWPP[7]));
        QVERIFY(parked(s.ChkWPP[9]));
        QVERIFY(s.ChkWPP[kWillpowerColourBox]->isHidden());
        // Typed characters do nothing here.
        SheetWindow::type(QStringLiteral("3"));
        QCOMPARE(s.Combo1[WillpowerLevel]->currentIndex(), 6);
        QCOMPARE(s.TxtV[WillpowerBox]->text(), QStringLiteral("7"));
        // Choosing a rating updates the box, label and track at once, but the willpower left stays
        // 0 until the list loses the focus. Leaving it then counts all 7.
        QCOMPARE(t.w.M.WPLeft, qint16(0));
        t.focus(s.TxtC[NatureField]);
        QCOMPARE(t.w.M.WPLeft, qint16(7));
        QCOMPARE(s.Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 7"));
        QCOMPARE(s.Label4[BloodLeftLabel]->text(), QStringLiteral("BP Left: 0"));
    }

    // Most names in these rows begin with a blank, and the expected selection includes it: typing
    // "tz" selects " Tz". Matching ignores case, and a different clan can also change the first
    // two virtue captions.
    void clanTypeAhead_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clan");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("tz") << "tz"
                            << " Tzimisce"
                            << " Tz"
                            << "Conviction"
                            << "Instincts";
        QTest::newRow("Tz") << "Tz"
                            << " Tzimisce"
                            << " Tz"
                            << "Conviction"
                            << "Instincts";
        QTest::newRow("as") << "as"
                            << " Assamite"
                            << " As"
                            << "Conscience"
                            << "Self Control";
        QTest::newRow("As, a capital A") << "As"
                                         << " Assamite"
                                         << " As"
                                         << "Conscience"
                                         << "Self Control";
        QTest::newRow("br") << "br"
                            << " Brujah"
                            << " Br"
                            << "Conscience"
                            << "Self Control";
        // The final blank rules out " Brujah", which ends there. The match moves to an entry
        // without a leading blank, so the selection has none either.
        QTest::newRow("a blank reaches Antitribu") << "brujah "
                                                   << "Brujah Antitribu"
                                                   << "Brujah "
                                                   << "Conviction"
                                                   << "Instincts";
        // Letters that match no clan fall back to the blank entry, which goes with the default
        // captions.
        QTest::newRow("no match") << "qx"
                                  << " "
                                  << " "
                                  << "Conscience"
                                  << "Self Control";
        // The 9 is dropped rather than added to the search, so the match made by "l" stays and
        // only " L" is selected.
        QTest::newRow("digits are not taken") << "l9"
                                              << " Lasombra"
                                              << " L"
                                              << "Conviction"
                                              << "Instincts";
    }
    void clanTypeAhead()
    {
        QFETCH(QString, keys);
        QFETCH(QString, clan);
        QFETCH(QString, selected);
        QFETCH(QString, first);
        QFETCH(QString, second);
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        t.focus(s.cmbClan, 0);
        SheetWindow::type(keys);
        QCOMPARE(s.cmbClan->currentText(), clan);
        QCOMPARE(s.cmbClan->lineEdit()->selectedText(), selected);
        QCOMPARE(s.Label1[VirtueOneCaption]->text(), first);
        QCOMPARE(s.Label1[VirtueTwoCaption]->text(), second);
        QCOMPARE(s.Label1[CourageCaption]->text(), QStringLiteral("Courage"));
        // Leaving the list copies the clan, trimmed, and forgets the letters typed.
        t.focus(s.TxtC[NatureField]);
        // The trimming removes the leading blank, so " Tzimisce" is stored as "Tzimisce" and the
        // blank entry as an empty text.
        QCOMPARE(s.TxtC[ClanField]->text(), clan.trimmed());
        QVERIFY(t.w.TypeAhead.isEmpty());
    }

    void backspaceAndEnterInTheClanList()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        t.focus(s.cmbClan, 0);
        SheetWindow::type(QStringLiteral("tr"));
        QCOMPARE(s.cmbClan->currentText(), QStringLiteral(" Tremere"));
        // Backspace shortens the remembered letters and searches again, rather than editing the
        // visible text. With "tr" cut to "t" the match goes back to " Toreador", and with no
        // letters left the blank entry is chosen.
        SheetWindow::type(Qt::Key_Backspace);
        QCOMPARE(t.w.TypeAhead, QStringLiteral("t"));
        QCOMPARE(s.cmbClan->currentText(), QStringLiteral(" Toreador"));
        SheetWindow::type(Qt::Key_Backspace);
        QCOMPARE(s.cmbClan->currentText(), QStringLiteral(" "));
        SheetWindow::type(Qt::Key_Return);
        QCOMPARE(SheetWindow::focused(), s.Combo2);
    }

    void clanTextFromAFile_data()
    {
        QTest::addColumn<QString>("clan");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The ending counts only in capitals: "Caitiff AT" gets Conviction and Instincts, while
        // "Caitiff at" gets the defaults. Pander gets the first pair by its name alone.
        QTest::newRow("capital AT") << "Caitiff AT"
                                    << "Conviction"
                                    << "Instincts";
        QTest::newRow("small at") << "Caitiff at"
                                  << "Conscience"
                                  << "Self Control";
        QTest::newRow("Pander") << "Pander"
                                << "Conviction"
                                << "Instincts";
        QTest::newRow("emptied") << ""
                                 << "Conscience"
                                 << "Self Control";
    }
    void clanTextFromAFile()
    {
        QFETCH(QString, clan);
        QFETCH(QString, first);
        QFETCH(QString, second);
        SheetWindow t;
        SheetPart &s = t.s;
        // Lasombra first switches the captions to Conviction and Instincts, so the default rows
        // must switch them back. It also makes the empty text a real change, since an edit that is
        // already empty would signal nothing.
        s.cmbClan->setEditText(QStringLiteral("Lasombra"));
        s.cmbClan->setEditText(clan);
        QCOMPARE(s.Label1[VirtueOneCaption]->text(), first);
        QCOMPARE(s.Label1[VirtueTwoCaption]->text(), second);
    }

    // Combos 0 to 2 hold ratings from 1, so a digit selects the entry one lower. Combo 3 starts at
    // 0, so digit and index agree, and its rating goes to box 4, not box 3.
    void levelKeys_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("rating");
        QTest::newRow("humanity 7") << 3 << -1 << "7" << 7 << 4 << "7";
        QTest::newRow("humanity 0") << 3 << 5 << "0" << 0 << 4 << "0";
        // A key that matches no entry clears the selection. Humanity writes the index itself,
        // hence "-1", whereas a virtue writes the index plus one, hence "0" in the rows below.
        QTest::newRow("humanity x clears") << 3 << 7 << "x" << -1 << 4 << "-1";
        QTest::newRow("virtue 3") << 0 << -1 << "3" << 2 << 0 << "3";
        QTest::newRow("virtue 5") << 1 << -1 << "5" << 4 << 1 << "5";
        QTest::newRow("virtue 6 clears") << 2 << 1 << "6" << -1 << 2 << "0";
        // Zero is a real entry for humanity but not for a virtue, so here it clears just as 6
        // does.
        QTest::newRow("virtue 0 clears") << 0 << 3 << "0" << -1 << 0 << "0";
    }
    void levelKeys()
    {
        QFETCH(int, combo);
        QFETCH(int, before);
        QFETCH(QString, key);
        QFETCH(int, entry);
        QFETCH(int, box);
        QFETCH(QString, rating);
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        // Setting the earlier choice before the key is typed makes the clearing rows start from a
        // selected entry, so an ignored key would fail them.
        s.Combo1[combo]->setCurrentIndex(before);
        t.focus(s.Combo1[combo], 2);
        SheetWindow::type(key);
        QCOMPARE(s.Combo1[combo]->currentIndex(), entry);
        QCOMPARE(s.TxtV[box]->text(), rating);
        QCOMPARE(SheetWindow::focused(), s.Combo1[combo]);
    }

    void enterInTheLevelCombos_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("target");
        QTest::newRow("0") << 0 << 2 << "Combo1(1)";
        QTest::newRow("1") << 1 << 2 << "Combo1(2)";
        QTest::newRow("2") << 2 << 2 << "Combo1(3)";
        QTest::newRow("3") << 3 << 2 << "TxtC(6)";
        QTest::newRow("4") << 4 << 0 << "TxtC(3)";
    }
    void enterInTheLevelCombos()
    {
        QFETCH(int, combo);
        QFETCH(int, page);
        QFETCH(QString, target);
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        // The rows name their targets as text because the widgets exist only once this test has
        // built its window. A name missing from the table would give a null target.
        const QHash<QString, QWidget *> targets { { "Combo1(1)", s.Combo1[VirtueTwoLevel] },
            { "Combo1(2)", s.Combo1[CourageLevel] }, { "Combo1(3)", s.Combo1[HumanityLevel] },
            { "TxtC(6)", s.TxtC[PathNameField] }, { "TxtC(3)", s.TxtC[NatureField] } };
        t.focus(s.Combo1[combo], page);
        SheetWindow::type(Qt::Key_Return);
        QCOMPARE(SheetWindow::focused(), targets.value(target));
    }

    void aKeyReleasedWritesTheRatingEvenWhileSettingValues()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        t.focus(s.Combo1[VirtueOneLevel], 2);
        // While this flag is set, a change of selection does not write its rating into the box.
        // SetVal depends on that to fill the combos without altering the ratings.
        t.w.SettingValues = 1;
        s.Combo1[VirtueOneLevel]->setCurrentIndex(3);
        QVERIFY(s.TxtV[VirtueOneBox]->text().isEmpty()); // the choice wrote nothing back
        // Shift chooses nothing itself, so the 4 that appears can only come from the key handling,
        // which reads the current index 3 and ignores the flag.
        SheetWindow::type(Qt::Key_Shift);
        QCOMPARE(s.TxtV[VirtueOneBox]->text(), QStringLiteral("4"));
        t.w.SettingValues = 0;
    }

    void levelChoiceDescribesThePermanentWillpower()
    {
        SheetWindow t;
        SheetPart &s = t.s;
        s.TxtV[WillpowerBox]->setText(QStringLiteral("3"));
        // The label takes its number from the permanent willpower box, although the willpower list
        // has no selection and the choice was made in the humanity list.
        s.Combo1[HumanityLevel]->setCurrentIndex(8); // any level choice rewrites Label5
        QCOMPARE(s.TxtV[HumanityBox]->text(), QStringLiteral("8"));
        QCOMPARE(s.Label5->text(), QStringLiteral("3 - Unassertive"));
        s.Combo1[HumanityLevel]->setCurrentIndex(-1);
        QCOMPARE(s.TxtV[HumanityBox]->text(), QStringLiteral("-1"));
    }

    void setValChoosesTheEntries_data()
    {
        QTest::addColumn<QStringList>("ratings"); // TxtV 0..4
        QTest::addColumn<int>("wpLeft");
        QTest::addColumn<QList<int>>("entries"); // Combo1 0..4
        QTest::addColumn<QString>("label5");
        // The last two ratings cross over: box 3, willpower 7, selects entry 6 of combo 4, and box
        // 4, humanity 10, selects entry 10 of combo 3. The label describes the 5 points left, not
        // the permanent 7.
        QTest::newRow("in range") << QStringList { "3", "1", "5", "7", "10" } << 5 << QList<int> { 2, 0, 4, 10, 6 }
                                  << "5 - Certain";
        // Zero selects nothing in the virtue and willpower lists but is entry 0 for humanity. A
        // virtue of 6 or an empty one also selects nothing.
        QTest::newRow("zeros") << QStringList { "0", "6", "", "0", "0" } << 4 << QList<int> { -1, -1, -1, 0, -1 }
                               << "4 - Diffident";
        QTest::newRow("willpower out of range")
            << QStringList { "2.5", "x", "1", "11", "-3" } << 4 << QList<int> { 2, -1, 0, 0, -1 } << "";
    }
    void setValChoosesTheEntries()
    {
        QFETCH(QStringList, ratings);
        QFETCH(int, wpLeft);
        QFETCH(QList<int>, entries);
        QFETCH(QString, label5);
        SheetWindow t;
        SheetPart &s = t.s;
        // This has to come before the ratings are filled in, because the choice writes its own 4
        // into the humanity box.
        s.Combo1[HumanityLevel]->setCurrentIndex(4); // an earlier choice that SetVal replaces
        for (int i = 0; i < 5; ++i)
            s.TxtV[i]->setText(ratings[i]);
        t.w.M.WPLeft = qint16(wpLeft);
        s.SetVal();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s.Combo1[i]->currentIndex(), entries[i]);
        QCOMPARE(s.Label5->text(), label5);
        // The selections wrote nothing back.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s.TxtV[i]->text(), ratings[i]);
        // The flag must be back at 0, or later choices by the user would no longer reach the
        // rating boxes.
        QCOMPARE(t.w.SettingValues, qint16(0));
    }

    void startUpListsAndNoChoice()
    {
        SheetWindow t;
        SheetPart &s = t.s;
        QCOMPARE(s.cmbClan->count(), 28);
        QCOMPARE(s.Combo2->count(), 14);
        // The virtues run from 1 to 5, humanity from 0 to 10 and willpower from 1 to 10, which
        // gives humanity its extra entry.
        const int counts[5] = { 5, 5, 5, 11, 10 };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(s.Combo1[i]->count(), counts[i]);
            QCOMPARE(s.Combo1[i]->currentIndex(), -1);
        }
        QCOMPARE(s.cmbClan->currentIndex(), -1);
        QVERIFY(s.TxtV[WillpowerBox]->text().isEmpty());
        // Clearing the humanity list writes "-1", so an empty box shows that filling the lists at
        // start-up did not run that write.
        QVERIFY(s.TxtV[HumanityBox]->text().isEmpty());
        QCOMPARE(s.Label1[VirtueOneCaption]->text(), QStringLiteral("Conscience"));
    }
};

// The macro supplies main() and runs the private slots, using each _data slot for the rows of the
// test it is named after. The moc output is included below because the Q_OBJECT class is defined
// in this source file, not in a header.
QTEST_MAIN(tst_SheetLevels)
#include "tst_sheetlevels.moc"
