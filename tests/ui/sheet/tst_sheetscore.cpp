// The score on the window: leaving a box rescores the sheet into the module variables and the
// benchmark window, refills the blood-spend list and rewrites the "left" labels; the benchmark
// window's texts and how it is shown and closed.
#include <QTest>

#include "ui/sheet/SheetWindow.h"
#include "ui/sheet/frmBench.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

namespace {

// Attributes 15, abilities 20 (custom ones included), disciplines 3, backgrounds 5, virtues 7,
// humanity 7, willpower 5: a total of 167.
void fillSmallSheet(SheetPart &s)
{
    // The blanks around the name must not reach the summary, which is expected to open with
    // "Mara's".
    s.TxtC[CharacterNameField]->setText(QStringLiteral(" Mara "));
    s.TxtC[RealAgeField]->setText(QStringLiteral("100"));
    const char *attributes[9] = { "2", "3", "2", "1", "2", "1", "2", "1", "1" };
    // The first nine rating boxes are the attributes: 2+3+2+1+2+1+2+1+1 = 15 dots, worth 15 x 5 =
    // 75 points.
    for (int i = 0; i < 9; ++i)
        s.Txt[i]->setText(QString::fromLatin1(attributes[i]));
    // Ten ability boxes at 2 make 20 dots, or 40 points. Changing any value in this function also
    // changes kSummary and the totals the tests expect.
    for (int i : { 9, 10, 11, 12, 19, 20, 29, 30, 31, 44 })
        s.Txt[i]->setText(QStringLiteral("2"));
    s.TxtS1[0]->setText(QStringLiteral("2"));
    // Text after the number is ignored: "1 dot" counts as 1, so the disciplines come to 2 + 1 = 3
    // dots and 21 points.
    s.TxtS1[12]->setText(QStringLiteral("1 dot"));
    s.TxtB[0]->setText(QStringLiteral("3"));
    s.TxtB[15]->setText(QStringLiteral("2"));
    s.Txtm[1]->setText(QStringLiteral("9")); // a name, not a rating
    s.TxtV[VirtueOneBox]->setText(QStringLiteral("3"));
    s.TxtV[VirtueTwoBox]->setText(QStringLiteral("2"));
    s.TxtV[CourageBox]->setText(QStringLiteral("2"));
    s.TxtV[HumanityBox]->setText(QStringLiteral("7"));
    s.TxtV[WillpowerBox]->setText(QStringLiteral("5"));
}

// The sum is 75 + 40 + 21 + 5 + 14 + 7 + 5 = 167, and 167 / 320 = 0.521..., printed with two
// decimals and no leading zero. The comparison is exact, so the blank that opens each line after
// the first and the CR LF line ends count too.
const char kSummary[] = "Mara's Age: 100\r\n"
                        " Ancilla's age: 100\r\n"
                        " Dots Added\r\n"
                        " Attributes: 75 (15 x 5)\r\n"
                        " Abilities: 40 (20 x 2)\r\n"
                        " Disciplines: 21 (3 x 7)\r\n"
                        " Backgrounds: 5 (5 x 1)\r\n"
                        " Virtues: 14 (7 x 2)\r\n"
                        " Humanity: 7 (7 x 1)\r\n"
                        " Willpower: 5 (5 x 1)\r\n"
                        " TOTAL: 167\r\n"
                        "\r\n"
                        " Benchmark: 320\r\n"
                        " Score: .52";

// The colour is kept in a dynamic property as a number with red in the lowest byte: 0xFF is red,
// 0xFF00 green, 0xFFFF yellow. A widget without the property gives 0.
qint32 backColorOf(const QWidget *w)
{
    return w->property("vbBackColor").toInt();
}

} // namespace

