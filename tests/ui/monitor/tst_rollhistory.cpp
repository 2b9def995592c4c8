// The Roll History window: past rolls from RollHist.txt latest first, the result of the current
// row, reloading a roll into the Monitor by a double-click, a missing or damaged history, the help,
// and the window read afresh at every opening from the Monitor.
#include <QTest>

#include "MonitorFixture.h"
#include "core/monitor/MonitorRows.h"
#include "support/FileSizeLimit.h"
#include "ui/app/frmHelp.h"
#include "ui/monitor/frmHist.h"
#include "ui/platform/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vantry;
using namespace vantry::test;

namespace {

// These two times lie on either side of a year's end. Compared as the window shows them,
// "12/31/2025" would come after "01/01/2026", so the December roll would wrongly lead; only an
// order that takes the year first passes the tests below.
const QDateTime kNewYearsEve(QDate(2025, 12, 31), QTime(23, 50, 0));
const QDateTime kNewYear(QDate(2026, 1, 1), QTime(0, 10, 0));

// Takes grid coordinates, which count the fixed rows and columns, and subtracts those counts
// because the view's model holds the data cells alone. With one header row, grid row 2 is model
// row 1. The point is relative to the viewport, so clicks must be sent to viewport() and not to
// the grid itself.
QPoint cellCenter(GridView *grid, int row, int col)
{
    return grid->visualRect(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols())).center();
}

// Starts at row 1 to leave out the header, so a grid with nothing but its header gives an empty
// list.
QStringList column(GridView *g, int col)
{
    QStringList texts;
    for (int r = 1; r < g->Rows(); ++r)
        texts << g->TextMatrix(r, col);
    return texts;
}

} // namespace

class tst_RollHistory : public QObject
{
    Q_OBJECT

private slots:
    void listsPastRollsLatestFirst()
    {
        MonitorFixture t;
        // The name ends in a blank, while the Character column is expected to read "Ann" without
        // it.
        const RollCodeInput ann = character(QStringLiteral("Ann "), QStringLiteral("20251231230000"));
        const RollCodeInput bob = character(QStringLiteral("Bob"), QStringLiteral("20251231230500"));
        t.record(1, ann, kNewYearsEve);
        t.record(2, bob, kNewYear);
        // 3600 seconds before 00:10 is 23:10 on 31 December, earlier than Ann's 23:50 although it
        // is recorded last. File order and time order differ, so simply reversing the file would
        // not give the expected list.
        t.record(1, bob, kNewYear.addSecs(-3600)); // a later run starts again at 1

        frmHist &h = t.f.program->hist();
        QCOMPARE(h.windowTitle(), QStringLiteral("Roll History"));
        QCOMPARE(h.size(), QSize(twips(6912), twips(4548)));
        QCOMPARE(h.Grd->toolTip(), QStringLiteral("Double-Click to copy a Roll to the Clipboard"));
        GridView *g = h.Grd;
        QCOMPARE(g->Cols(), 7);
        QCOMPARE(g->FixedRows(), 1);
        const QStringList headers = { "Roll", "DateTime", "Character", "", "", "Roll Results", "" };
        // Widths are in twips. A width of 0 hides a column but keeps its text, so code can still
        // read what the user does not see.
        const int widths[7] = { 400, 2000, 3000, 0, 0, 8000, 0 };
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(g->TextMatrix(0, c), headers[c]);
            QCOMPARE(g->ColWidth(c), widths[c]);
        }
        QCOMPARE(column(g, kHistRoll), QStringList({ "2", "1", "1" }));
        QCOMPARE(column(g, kHistDateTime),
            QStringList({ "01/01/2026 00:10:00", "12/31/2025 23:50:00", "12/31/2025 23:10:00" }));
        QCOMPARE(column(g, kHistCharacter), QStringList({ "Bob", "Ann", "Bob" }));
        // The key is the date as year, month and day, directly followed by the time: 20251231 and
        // 23:50:00. Every part has a fixed length with the largest unit first, so comparing keys
        // as plain text orders them by time.
        QCOMPARE(g->TextMatrix(2, kHistSortKey), QStringLiteral("2025123123:50:00"));
        QString annCode = rollCode(1, kNewYearsEve, ann, resultOf(1));
        // The grid keeps the code without the last two characters that rollCode() produces, so
        // they are cut off before the exact comparison.
        annCode.chop(2);
        QCOMPARE(g->TextMatrix(2, kHistCode), annCode);
        QCOMPARE(g->TextMatrix(2, kHistResult), resultOf(1));

        // Row 1 is current with columns 0 to 5 selected; its three-line result shows whole.
        QCOMPARE(g->Row(), 1);
        QCOMPARE(g->Col(), 0);
        QCOMPARE(g->ColSel(), 5);
        // A copy is needed because replace() changes the string in place. The result has CR LF
        // line ends, the label plain line feeds.
        QString shown = resultOf(2);
        QCOMPARE(h.Label1->text(), shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(h.Label2->text(), QString());
        // Moving the row from code must refresh the label just as a click does. Row 3 is Bob's
        // roll of 23:10, the one recorded with number 1.
        g->setRow(3);
        QVERIFY(h.Label1->text().startsWith(QStringLiteral("Brawl4 Diff 6\nRolled: 9 3 6 10\n = 1 Successes")));
    }

