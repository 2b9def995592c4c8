#include <QTest>

#include "support/NoFile.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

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
        QCOMPARE(w.size(), QSize(twips(8955), twips(6645)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window's outer place: left = screen width - window width, top likewise.
        QCOMPARE(w.pos(), QPoint(screen.right() + 1 - twips(8955), screen.bottom() + 1 - twips(6645)));
        // The splash is gone, recording is on, the Demographics page shows.
        QVERIFY(!f.program->splashIfLoaded());
        QVERIFY(w.roller.Record->isChecked());
        QCOMPARE(w.sheet.currentPage(), 0);
        QVERIFY(w.loadStepErrors.isEmpty());
        // Start-up's difficulty and pool entries.
        QCOMPARE(w.roller.Diff->currentText(), QStringLiteral("6"));
        QCOMPARE(w.roller.Dice->currentText(), QStringLiteral("4"));
        // Windows loaded hidden by start-up.
        QVERIFY(f.program->isLoaded(&f.program->combat()));
        QVERIFY(!f.program->combat().isVisible());
    }

    void aFailingStepEndsOnlyItself()
    {
        ProgramFixture f;
        frmMain &w = f.program->main();
        w.loadStepProbe = [](int step) {
            if (step == 16)
                throw StepError{};
        };
        f.start();
        QCOMPARE(w.loadStepErrors, QStringList{QStringLiteral("16:error")});
        // The failed step set nothing; the steps after it ran.
        QCOMPARE(w.roller.Diff->currentIndex(), 0);
        QVERIFY(w.roller.Record->isChecked());
        QCOMPARE(w.sheet.currentPage(), 0);
    }

    void anOverflowDeletesTheSettingsFile()
    {
        ProgramFixture f;
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), "C:\r\n");
        frmMain &w = f.program->main();
        w.loadStepProbe = [](int step) {
            if (step == 17)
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
        QFile::remove(p);
        QVERIFY(!putNoFile(p, kind).isEmpty());
        f.start();
        QVERIFY(f.program->main().isVisible());
        f.program->main().mnuExit->trigger();
        QCOMPARE(f.ends, 1);
        QVERIFY(leftAsItWas(p, kind));
    }

    void theCloseBoxEndsToo()
    {
        ProgramFixture f;
        f.start();
        f.program->main().close();
        QCOMPARE(f.ends, 1);
        QVERIFY(f.program->ended());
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
        QTRY_VERIFY(!f.program->combat().isVisible());
        w.showNormal();
        QVERIFY(!f.program->combat().isVisible());
    }

    void readmeOpensInTheViewer()
    {
        ProgramFixture f;
        f.start();
        f.program->main().mnuRead->trigger();
        QCOMPARE(f.viewer->opened, QStringList{programFile(QStringLiteral("readme.txt"))});
        f.viewer->canStart = false;
        f.program->main().mnuRead->trigger(); // nothing happens, nothing fails
        QCOMPARE(f.viewer->opened.size(), 1);
    }

    void commandLineNameWithoutFolderTakesTheRememberedFolder()
    {
        ProgramFixture f;
        f.program->main().files.Dirlist = QStringLiteral("/sheets");
        f.start({QStringLiteral("  anna.chr ")});
        QCOMPARE(f.program->main().sheet.txtFile->text(), QStringLiteral("/sheets/anna.chr"));
    }

    void commandLineWithFolderIsKept()
    {
        ProgramFixture f;
        f.start({QStringLiteral("/home/a/anna.chr")});
        QCOMPARE(f.program->main().sheet.txtFile->text(), QStringLiteral("/home/a/anna.chr"));
    }

    void blankCommandLineOpensNothing()
    {
        ProgramFixture f;
        f.start({QStringLiteral("   ")});
        QVERIFY(f.program->main().sheet.txtFile->text().isEmpty());
        QCOMPARE(f.program->main().sheet.currentPage(), 0);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
