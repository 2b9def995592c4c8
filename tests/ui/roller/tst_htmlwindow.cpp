// The HTML post from the main window and its settings window: what "Save to Clipboard" copies, and
// how the window shows, edits and stores the character's HTML settings.
#include <QTest>

#include "core/roller/HtmlPost.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/roller/frmHTML.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

namespace {

// Looks the button up by object name anywhere below the client area. findChild gives null when
// nothing matches, so the caller checks the pointer before using it.
QPushButton *cmdSend(frmMain &w) { return w.client->findChild<QPushButton *>(QStringLiteral("cmdSend")); }

// Carries out the pending deleteLater() calls at once; the null receiver means those of every
// object. They would otherwise wait for the event loop, and a closed window would still count as
// loaded in the checks that follow.
void unloadNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

// Each test builds a ProgramFixture of its own, so no settings, clipboard text or loaded window
// carry over from one test to the next.
class tst_HtmlWindow : public QObject
{
    Q_OBJECT
private slots:
    void saveToClipboardPostsAndEmptiesTheResults()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        QPushButton *send = cmdSend(w);
        QVERIFY(send && send->isVisible());
        QCOMPARE(send->text(), QStringLiteral("&Save to Clipboard"));
        // Slots 0 to 4 hold texts, slots 5 to 7 the three ticks. Here slot 5 gives the B tag and
        // slot 7 the CENTER tag, while the empty slot 6 adds nothing. The blanks round the font
        // name must not reach the tag.
        w.M.HtmlPost = {"", " Arial ", "", "", "", "X", "", "X"};
        w.M.RollCode = QStringLiteral("R-ADO1F\r\n");
        // The box reads its line breaks back as bare LF, so the post has to restore the CR LF. The
        // blanks at both ends are there to be trimmed.
        w.roller.Results->setPlainText(QStringLiteral(" Rolled 3\r\nSuccesses: 2 "));

        send->click();
        // The result keeps its CR LF line breaks in the post.
        QCOMPARE(f.clip->content,
                 QStringLiteral("<font name=Arial><B><CENTER>Rolled 3\r\nSuccesses: 2\r\n\r\n"
                                "<font size=1>R-ADO1F\r\n</font></CENTER></B></font>"));
        QVERIFY(w.roller.Results->toPlainText().isEmpty());

        // A second click posts without a result.
        send->click();
        // Only the result is gone: the two line breaks that follow it and the roll code are still
        // posted, since sending leaves RollCode as it was.
        QCOMPARE(f.clip->content,
                 QStringLiteral("<font name=Arial><B><CENTER>\r\n\r\n<font size=1>R-ADO1F\r\n</font></CENTER></B></font>"));
    }

