// The Monitor window: its grid laid out at start-up, rolls handed to it, the latest roll and the
// roll log of a row, the stats panel, removing characters, the main window's button and the help.
#include <QTest>

#include "MonitorFixture.h"
#include "core/monitor/MonitorRows.h"
#include "ui/app/frmHelp.h"
#include "ui/monitor/MonitorLauncher.h"
#include "ui/platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

using namespace vantry;
using namespace vantry::test;

namespace {

// Row and col count the fixed header row and column, as the grid's own Row() and Col() do, while
// the model starts after them. With one of each fixed, row 2 here is model row 1. The point is in
// viewport coordinates, so the mouse events must go to the grid's viewport().
QPoint cellCenter(GridView *grid, int row, int col)
{
    return grid->visualRect(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols())).center();
}

// A character's key ties its rolls to a row: a second roll with the same key joins the same row's
// log, a new key takes the blank row. The keys must therefore differ between characters.
const QString kAnnKey = QStringLiteral("20260304200000");
const QString kBobKey = QStringLiteral("20260304200100");
const QString kCyKey = QStringLiteral("20260304200200");

// The help window shows its whole text: no scrolling, the last line inside the box, "OK" below it.
bool wholeTextShown(const frmHelp *h)
{
    const QPlainTextEdit *box = h->Text1;
    // The cursor is put after the last character, and its rectangle is in viewport coordinates.
    // That is why its bottom is compared with the viewport's height and not with the box's
    // geometry.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    return box->verticalScrollBar()->maximum() == 0 && box->cursorRect(end).bottom() < box->viewport()->height()
        && h->cmdOK->geometry().top() >= box->geometry().bottom() && h->rect().contains(h->cmdOK->geometry());
}

} // namespace

// Each test builds its own MonitorFixture, so rows, log files and messages do not carry over and
// the tests do not depend on their order. Rolls go in through drop(). Tests that send mouse events
// first show the window with cmdMon_Click and wait until it is exposed, because cell positions are
// needed. Row 0 is the header and the last row is blank, so n characters give n + 2 rows.
class tst_Monitor : public QObject
{
    Q_OBJECT

private slots:
    void loadedHiddenWithItsGrid()
    {
        MonitorFixture t;
        QVERIFY(t.f.program->isLoaded(t.mon));
        QVERIFY(!t.mon->isVisible());
        QCOMPARE(t.mon->windowTitle(), QStringLiteral("Monitor"));
        QCOMPARE(t.mon->size(), QSize(twips(8172), twips(4404)));
        GridView *g = t.mon->Grd;
        QCOMPARE(g->Cols(), 15);
        // The header and the blank row that the first character will take.
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->FixedRows(), 1);
        QCOMPARE(g->FixedCols(), 1);
        const QStringList headers
            = { "Roll#", "Character", "Age and Level", "ST", "Score", " WP", "  BP", "", "Health" };
        // All 15 columns are checked, although only nine have a heading entry. The size test keeps
        // the list from being read past its end and expects an empty heading for the rest.
        for (int c = 0; c < 15; ++c) {
            QCOMPARE(g->TextMatrix(0, c), c < headers.size() ? headers[c] : QString());
            QCOMPARE(g->ColWidth(c), kMonitorColWidths[size_t(c)]);
            QVERIFY(g->TextMatrix(1, c).isEmpty());
        }
        QCOMPARE(t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Last Roll:"));
        QVERIFY(!t.mon->Frame1->isVisible());
        // isHidden() reads the button's own state. isVisible() would be false for any child while
        // the Monitor itself is not shown.
        QVERIFY(t.mon->cmdPste->isHidden());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(t.mon->cmdD[size_t(i)]->text(), QStringLiteral("Clear"));
    }