// Each test builds its own SheetWindow, so no score carries over from one to the next. The tests
// that depend on keyboard focus first check that the window is active; the others call
// ScoreSheet() directly.
class tst_SheetScore : public QObject
{
    Q_OBJECT
private slots:
    void leavingARatingScoresTheSheet()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        fillSmallSheet(s);
        // The box must hold the focus before it can be left. ScoreSheet() is not called here, so
        // the values below come from the move to the next box.
        t.focus(s.Txt[trait::Manipulation], 1);
        t.focus(s.Txt[trait::Appearance]); // Txt(4) is left
        const Module1 &M = t.w.M;
        QCOMPARE(M.CharAge, qint16(100));
        QCOMPARE(M.AttrDots, qint16(15));
        QCOMPARE(M.AbilityDots, qint16(20));
        QCOMPARE(M.DiscDots, qint16(3));
        QCOMPARE(M.BackgroundDots, qint16(5));
        QCOMPARE(M.VirtueDots, qint16(7));
        QCOMPARE(M.HumanityDots, qint16(7));
        QCOMPARE(M.WillpowerDots, qint16(5));
        QCOMPARE(M.TotalPoints, qint16(167));
        QCOMPARE(M.BenchPoints, 320.0f);
        frmBench &bench = t.f.program->bench();
        // The sheet was scored before this call, so the result has to show in the controls even
        // though the score came first.
        bench.build();
        QCOMPARE(crLfText(bench.Text4), QString::fromLatin1(kSummary));
        QCOMPARE(bench.Twink->text(), QStringLiteral(" Ancilla"));
        // 167 of 320 is about 0.52, below the 0.8 edge, hence the lowest band's pink.
        QCOMPARE(backColorOf(bench.picTw), qint32(0xFFC0FF));
    }

    // Against the Child benchmark, 220: the edges 0.8, 1.0 and 1.2 of the bands.
    void theBandFollowsTheScore_data()
    {
        // Each total is attribute x 5 + ability x 2 + background x 1, which lets a row land
        // exactly on an edge or one point past it. An empty box adds nothing.
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("ability");
        QTest::addColumn<QString>("background");
        QTest::addColumn<int>("total");
        QTest::addColumn<qint32>("color");
        // 35 x 5 + 1 = 176 is exactly 0.8 x 220, and the edge still belongs to the lower band; one
        // point more turns green.
        QTest::newRow("176: pink") << "35"
                                   << ""
                                   << "1" << 176 << qint32(0xFFC0FF);
        QTest::newRow("177: green") << "35"
                                    << "1"
                                    << "" << 177 << qint32(0xFF00);
        QTest::newRow("220: green") << "44"
                                    << ""
                                    << "" << 220 << qint32(0xFF00);
        QTest::newRow("221: yellow") << "44"
                                     << ""
                                     << "1" << 221 << qint32(0xFFFF);
        // 52 x 5 + 2 x 2 = 264 is exactly 1.2 x 220 and still yellow; 53 x 5 = 265 is the first
        // red total.
        QTest::newRow("264: yellow") << "52"
                                     << "2"
                                     << "" << 264 << qint32(0xFFFF);
        QTest::newRow("265: red") << "53"
                                  << ""
                                  << "" << 265 << qint32(0xFF);
    }
    void theBandFollowsTheScore()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, ability);
        QFETCH(QString, background);
        QFETCH(int, total);
        QFETCH(qint32, color);
        SheetWindow t;
        SheetPart &s = t.s;
        // 15 is the Child level's age cap and still counts as Child, so the cap is inclusive. At
        // 14 the benchmark would not be updated at all.
        s.TxtC[RealAgeField]->setText(QStringLiteral("15"));
        s.Txt[trait::Strength]->setText(attribute);
        s.Txt[trait::Alertness]->setText(ability);
        s.TxtB[0]->setText(background);
        s.ScoreSheet();
        QCOMPARE(t.w.M.TotalPoints, qint16(total));
        t.f.program->bench().build();
        QCOMPARE(backColorOf(t.f.program->bench().picTw), color);
        QCOMPARE(t.f.program->bench().Twink->text(), QStringLiteral(" Child"));
    }

    void aYoungCharacterKeepsThePreviousResult()
    {
        SheetWindow t;
        SheetPart &s = t.s;
        fillSmallSheet(s);
        s.ScoreSheet();
        // One year below the youngest level that gets a benchmark.
        s.TxtC[RealAgeField]->setText(QStringLiteral("14"));
        s.Txt[trait::Strength]->setText(QStringLiteral("5"));
        s.ScoreSheet();
        QCOMPARE(t.w.M.CharAge, qint16(14));
        // Strength goes from 2 to 5, so 3 more dots x 5 points lift 167 to 182. Age and total
        // follow the sheet even when the benchmark does not.
        QCOMPARE(t.w.M.TotalPoints, qint16(182));
        frmBench &bench = t.f.program->bench();
        bench.build();
        // The window still reports 167 points at age 100: text, level and BenchPoints stay
        // together as the last complete result.
        QCOMPARE(crLfText(bench.Text4), QString::fromLatin1(kSummary));
        QCOMPARE(bench.Twink->text(), QStringLiteral(" Ancilla"));
        QCOMPARE(t.w.M.BenchPoints, 320.0f);
    }

    void hugeRatingsDoNotBreakTheScore()
    {
        SheetWindow t;
        SheetPart &s = t.s;
        for (QLineEdit *box : s.Txt)
            box->setText(QStringLiteral("30000"));
        s.TxtC[RealAgeField]->setText(QStringLiteral("99999"));
        s.ScoreSheet();
        // The module variables are 16 bits wide, so larger results must stop at 32767 instead of
        // wrapping to a negative number. The nine attributes alone would give 9 x 30000 x 5 =
        // 1350000.
        QCOMPARE(t.w.M.CharAge, qint16(32767));
        QCOMPARE(t.w.M.TotalPoints, qint16(32767));
        // Older than the last cap: the oldest level.
        t.f.program->bench().build();
        QCOMPARE(t.f.program->bench().Twink->text(), QStringLiteral(" Antediluvian II"));
    }

    void theBloodSpendListAndTheLabels_data()
    {
        QTest::addColumn<int>("generation"); // Combo2 entry
        QTest::addColumn<QStringList>("entries");
        // Entries are padded to two characters, so " 1" lines up with "10". The entry's index is
        // three below the generation: 1 for the 4th, 10 for the 13th.
        QTest::newRow("4th: 10 per turn")
            << 1 << QStringList { " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10" };
        QTest::newRow("13th: 1 per turn") << 10 << QStringList { " 1" };
        QTest::newRow("none") << -1 << QStringList {};
    }
    void theBloodSpendListAndTheLabels()
    {
        QFETCH(int, generation);
        QFETCH(QStringList, entries);
        SheetWindow t;
        SheetPart &s = t.s;
        QComboBox *cmbBP = t.w.roller.cmbBP;
        // This entry must be gone afterwards, which shows that the list is emptied before it is
        // filled, also when no generation is chosen.
        cmbBP->addItem(QStringLiteral("stale"));
        s.Combo2->setCurrentIndex(generation);
        // Scoring only displays these two counters; the labels must show them unchanged.
        t.w.M.WPLeft = 3;
        t.w.M.BPLeft = 12;
        s.ScoreSheet();
        QStringList got;
        for (int i = 0; i < cmbBP->count(); ++i)
            got << cmbBP->itemText(i);
        QCOMPARE(got, entries);
        // Refilling chooses no spend.
        QCOMPARE(cmbBP->currentIndex(), -1);
        QCOMPARE(s.Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 3"));
        QCOMPARE(s.Label4[BloodLeftLabel]->text(), QStringLiteral("BP Left: 12"));
    }

    void theWindowAtStartUp()
    {
        SheetWindow t;
        frmBench &bench = t.f.program->bench();
        bench.build();
        QVERIFY(!bench.isVisible());
        QCOMPARE(bench.windowTitle(), QStringLiteral("Sorvane's Benchmarks"));
        QCOMPARE(bench.Twink->text(), QStringLiteral("None"));
        QCOMPARE(backColorOf(bench.picTw), qint32(0));
        QCOMPARE(bench.picTw->toolTip(), QStringLiteral("Click for Details, DoubleClick to Close"));
        QCOMPARE(bench.Twink->toolTip(), QStringLiteral("Click to Roll it..."));
        QCOMPARE(bench.cmdClose->text(), QStringLiteral("Close"));
        const QString listing = crLfText(bench.Text5);
        QVERIFY(listing.startsWith(QStringLiteral(" Level\t\tAge Cap\tBenchmark\r\n Child\t\t15\t220\r\n")));
        QVERIFY(listing.contains(QStringLiteral("\r\n Neonate II\t50\t275\r\n")));
        QVERIFY(listing.endsWith(QStringLiteral("\r\n Antediluvian II\t9550\t1035\r\n")));
        // The listing ends with a line break, so 24 breaks mean 24 lines, the heading among them.
        QCOMPARE(listing.count(QStringLiteral("\r\n")), 24);
    }

    void showingFocusingAndClosingTheWindow()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        fillSmallSheet(s);
        s.ScoreSheet();
        frmBench &bench = t.f.program->bench();
        bench.build();
        QVERIFY(s.mnuBench);
        QCOMPARE(s.mnuBench->text(), QStringLiteral("&Benchmark"));
        QVERIFY(t.w.mnuOptions->actions().contains(s.mnuBench));

        int shown = 0;
        QWidget *focusAfterText = nullptr, *focusAfterSquare = nullptr;
        QString summary;
        // Runs inside the event loop of the modal window, while trigger() below is still waiting.
        // The focus results and the summary are stored in outer variables and compared once the
        // window has closed.
        auto whileShown = [&] {
            ++shown;
            QVERIFY(bench.isVisible());
            QVERIFY(bench.isModal());
            QCOMPARE(bench.parentWidget(), &t.w);
            summary = crLfText(bench.Text4);
            bench.activateWindow();
            QApplication::setActiveWindow(&bench);
            // Neither the text nor the coloured square keeps the focus: it passes on to "Close",
            // and the focus widget is read after each attempt to show that.
            bench.Text4->setFocus(Qt::MouseFocusReason);
            focusAfterText = bench.focusWidget();
            bench.picTw->setFocus(Qt::MouseFocusReason);
            focusAfterSquare = bench.focusWidget();
            // Closing ends the modal loop; without it trigger() would not return.
            bench.cmdClose->click();
        };
        // Queued before trigger(), because trigger() blocks until the window closes and nothing
        // after it could run in time.
        QTimer::singleShot(0, &bench, whileShown);
        s.mnuBench->trigger();
        // Proves that the queued checks really ran.
        QCOMPARE(shown, 1);
        QCOMPARE(focusAfterText, bench.cmdClose);
        QCOMPARE(focusAfterSquare, bench.cmdClose);
        QCOMPARE(summary, QString::fromLatin1(kSummary));
        QVERIFY(!bench.isVisible());
        // Closing only hides the window; it stays loaded, which is why the same reference can be
        // used again below.
        QVERIFY(t.f.program->isLoaded(&bench));
        QCOMPARE(t.w.focusWidget(), t.w.roller.cmbAct);

        // Shown again, it keeps its texts.
        summary.clear();
        // The summary was cleared first, so an equal text afterwards must have been read anew from
        // the window.
        QTimer::singleShot(0, &bench, whileShown);
        s.mnuBench->trigger();
        QCOMPARE(shown, 2);
        QCOMPARE(summary, QString::fromLatin1(kSummary));

        // Escape closes it as "Close" does.
        t.w.roller.Dice->setFocus();
        QTimer::singleShot(0, &bench, [&] { QTest::keyClick(&bench, Qt::Key_Escape); });
        s.mnuBench->trigger();
        QVERIFY(!bench.isVisible());
        // The focus was on the Dice box before the window opened, so finding it on the action list
        // shows that closing moves it there and does not just restore it.
        QCOMPARE(t.w.focusWidget(), t.w.roller.cmbAct);
    }
};

// Supplies a main() that creates the QApplication before any widget is built. The moc include has
// to follow the class, since a Q_OBJECT class defined in a .cpp file needs its generated code
// there.
QTEST_MAIN(tst_SheetScore)
#include "tst_sheetscore.moc"