    void windowShowsTheCurrentSettings()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        // Slot 5 + j belongs to Check1[j]: "", "X" and " " give unticked, ticked, ticked.
        w.M.HtmlPost = {" http://x/a.gif ", "Tahoma", "", "4", "Line 1\r\nLine 2", "", "X", " "};
        frmHTML &html = f.program->html();
        html.build();
        QCOMPARE(html.windowTitle(), QStringLiteral("HTML Information"));
        QCOMPARE(html.boxText(0), QStringLiteral("http://x/a.gif"));
        QCOMPARE(html.boxText(1), QStringLiteral("Tahoma"));
        QCOMPARE(html.boxText(2), QString());
        QCOMPARE(html.boxText(3), QStringLiteral("4"));
        QCOMPARE(html.boxText(4), QStringLiteral("Line 1\r\nLine 2"));
        QVERIFY(!html.Check1[0]->isChecked());
        QVERIFY(html.Check1[1]->isChecked());
        QVERIFY(html.Check1[2]->isChecked()); // a slot of blanks is not empty here
        QCOMPARE(foreColor(html.Check1[1]), kWhite);
        QCOMPARE(foreColor(html.Check1[0]), kBlack);
        // click() sends the clicked signal as well as the toggled one, as a user's click does; the
        // colour must follow the tick back to black.
        html.Check1[1]->click();
        QCOMPARE(foreColor(html.Check1[1]), kBlack);
    }

    void enterMovesTheFocusRound()
    {
        ProgramFixture f;
        f.start();
        frmHTML &html = f.program->html();
        html.build();
        html.show();
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&html));
        html.Text1[frmHTML::SizeBox]->setFocus();
        QTest::keyClick(html.Text1[frmHTML::SizeBox], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), html.Text1[frmHTML::TextBox]);
        QTest::keyClick(html.Text1[frmHTML::TextBox], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), html.Text1[frmHTML::PictureBox]);
        QCOMPARE(html.Text1[frmHTML::TextBox]->toPlainText(), QString()); // Enter is swallowed
        // An ordinary key must still reach the box: only Enter is held back for moving the focus.
        QTest::keyClick(html.Text1[frmHTML::PictureBox], Qt::Key_A);
        QCOMPARE(html.Text1[frmHTML::PictureBox]->toPlainText(), QStringLiteral("a"));
        // A click on a box sends the focus to the text box.
        html.Check1[0]->click();
        QCOMPARE(QApplication::focusWidget(), html.Text1[frmHTML::TextBox]);
    }

    void okStoresTheSettingsAndUnloads_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<bool>>("ticks");
        QTest::addColumn<QStringList>("expected");
        // Blanks are trimmed at the ends only, so the CR LF inside the fourth text stays. The
        // ticks true, false, true become "X", "", "X" in slots 5 to 7.
        QTest::newRow("trimmed texts and ticked boxes")
            << QStringList {"  pic.gif", "Arial ", "  ", "3", " a\r\nb "} << QList<bool> {true, false, true}
            << QStringList {"pic.gif", "Arial", "", "3", "a\r\nb", "X", "", "X"};
        // QStringList(5) is a list of five empty strings, not a list holding a 5.
        QTest::newRow("every box empty, none ticked: all eight slots empty")
            << QStringList(5) << QList<bool> {false, false, false} << QStringList(8);
    }

    void okStoresTheSettingsAndUnloads()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QList<bool>, ticks);
        QFETCH(QStringList, expected);
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        // Every slot starts filled, so an expected empty slot shows that OK overwrites the old
        // value instead of skipping empty boxes.
        w.M.HtmlPost = {"old", "old", "old", "old", "old", "X", "X", "X"};
        frmHTML &html = f.program->html();
        html.build();
        for (int i = 0; i < 5; ++i)
            html.setBoxText(i, boxes[i]);
        for (int j = 0; j < 3; ++j)
            html.Check1[size_t(j)]->setChecked(ticks[j]);
        html.cmdOK->click();
        for (int i = 0; i < 8; ++i)
            QCOMPARE(w.M.HtmlPost[size_t(i)], expected[i]);
        // The window is deleted only after its close has been handled, so the deletion is forced
        // before asking whether it is still loaded.
        unloadNow();
        QVERIFY(!f.program->htmlIfLoaded());
    }

    // Escape, from whichever control has the focus, stores the settings and closes the window as
    // "OK" does.
    void escapeTakesTheOkStep_data()
    {
        QTest::addColumn<int>("focus"); // a box, or 5 + a check box
        QTest::newRow("font name box") << int(frmHTML::FontNameBox);
        QTest::newRow("two-line text box") << int(frmHTML::TextBox);
        // 5 stands for Check1[0], the first value past the text boxes 0 to 4.
        QTest::newRow("Bold") << 5;
    }
    void escapeTakesTheOkStep()
    {
        QFETCH(int, focus);
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        bool closed = false;
        // Queued before the menu handler is called, because that call blocks until the modal
        // window closes; the lambda runs inside the window's own event loop.
        QTimer::singleShot(0, [&] {
            frmHTML *html = f.program->htmlIfLoaded();
            QVERIFY(html && html->isVisible());
            // Both changes differ from what the window opened with, so finding them in HtmlPost
            // afterwards proves that Escape stored them and did not discard them.
            html->setBoxText(frmHTML::FontNameBox, QStringLiteral("Courier"));
            html->Check1[2]->setChecked(true);
            QWidget *target = focus < 5 ? static_cast<QWidget *>(html->Text1[size_t(focus)])
                                        : static_cast<QWidget *>(html->Check1[size_t(focus - 5)]);
            target->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(target, Qt::Key_Escape);
            // Noted here, while the window still exists; after unloadNow() there is nothing left
            // to ask.
            closed = !html->isVisible();
            // If Escape had left the window open, the modal call would never return. OK ends it,
            // and the test then fails on closed instead of hanging.
            if (!closed)
                html->cmdOK->click();
        });
        mnuHTML_Click(w);
        unloadNow();
        QVERIFY(closed);
        QVERIFY(!f.program->htmlIfLoaded());
        // Slot 1 is the font name; slot 7 is 5 + 2, the tick of Check1[2].
        QCOMPARE(w.M.HtmlPost[1], QStringLiteral("Courier"));
        QCOMPARE(w.M.HtmlPost[7], QStringLiteral("X"));
    }

    void menuOpensTheWindowModallyEachTimeAnew()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        QAction *menu = nullptr;
        // Found by its caption, in which text() keeps the "&" of the shortcut letter.
        for (QAction *a : w.mnuOptions->actions())
            if (a->text() == QStringLiteral("&HTML Header/Footer"))
                menu = a;
        QVERIFY(menu);
        QString shownFirst, shownSecond;
        w.M.HtmlPost[1] = QStringLiteral("Verdana");
        // The callback only collects the text shown; it is compared once the window has closed.
        QTimer::singleShot(0, [&] {
            frmHTML *html = f.program->htmlIfLoaded();
            QVERIFY(html && html->isModal() && html->isVisible());
            shownFirst = html->boxText(1);
            html->setBoxText(1, QStringLiteral("Courier"));
            html->cmdOK->click();
        });
        menu->trigger();
        // The first window must be gone before the second opening, so that a new one is built and
        // reads the settings afresh.
        unloadNow();
        QCOMPARE(w.M.HtmlPost[1], QStringLiteral("Courier"));

        // Settings changed elsewhere (a sheet opened) show at the next opening.
        w.M.HtmlPost[1] = QStringLiteral("Georgia");
        QTimer::singleShot(0, [&] {
            // Fetched again from the program, as the pointer from the first opening is no longer
            // valid.
            shownSecond = f.program->htmlIfLoaded()->boxText(1);
            f.program->htmlIfLoaded()->cmdOK->click();
        });
        menu->trigger();
        unloadNow();
        QCOMPARE(shownFirst, QStringLiteral("Verdana"));
        QCOMPARE(shownSecond, QStringLiteral("Georgia"));
    }
};

QTEST_MAIN(tst_HtmlWindow)
#include "tst_htmlwindow.moc"
