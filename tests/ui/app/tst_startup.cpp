#include <QTest>

#include "support/CaptionContrast.h"
#include "support/NoFile.h"
#include "support/TestSupport.h"
#include "ui/app/frmAbout.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void showsTheMainWindowInTheCorner()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Ombrel's Vantry"));
        // The outer size, frame included; the frame's corner in the corner of the available screen.
        QCOMPARE(w.frameGeometry().size(), QSize(twips(8955), twips(6645)));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.pos(), QPoint(screen.right() + 1 - twips(8955), screen.bottom() + 1 - twips(6645)));
        // The splash is gone, recording is on, the Demographics page shows.
        QVERIFY(!f.program->splashIfLoaded());
        QVERIFY(w.roller.Record->isChecked());
        QCOMPARE(shownPage(w.sheet), 0);
        QVERIFY(w.loadStepErrors.isEmpty());
        // Start-up's difficulty and pool entries.
        QCOMPARE(w.roller.Diff->currentText(), QStringLiteral("6"));
        QCOMPARE(w.roller.Dice->currentText(), QStringLiteral("4"));
        // Windows loaded hidden by start-up.
        QVERIFY(f.program->isLoaded(&f.program->combat()));
        QVERIFY(!f.program->combat().isVisible());
    }

    void aboutShowsAReadableOk()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        double contrast = 0;
        bool shown = false;
        QPointer<frmAbout> closed;
        // Queued before the menu entry is triggered, because trigger() does not return while the
        // modal window is up; the timer fires inside that window's own event loop. The click on OK
        // is what lets trigger() return.
        QTimer::singleShot(0, &w, [&] {
            auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
            if (!about)
                return;
            shown = true;
            closed = about;
            contrast = captionContrast(about->cmdOK);
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        });
        w.mnuAbout->trigger();
        QVERIFY(shown);
        // 4.5 to 1 is the WCAG AA minimum for text of normal size. The check stands out here
        // because a failing QVERIFY inside the lambda would leave only the lambda.
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("OK's caption contrast %1").arg(contrast)));
        // The window may be hidden or already deleted after OK; the QPointer turns null on
        // deletion, so both count as closed.
        QVERIFY(!closed || !closed->isVisible());
    }

    void aFailingStepEndsOnlyItself()
    {
        ProgramFixture f;
        frmMain &w = f.program->main();
        w.loadStepProbe = [](int step) {
            if (step == loadstep::SetRollDefaults)
                throw StepError{};
        };
        f.start();
        QCOMPARE(w.loadStepErrors, QStringList{QStringLiteral("16:error")});
        // The failed step set nothing; the steps after it ran.
        QCOMPARE(w.roller.Diff->currentIndex(), 0);
        QVERIFY(w.roller.Record->isChecked());
        QCOMPARE(shownPage(w.sheet), 0);
    }

    // An overflow is treated differently from the plain error above: it is listed too and start-up
    // still shows the window, but the settings file goes. The file is written first so that its
    // absence at the end proves a deletion.
    void anOverflowDeletesTheSettingsFile()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), "C:\r\n");
        frmMain &w = f.program->main();
        w.loadStepProbe = [](int step) {
            if (step == loadstep::BuildTables)
                throw OverflowError{};
        };
        f.start();
        QCOMPARE(w.loadStepErrors, QStringList{QStringLiteral("17:overflow")});
        QVERIFY(!QFile::exists(programFile(QStringLiteral("Quorrel.sys"))));
        QVERIFY(w.isVisible());
    }

    void exitClosesTheWindowsInOrder()
    {
        ProgramFixture f;
        f.start();
        f.program->weap();
        f.program->thaum();
        f.program->necro();
        f.program->html();
        f.program->main().mnuExit->trigger();
        QCOMPARE(f.ends, 1);
        // The order of unloading does not follow the order of creation: frmWeap was asked for
        // first, yet frmNecro goes first. frmCombat and frmSpec are in the log although this test
        // did not ask for them.
        QCOMPARE(f.program->unloadLog,
                 (QStringList{"frmNecro", "frmThaum", "frmWeap", "frmCombat", "frmSpec", "frmHTML"}));
        QVERIFY(!f.program->main().isVisible());
    }

    // A settings file that is no file is neither read at start-up nor written by Exit, and Exit
    // still ends the program: a named pipe is never waited on.
    void aSettingsFileThatIsNoFile_data() { addNoFileRows({ "folder", "fifo", "device" }); }
    void aSettingsFileThatIsNoFile()
    {
        QFETCH(QString, kind);
        ProgramFixture f;
        const QString p = programFile(QStringLiteral("Quorrel.sys"));
        // The path has to be free before a folder, pipe or device can take the place of the file.
        QFile::remove(p);
        QVERIFY(!putNoFile(p, kind).isEmpty());
        // Opening a pipe for reading normally blocks until a writer comes, so a start-up that
        // tried it would hang here rather than fail a check.
        f.start();
        QVERIFY(f.program->main().isVisible());
        f.program->main().mnuExit->trigger();
        QCOMPARE(f.ends, 1);
        QVERIFY(leftAsItWas(p, kind));
    }

    // The close box ends the program as Exit does, but writes no settings: a settings file stays as
    // it was, byte for byte, and none is made where there was none.
    void theCloseBoxEndsWithoutSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        // An empty value means that no file is written at all, and the test then expects none at
        // the end.
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("a settings file") << QByteArray("/\r\n/\r\n 3000 \r\n 1500 \r\n");
    }
    void theCloseBoxEndsWithoutSettings()
    {
        QFETCH(QByteArray, settings);
        ProgramFixture f;
        if (!settings.isEmpty())
            f.writeProgramFile(QStringLiteral("Quorrel.sys"), settings);
        f.start();
        frmMain &w = f.program->main();
        // Changes that Exit would store.
        w.move(w.pos() + QPoint(40, 30));
        w.roller.chkShow->setChecked(!w.roller.chkShow->isChecked());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // As the window system delivers the close box: a close event to the window.
        QCloseEvent close;
        // Sent to the native window's handle, from which Qt passes it on to the widget.
        // sendEvent() returns only when the event has been handled, so the checks can follow at
        // once.
        QCoreApplication::sendEvent(w.windowHandle(), &close);
        QCOMPARE(f.ends, 1);
        QVERIFY(f.program->ended());
        QVERIFY(f.program->unloadLog.contains(QStringLiteral("frmCombat")));
        QFile file(programFile(QStringLiteral("Quorrel.sys")));
        if (settings.isEmpty()) {
            QVERIFY(!file.exists());
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), settings);
        }
    }

    void exitHasTheShortcut()
    {
        ProgramFixture f;
        f.start();
        QCOMPARE(f.program->main().mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(f.program->main().mnuExit->text(), QStringLiteral("&Exit"));
    }

    void minimisingHidesTheOtherWindows()
    {
        ProgramFixture f;
        f.start();
        frmMain &w = f.program->main();
        f.program->combat().show();
        QVERIFY(f.program->combat().isVisible());
        w.showMinimized();
        // The change of window state may arrive through the event loop, so this check is retried.
        // Restoring the main window afterwards does not bring the Monitor back.
        QTRY_VERIFY(!f.program->combat().isVisible());
        w.showNormal();
        QVERIFY(!f.program->combat().isVisible());
    }

    void readmeOpensInTheViewerOrSaysWhyNot()
    {
        ProgramFixture f;
        f.start();
        f.program->main().mnuRead->trigger();
        QCOMPARE(f.viewer->opened, QStringList{programFile(QStringLiteral("readme.txt"))});
        QVERIFY(f.messages->shown.isEmpty());
        // A desktop without a viewer for text files: a message names the file.
        f.viewer->canStart = false;
        f.program->main().mnuRead->trigger();
        QCOMPARE(f.viewer->opened.size(), 1);
        QCOMPARE(f.messages->shown.size(), 1);
        QVERIFY(f.messages->shown[0].prompt.contains(programFile(QStringLiteral("readme.txt"))));
        QCOMPARE(f.messages->shown[0].style, int(vbExclamation));
    }

    void commandLineNameWithoutFolderTakesTheRememberedFolder()
    {
        ProgramFixture f;
        f.program->main().files.Dirlist = QStringLiteral("/sheets");
        // The blanks around the name are dropped before the folder is put in front, so "  anna.chr
        // " becomes "/sheets/anna.chr".
        f.start({QStringLiteral("  anna.chr ")});
        QCOMPARE(f.program->main().sheet.txtFile->text(), QStringLiteral("/sheets/anna.chr"));
    }

    void commandLineWithFolderIsKept()
    {
        ProgramFixture f;
        f.start({QStringLiteral("/home/a/anna.chr")});
        QCOMPARE(f.program->main().sheet.txtFile->text(), QStringLiteral("/home/a/anna.chr"));
    }

    // The arguments make one command-line text, joined by a blank: a name with a blank in it that
    // the shell split, or a full path after another word, which is then taken whole.
    void commandLineArgumentsAreJoined_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("a name split in two") << QStringList { "anne", "marie.chr " } << "/sheets/anne marie.chr";
        QTest::newRow("a folder in a later argument")
            << QStringList { "-x", "/home/a/anna.chr" } << "-x /home/a/anna.chr";
        // Joined, these are nothing but blanks, so the path stays empty and the remembered folder
        // is not put in as if it were a file.
        QTest::newRow("blank arguments only") << QStringList { "", " " } << "";
    }
    void commandLineArgumentsAreJoined()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        ProgramFixture f;
        // The remembered folder is trimmed as well: " /sheets " and "anne marie.chr " give
        // "/sheets/anne marie.chr", while the blank inside the name stays.
        f.program->main().files.Dirlist = QStringLiteral(" /sheets ");
        f.start(arguments);
        QCOMPARE(f.program->main().sheet.txtFile->text(), path);
    }

    void blankCommandLineOpensNothing()
    {
        ProgramFixture f;
        f.start({QStringLiteral("   ")});
        QVERIFY(f.program->main().sheet.txtFile->text().isEmpty());
        QCOMPARE(shownPage(f.program->main().sheet), 0);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