    // One roll has to reach four places: the grid's cells, the caption, the text box and the row's
    // log file.
    void aRollHandedOverFillsItsRowAndShowsIt()
    {
        MonitorFixture t;
        t.drop(t.code(1, character(QStringLiteral("Ann"), kAnnKey)));
        GridView *g = t.mon->Grd;
        QCOMPARE(g->Rows(), 3);
        // The second space before the clan comes from the clan text, which carries a leading space
        // of its own.
        QCOMPARE(g->TextMatrix(1, kColCharacter), QStringLiteral("Ann, 12th Gen  Gangrel"));
        QCOMPARE(g->TextMatrix(1, kColAgeLevel), QStringLiteral(" 120 (Ancilla)"));
        // Colours hold red in the low byte: 0x00FF00 is green and 0x0000FF is red. The score is
        // 272 / 320 = 0.85, which falls in the green band, and health index -1 gives " OK", also
        // green.
        QCOMPARE(g->grid().cellBackColorAt(1, kColScoreBand), 0x00FF00);
        QCOMPARE(g->grid().cellBackColorAt(1, kColHealthColor), 0x00FF00);
        QCOMPARE(g->TextMatrix(1, kColHealth), QStringLiteral(" OK"));
        // Painting must be on again once the row is filled, or the grid would stay frozen for the
        // user.
        QVERIFY(g->Redraw());
        // The remembered row is current again, in the character column: its latest roll shows.
        QCOMPARE(g->Row(), 1);
        QCOMPARE(g->Col(), 1);
        QCOMPARE(
            t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Latest roll for Ann, 12th Gen  Gangrel"));
        // The result text already ends in a line break, so the one added here leaves a blank line
        // after the roll.
        const QString latest
            = QStringLiteral("  Roll # 1  -  03/04/2026  20:15:30\r\n") + resultOf(1) + QStringLiteral("\r\n");
        QCOMPARE(g->TextMatrix(1, kColLatestRoll), latest);
        // The box shows the character's line followed by the row's latest-roll cell, so the cell
        // alone is not the whole text.
        QCOMPARE(crLfText(t.mon->Text2), QStringLiteral("Ann, 12th Gen  Gangrel\r\n") + latest);
        // The number in the log's name is the grid row. In the file the roll line lacks the two
        // leading spaces that the latest-roll cell has.
        QVERIFY(t.bytes(QStringLiteral("RADO1.rol")).startsWith("Ann, 12th Gen  Gangrel\r\nRoll # 1  -  03/04/2026"));
        QVERIFY(t.f.messages->shown.isEmpty());

        // A second character: the shown row stays the first one.
        t.drop(t.code(2, character(QStringLiteral("Bob"), kBobKey)));
        // Header, Ann, Bob and the new blank row.
        QCOMPARE(g->Rows(), 4);
        QCOMPARE(g->Row(), 1);
        QCOMPARE(
            t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Latest roll for Ann, 12th Gen  Gangrel"));
    }

    void aDamagedRollIsReported()
    {
        MonitorFixture t;
        QString damaged = t.code(1, character(QStringLiteral("Ann"), kAnnKey));
        // Four characters are overwritten in place, so the code keeps its length and only its
        // content is wrong.
        damaged.replace(damaged.size() - 12, 4, QStringLiteral("GGHH"));
        t.drop(damaged);
        // Exactly one message: the error neither stops the reading nor repeats for the fields
        // after it.
        QCOMPARE(t.f.messages->shown.size(), 1);
        QCOMPARE(t.f.messages->shown[0].prompt, QStringLiteral("Error Number 13  Type mismatch"));
        QCOMPARE(t.mon->Grd->Rows(), 3); // the rest of the code is read

        // Text without a code changes nothing but the current cell.
        t.f.messages->shown.clear();
        t.drop(QStringLiteral("just some text"));
        QCOMPARE(t.mon->Grd->Rows(), 3);
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    // The current cell and the shown roll are separate: a move into another column changes the
    // cell but leaves caption and text on the earlier character.
    void clicksShowTheLatestRollOnlyInTheCharacterColumn()
    {
        MonitorFixture t;
        t.drop(t.code(1, character(QStringLiteral("Ann"), kAnnKey)));
        t.drop(t.code(2, character(QStringLiteral("Bob"), kBobKey)));
        cmdMon_Click(t.f.program->main());
        GridView *g = t.mon->Grd;
        QVERIFY(QTest::qWaitForWindowExposed(t.mon));
        // Taken before any click, as the text that a click outside the character column must leave
        // alone.
        const QString annShown = crLfText(t.mon->Text2);

        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kColScore));
        QCOMPARE(g->Row(), 2);
        QCOMPARE(g->Col(), kColScore);
        QCOMPARE(crLfText(t.mon->Text2), annShown);
        QCOMPARE(
            t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Latest roll for Ann, 12th Gen  Gangrel"));

        // Same row as before, so it is the change of column alone that brings up Bob's roll.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kColCharacter));
        QCOMPARE(
            t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Latest roll for Bob, 12th Gen  Gangrel"));
        QVERIFY(crLfText(t.mon->Text2).startsWith(QStringLiteral("Bob, 12th Gen  Gangrel\r\n  Roll # 2  -")));

        // By the keyboard: up into Ann's row.
        g->setFocus();
        // The key moves from row 2 to row 1 and keeps the character column, so the latest roll
        // follows as it does for a click.
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->Row(), 1);
        QCOMPARE(
            t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Latest roll for Ann, 12th Gen  Gangrel"));

        // The blank row: an empty caption and an empty character line.
        g->setRow(3);
        QCOMPARE(t.mon->lbl[frmCombat::kLastRollCaption]->text(), QString());
        QCOMPARE(crLfText(t.mon->Text2), QStringLiteral("\r\n"));
    }

    void aDoubleClickShowsTheRowsLog()
    {
        MonitorFixture t;
        const RollCodeInput ann = character(QStringLiteral("Ann"), kAnnKey);
        t.drop(t.code(1, ann));
        // The same key 90 seconds later, so this roll is added to Ann's row and to RADO1.rol
        // instead of starting a second row.
        t.drop(t.code(2, ann, kRollTime.addSecs(90)));
        cmdMon_Click(t.f.program->main());
        QVERIFY(QTest::qWaitForWindowExposed(t.mon));
        GridView *g = t.mon->Grd;
        // The double click is made outside the character column, so its own presses do not bring
        // up the latest roll, and the log must come from the double click itself.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 1, kColAgeLevel));
        QCOMPARE(t.mon->lbl[frmCombat::kLastRollCaption]->text(),
            QStringLiteral("History of Rolls for Ann, 12th Gen  Gangrel"));
        // The bytes are read without line-end conversion, so the file's CR LF pairs can be
        // compared directly with the box's text.
        const QString log = QString::fromLatin1(t.bytes(QStringLiteral("RADO1.rol")));
        QVERIFY(log.contains(QStringLiteral("Roll # 1  -")));
        QVERIFY(log.contains(QStringLiteral("Roll # 2  -")));
        QCOMPARE(crLfText(t.mon->Text2), log);
        QCOMPARE(QApplication::focusWidget(), t.mon->Text2);

        // Without a log the box keeps what it showed.
        QVERIFY(QFile::remove(t.path(QStringLiteral("RADO1.rol"))));
        // Back in the character column the box shows the latest roll again, which gives a text
        // that differs from the log to compare with.
        g->setCol(kColCharacter);
        const QString latest = crLfText(t.mon->Text2);
        // The handler is called directly, so no mouse press comes between the saved text and the
        // check. The caption changes to the history wording even though there is no log to load.
        t.mon->Grd_DblClick();
        QCOMPARE(crLfText(t.mon->Text2), latest);
        QCOMPARE(t.mon->lbl[frmCombat::kLastRollCaption]->text(),
            QStringLiteral("History of Rolls for Ann, 12th Gen  Gangrel"));
    }

    // The panel opens on the press, not on the release. The checks therefore run between the two
    // events, and the release is sent afterwards to complete the click.
    void theStatsPanel()
    {
        MonitorFixture t;
        t.drop(t.code(1, character(QStringLiteral("Ann"), kAnnKey)));
        RollCodeInput bob = character(QStringLiteral("Bob"), kBobKey);
        // 384 / 320 = 1.2, shown below with two decimals as 1.20.
        bob.totalPoints = 384; // 1.2
        t.drop(t.code(2, bob));
        cmdMon_Click(t.f.program->main());
        QVERIFY(QTest::qWaitForWindowExposed(t.mon));
        GridView *g = t.mon->Grd;

        // The blank row's "ST" has no colour: nothing happens.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 3, kColScoreBand));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 3, kColScoreBand));
        QVERIFY(!t.mon->Frame1->isVisible());

        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 1, kColScoreBand));
        QVERIFY(t.mon->Frame1->isVisible());
        // The panel covers the whole Monitor, grid included.
        QCOMPARE(t.mon->Frame1->geometry(), t.mon->rect());
        QCOMPARE(t.mon->Label2->text(), QStringLiteral("Ann's Stats"));
        QCOMPARE(t.mon->Label3->text(), QStringLiteral("    Score: 0.85    (Total Pts:  272 ) "));
        // The boxes use the same index as the ratings in the roll code. The fixture sets ratings
        // 0, 1, 11 and 39 to 3, 2, 4 and 1, and those are the values expected back here.
        QCOMPARE(t.mon->Txt[trait::Strength]->text(), QStringLiteral("3"));
        QCOMPARE(t.mon->Txt[trait::Dexterity]->text(), QStringLiteral("2"));
        QCOMPARE(t.mon->Txt[trait::Stamina]->text(), QString()); // rated 0: empty, not "0"
        QCOMPARE(t.mon->Txt[trait::Brawl]->text(), QStringLiteral("4"));
        QCOMPARE(t.mon->Txt[trait::Custom1]->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), t.mon->cmdOOK);
        // The ratings cannot be edited: the focus moves on to "OK".
        t.mon->Txt[trait::Strength]->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), t.mon->cmdOOK);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 1, kColScoreBand));

        t.mon->cmdOOK->click();
        QVERIFY(!t.mon->Frame1->isVisible());
        // Closing the panel moves the current cell from "ST" to the character column, which is
        // what makes the latest roll show again.
        QCOMPARE(g->Col(), kColCharacter);
        QCOMPARE(
            t.mon->lbl[frmCombat::kLastRollCaption]->text(), QStringLiteral("Latest roll for Ann, 12th Gen  Gangrel"));
        QCOMPARE(QApplication::focusWidget(), g);

        // A press on another row's "ST" makes that cell current before the panel is filled.
        QCOMPARE(g->Row(), 1);
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kColScoreBand));
        QCOMPARE(g->Row(), 2);
        QCOMPARE(g->Col(), kColScoreBand);
        QVERIFY(t.mon->Frame1->isVisible());
        QCOMPARE(t.mon->Label2->text(), QStringLiteral("Bob's Stats"));
        QCOMPARE(t.mon->Label3->text(), QStringLiteral("    Score: 1.20    (Total Pts:  384 ) "));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kColScoreBand));
    }

    void clearingCharacters()
    {
        MonitorFixture t;
        RollCodeInput cy = character(QStringLiteral("Cy"), kCyKey);
        cy.healthIndex = 4; // Mauled
        // 500 / 320 is about 1.56. Cy's two red cells differ from the others' green ones, which
        // shows whether colours move along with their row.
        cy.totalPoints = 500; // red
        t.drop(t.code(1, character(QStringLiteral("Ann"), kAnnKey)));
        t.drop(t.code(2, character(QStringLiteral("Bob"), kBobKey)));
        t.drop(t.code(3, cy));
        cmdMon_Click(t.f.program->main());
        QVERIFY(QTest::qWaitForWindowExposed(t.mon));
        GridView *g = t.mon->Grd;
        // The "Clear" buttons go with the rows on screen. With row 1 on top, cmdD[0] removes row 1
        // and cmdD[1] removes row 2.
        QCOMPARE(g->TopRow(), 1);
        // Makes sure there is text to lose, since the removal must empty the box.
        QVERIFY(!crLfText(t.mon->Text2).isEmpty());

        t.mon->cmdD[0]->click(); // Ann
        // Five rows become four. Everything kept per row has to move up together: cell texts,
        // colours, the Rows entry and the log file. RADO2.rol becomes RADO1.rol, RADO3.rol becomes
        // RADO2.rol, and the last number disappears.
        QCOMPARE(g->Rows(), 4);
        QVERIFY(g->TextMatrix(1, kColCharacter).startsWith(QStringLiteral("Bob")));
        QVERIFY(g->TextMatrix(2, kColCharacter).startsWith(QStringLiteral("Cy")));
        QCOMPARE(g->grid().cellBackColorAt(2, kColHealthColor), 0x0000FF);
        QCOMPARE(g->grid().cellBackColorAt(2, kColScoreBand), 0x0000FF);
        // The blank row has no colour, and "ST" relies on that: a press there opens no panel.
        QCOMPARE(g->grid().cellBackColorAt(3, kColHealthColor), 0);
        QCOMPARE(g->grid().cellBackColorAt(3, kColScoreBand), 0);
        // The key must move with the row, because later rolls find their character by it.
        QCOMPARE(t.mon->Rows.value(2).RowKey, kCyKey);
        QVERIFY(t.bytes(QStringLiteral("RADO1.rol")).startsWith("Bob"));
        QVERIFY(t.bytes(QStringLiteral("RADO2.rol")).startsWith("Cy"));
        QVERIFY(!QFile::exists(t.path(QStringLiteral("RADO3.rol"))));
        QCOMPARE(crLfText(t.mon->Text2), QString());
        QCOMPARE(g->Col(), kColCharacter);
        QVERIFY(g->Redraw());
        QCOMPARE(t.mon->Clearing, qint16(0));
        QCOMPARE(QApplication::focusWidget(), g);

        // The moved row's stats are its own.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kColScoreBand));
        QCOMPARE(g->Row(), 2);
        QCOMPARE(t.mon->Label2->text(), QStringLiteral("Cy's Stats"));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kColScoreBand));
        t.mon->cmdOOK->click();

        t.mon->cmdD[1]->click(); // Cy, the last character: the blank row moves up
        QCOMPARE(g->Rows(), 3);
        QVERIFY(!QFile::exists(t.path(QStringLiteral("RADO2.rol"))));
        // All columns are checked, those without a heading too, so that nothing of Cy is left for
        // the next character to inherit.
        for (int c = 0; c < 15; ++c)
            QVERIFY(g->TextMatrix(2, c).isEmpty());

        // This button belongs to row 6, while the grid ends at row 2.
        t.mon->cmdD[5]->click(); // below the last row: nothing to remove
        QCOMPARE(g->Rows(), 3);
        QVERIFY(g->TextMatrix(1, kColCharacter).startsWith(QStringLiteral("Bob")));

        // A new character takes the blank row again.
        t.drop(t.code(4, character(QStringLiteral("Dee"), QStringLiteral("20260304200300"))));
        QCOMPARE(g->Rows(), 4);
        QVERIFY(g->TextMatrix(2, kColCharacter).startsWith(QStringLiteral("Dee")));
    }

    void theMonitorButtonShowsAndHidesIt()
    {
        MonitorFixture t;
        frmMain &w = t.f.program->main();
        QPushButton *button = cmdMon(w);
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Monitor"));
        QVERIFY(button->isVisible());
        // Computed anew at each call from the current frames: centred across the main window and
        // 1000 twips below its top. Frame geometry is used on both sides so that title bars and
        // borders count.
        auto expected = [&] {
            return QPoint(w.frameGeometry().left() + (w.frameGeometry().width() - t.mon->frameGeometry().width()) / 2,
                w.frameGeometry().top() + twips(1000));
        };
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(t.mon->isVisible());
        QCOMPARE(t.mon->frameGeometry().topLeft(), expected());
        QCOMPARE(t.mon->Grd->Col(), 1);
        QVERIFY(w.isVisible()); // shown beside the main window, which goes on
        // The Monitor lies over the main window but leaves its button free to be clicked again.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(!t.mon->frameGeometry().intersects(onScreen), "the Monitor covers its button");

        // Escape does not hide it; there is no control box.
        QTest::keyClick(t.mon, Qt::Key_Escape);
        QVERIFY(t.mon->isVisible());

        // A second click hides it, as its help text says.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!t.mon->isVisible());
        // Hiding does not unload the window, so its grid stays as it was for the next click.
        QVERIFY(t.f.program->isLoaded(t.mon));

        // Moved away while hidden, and shown again: back in its place.
        t.mon->move(5, 5);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(t.mon->isVisible());
        QCOMPARE(t.mon->frameGeometry().topLeft(), expected());
    }

    void help()
    {
        MonitorFixture t;
        QString caption, text;
        bool lastLineShown = false;
        // This has to be queued before the click, because the click does not return until the help
        // window closes. The timer fires inside the modal loop, where the window is up. Values are
        // copied out and checked afterwards, since a failing QVERIFY in the lambda would leave
        // only the lambda. lastLineShown starts false, so the test also fails if the lambda never
        // reaches the window.
        MonitorFixture::whileModal([&](QWidget *modal) {
            auto *h = qobject_cast<frmHelp *>(modal);
            if (!h)
                return;
            caption = h->windowTitle();
            text = h->Text1->toPlainText();
            lastLineShown = wholeTextShown(h);
            QTest::mouseClick(h->cmdOK, Qt::LeftButton);
        });
        cmdMon_Click(t.f.program->main());
        QTest::mouseClick(t.mon->cmdHelp, Qt::LeftButton);
        QVERIFY(lastLineShown);
        // Either state is accepted after "OK": unloaded, or still loaded but hidden.
        QVERIFY(!t.f.program->helpIfLoaded() || !t.f.program->helpIfLoaded()->isVisible());
        QCOMPARE(caption, QStringLiteral("Monitor Help"));
        // toPlainText() separates lines with a plain \n, so no CR is expected here.
        QCOMPARE(text,
            QStringLiteral("View Stats\n"
                           "To view the Selected character's attributes, click on the colored box labelled 'ST'\n"
                           "\n"
                           "View Roll History:\n"
                           "To view the Roll History for a particular row, DoubleClick on the row, and the "
                           "history for that row will appear in the lower window.  To return to the Latest "
                           "Roll, click on the row again.\n"
                           "\n"
                           "To close the Monitor, click on the Monitor button again."));
    }

    // A text longer than the design's box, filled as the callers fill it: the window grows to show
    // it whole, and the next text starts from the design's size again.
    void theHelpWindowGrowsForALongerText()
    {
        MonitorFixture t;
        const QSize design(twips(5412), twips(2748));
        bool shown = false;
        QSize grown;
        // Queued now but meant for help.exec() further down. Nothing in between may run the event
        // loop: the timer would fire with no modal window up, do nothing, and leave exec() waiting
        // for a click on "OK".
        MonitorFixture::whileModal([&](QWidget *modal) {
            if (auto *h = qobject_cast<frmHelp *>(modal)) {
                shown = wholeTextShown(h);
                grown = h->size();
                QTest::mouseClick(h->cmdOK, Qt::LeftButton);
            }
        });
        frmHelp &help = t.f.program->help();
        help.build();
        help.Text1->clear();
        QCOMPARE(help.size(), design);
        // The Monitor's own help text twice over, which is more than the design size can show.
        const QString longer = (t.mon->helpText() + QStringLiteral("\n")).repeated(2);
        // The background given at the design size is scaled again to the grown window, not repeated.
        t.f.program->appearance().setBackground(QPixmap(QSize(40, 30)));
        help.Text1->setPlainText(longer);
        // The window grows as soon as the text is set, before it is shown.
        QVERIFY(help.height() > design.height());
        QCOMPARE(help.palette().brush(QPalette::Window).texture().size(), help.size());
        help.Text1->clear();
        QCOMPARE(help.size(), design);
        help.setWindowTitle(QStringLiteral("Long Help"));
        help.Text1->setPlainText(longer);
        help.exec();
        QVERIFY(shown);
        // Only the height follows the text; the width stays that of the design.
        QCOMPARE(grown.width(), design.width());
        QVERIFY(grown.height() > design.height());
    }
};

QTEST_MAIN(tst_Monitor)
#include "tst_monitor.moc"