    // Follows a reload from end to end: the code of the current row goes to the clipboard, Label2
    // reports it, and the Monitor gains a row and writes its log. The clipboard starts with other
    // text, so the comparison proves that it was replaced. After the first reload the handler is
    // called directly, which works because it takes whatever row is current.
    void aDoubleClickReloadsTheRollIntoTheMonitor()
    {
        MonitorFixture t;
        const RollCodeInput ann = character(QStringLiteral("Ann"), QStringLiteral("20251231230000"));
        t.record(1, ann, kNewYearsEve);
        t.record(2, ann, kNewYear);
        t.f.clip->content = QStringLiteral("something else");

        frmHist &h = t.f.program->hist();
        h.show();
        // The cell positions and the clicks need a window that is laid out and on screen, so this
        // wait has to come before cellCenter() is used.
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        GridView *g = h.Grd;
        // A user's double-click: the first press makes the cell current.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kHistCharacter));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 2, kHistCharacter));
        QCOMPARE(g->Row(), 2);
        QString code = rollCode(1, kNewYearsEve, ann, resultOf(1));
        code.chop(2);
        QCOMPARE(t.f.clip->content, code);
        QCOMPARE(h.Label2->text(), QStringLiteral("Reloaded Roll # 1 for Ann on 12/31/2025 23:50:00"));

        // The Monitor read it: a row for Ann, its latest roll and its log.
        GridView *mg = t.mon->Grd;
        // An untouched Monitor has 2 rows, as the tests below expect, so 3 means that exactly one
        // was added for Ann.
        QCOMPARE(mg->Rows(), 3);
        QCOMPARE(mg->TextMatrix(1, kColCharacter), QStringLiteral("Ann, 12th Gen  Gangrel"));
        QCOMPARE(mg->TextMatrix(1, kColRollNo), QStringLiteral("1   "));
        const QByteArray log = t.bytes(QStringLiteral("RADO1.rol"));
        QVERIFY(log.startsWith("Ann, 12th Gen  Gangrel\r\nRoll # 1  -  12/31/2025  23:50:00\r\n"));

        // The later roll replaces it in the row and joins the log; the first one again is not
        // logged twice.
        g->setRow(1);
        h.Grd_DblClick();
        QCOMPARE(mg->TextMatrix(1, kColRollNo), QStringLiteral("2   "));
        g->setRow(2);
        h.Grd_DblClick();
        const QByteArray after = t.bytes(QStringLiteral("RADO1.rol"));
        // Rolls 1, 2 and 1 were reloaded in that order. The searched text runs on to the dash, so
        // a number such as 10 could not be counted as roll 1.
        QCOMPARE(after.count("Roll # 1  -"), 1);
        QCOMPARE(after.count("Roll # 2  -"), 1);
        QCOMPARE(mg->Rows(), 3);
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    // The Monitor's roll log appended on a full disk, cut at the start, in the middle or at the
    // last byte of the entry: the log keeps only its whole entries and the Monitor says it could
    // not write it; with room again the same roll is logged once, whole.
    void aRollLogCutByAFullDiskIsTakenBack_data() { addShortWriteRows(); }
    void aRollLogCutByAFullDiskIsTakenBack()
    {
        QFETCH(int, cut);
        MonitorFixture t;
        const RollCodeInput ann = character(QStringLiteral("Ann"), QStringLiteral("20251231230000"));
        t.record(1, ann, kNewYearsEve);
        t.record(2, ann, kNewYear);
        frmHist &h = t.f.program->hist();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        GridView *g = h.Grd;
        const QPoint roll1 = cellCenter(g, 2, kHistCharacter), roll2 = cellCenter(g, 1, kHistCharacter);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, roll1);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, roll1);
        const QByteArray first = t.bytes(QStringLiteral("RADO1.rol"));
        QVERIFY(first.startsWith("Ann, 12th Gen  Gangrel\r\nRoll # 1  -"));

        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, roll2);
        // The second entry is as long as the first.
        QVERIFY(withFileSizeLimit(shortWriteRoom(cut, first.size(), first.size()),
            [&] { QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, roll2); }));
        QCOMPARE(t.bytes(QStringLiteral("RADO1.rol")), first);
        QCOMPARE(t.f.messages->shown.size(), 1);
        QCOMPARE(t.f.messages->shown[0].prompt, QStringLiteral("Error Number 75  Path/File access error"));

        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, roll2);
        const QByteArray after = t.bytes(QStringLiteral("RADO1.rol"));
        QVERIFY(after.startsWith(first));
        QVERIFY(after.mid(first.size()).startsWith("Ann, 12th Gen  Gangrel\r\nRoll # 2  -"));
        QCOMPARE(after.size(), 2 * first.size());
        QCOMPARE(after.count("Ann, 12th Gen"), 2);
        QCOMPARE(t.f.messages->shown.size(), 1);
    }

    void noHistory_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Tells a missing file from an empty one, since the bytes are the same for both.
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("never closed") << QByteArray("3||2026010100:10:00||Ann||Half a roll\r\n") << true;
        QTest::newRow("garbage") << QByteArray("\xFF\xFE||||||\r\n\x00\x01|||") << true;
    }
    void noHistory()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, present);
        MonitorFixture t;
        if (present)
            t.f.writeProgramFile(QStringLiteral("RollHist.txt"), file);
        t.f.clip->content = QStringLiteral("kept");
        // The history file has to be in place before the window is asked for, because the grid is
        // checked straight away.
        frmHist &h = t.f.program->hist();
        GridView *g = h.Grd;
        // At most a record without a roll code: nothing that could reach the Monitor.
        for (int r = 1; r < g->Rows(); ++r)
            QVERIFY(g->TextMatrix(r, kHistCode).isEmpty());
        // Some of these inputs may still list a row, so this part runs for a bare header only: a
        // double-click there must change neither the clipboard nor Label2.
        if (g->Rows() == 1) {
            QCOMPARE(h.Label1->text(), QString());
            h.Grd_DblClick();
            QCOMPARE(t.f.clip->content, QStringLiteral("kept"));
            QCOMPARE(h.Label2->text(), QString());
        }
        QCOMPARE(t.mon->Grd->Rows(), 2);
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    void aDamagedRecordIsListedInPart()
    {
        MonitorFixture t;
        const RollCodeInput ann = character(QStringLiteral("Ann"), QStringLiteral("20251231230000"));
        // Record 7 stops after the name and is dated 2 January, so it sorts above the sound roll
        // of 1 January. The line of bare separators gives no row at all, which leaves two rolls in
        // the list.
        t.f.writeProgramFile(QStringLiteral("RollHist.txt"), QByteArray("7||2026010200:00:00||Cut\r\n|||\r\n"));
        t.record(1, ann, kNewYear);
        frmHist &h = t.f.program->hist();
        QCOMPARE(column(h.Grd, kHistRoll), QStringList({ "7", "1" }));
        QCOMPARE(h.Grd->TextMatrix(1, kHistCharacter), QStringLiteral("Cut"));
        QCOMPARE(h.Grd->TextMatrix(1, kHistResult), QString());
        // Reloading it hands the Monitor a text without a code: nothing happens there.
        h.Grd_DblClick();
        QCOMPARE(t.f.clip->content, QString());
        QCOMPARE(t.mon->Grd->Rows(), 2);
    }

    void openedFromTheMonitorAndReadAfresh()
    {
        MonitorFixture t;
        const RollCodeInput ann = character(QStringLiteral("Ann"), QStringLiteral("20251231230000"));
        t.record(1, ann, kNewYearsEve);
        QStringList rolls;
        bool modal = false;
        QPointer<frmHist> first;
        // Runs while cmdHist->click() is still waiting for the modal window, so it must close that
        // window or the click would not return. What the test needs is copied out first, as the
        // window does not outlive its closing. Any other modal widget fails the cast and is left
        // alone.
        auto look = [&](QWidget *w) {
            auto *h = qobject_cast<frmHist *>(w);
            if (!h)
                return;
            first = h;
            modal = h->isModal();
            rolls = column(h->Grd, kHistRoll);
            h->cmdOK->click();
        };
        MonitorFixture::whileModal(look);
        t.mon->cmdHist->click();
        QVERIFY(modal);
        QCOMPARE(rolls, QStringList { "1" });
        QApplication::processEvents(); // the closed window is destroyed
        // A QPointer becomes null once its object is deleted, so this shows that the window is
        // really gone and not just hidden.
        QVERIFY(!first);

        // Rolls recorded in between show at the next opening; Escape closes it as "Close" does.
        t.record(2, ann, kNewYear);
        MonitorFixture::whileModal([&](QWidget *w) {
            if (auto *h = qobject_cast<frmHist *>(w)) {
                rolls = column(h->Grd, kHistRoll);
                QTest::keyClick(h, Qt::Key_Escape);
            }
        });
        t.mon->cmdHist->click();
        QCOMPARE(rolls, QStringList({ "2", "1" }));
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void help()
    {
        MonitorFixture t;
        frmHist &h = t.f.program->hist();
        QString caption, text;
        // Both texts are copied before OK is clicked, because the help window is only sure to
        // exist during this call; the comparisons follow after cmdHlp->click() has returned.
        MonitorFixture::whileModal([&](QWidget *modal) {
            auto *help = qobject_cast<frmHelp *>(modal);
            if (!help)
                return;
            caption = help->windowTitle();
            text = help->Text1->toPlainText();
            help->cmdOK->click();
        });
        h.cmdHlp->click();
        QCOMPARE(caption, QStringLiteral("Roll History Help"));
        QCOMPARE(text,
            QStringLiteral("This window displays all the rolls YOU have made, from latest to oldest.\n"
                           "\n"
                           "To ReLoad a Roll:\n"
                           "DoubleClick on the Roll you wish, and the Roll will be loaded into your "
                           "clipboard.  This way, you may 'RePost' an old roll, if desired."));
    }
};

QTEST_MAIN(tst_RollHistory)
#include "tst_rollhistory.moc"
