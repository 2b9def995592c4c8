// Opening and saving character sheets through the File menu of a started program: the golden sheet
// shown on the window, saved back byte for byte, damaged files, the recent files and the dialogs.
#include <QTest>

#include "core/app/Clock.h"
#include "core/files/FileIo.h"
#include "support/FileSizeLimit.h"
#include "support/NoFile.h"
#include "support/SheetChecks.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/platform/ProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <QPixmap>

using namespace vantry;
using namespace vantry::test;
using namespace Qt::StringLiterals;

namespace {

// Gives an empty array for a file that cannot be opened, so comparing against known bytes also
// fails when the file was not written at all.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because QVERIFY leaves with a plain return. A failure marks the test as failed
// but ends just this helper, and the caller goes on. The file is closed on return, so it can be
// opened straight afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Read afresh at each call, so a test may change its copy without touching what the next call
// gives.
QByteArray golden()
{
    return fileBytes(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"));
}

// The golden sheet with its picture line naming a picture that exists, so that a save writes the
// picture path back.
QByteArray goldenWithPicture(const QString &picture)
{
    // The quotes are part of the match, so the whole line is exchanged. Left as it is, the line
    // names a picture that does not exist, and a save would write it back empty.
    QByteArray bytes = golden();
    bytes.replace("\"IM-/home/anne/pic.jpg\"", "\"IM-" + picture.toUtf8() + '"');
    return bytes;
}

// Collects the entries in list order, so one comparison covers their number, order and text.
QStringList comboItems(const QComboBox *c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Reads the file as it stands at the call, with the line ends removed. The recent files start at
// index 17, each behind an M.
QList<QByteArray> settingsLines()
{
    QList<QByteArray> lines = fileBytes(programFile(QStringLiteral("Quorrel.sys"))).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(1); // the CR
    return lines;
}

// A started program with a pinned clock and a folder for sheets.
struct Window
{
    ProgramFixture f;
    QTemporaryDir sheets;
    ScriptedClock clock { QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)) };
    frmMain *w = nullptr;

    // The clock is put in after the start, since the window it belongs to does not exist before.
    // The program gets a bare pointer; the clock stays a member here.
    Window()
    {
        f.start();
        w = &f.program->main();
        w->files.clock = &clock;
    }
    QString path(const QString &name) const { return QDir(sheets.path()).filePath(name); }
    // The returned path is the one to open or compare with. A name may contain a folder, but that
    // folder must have been made first.
    QString put(const QString &name, const QByteArray &bytes) const
    {
        const QString p = path(name);
        writeFile(p, bytes);
        return p;
    }
    // File > Open with the dialog answering path.
    void open(const QString &p)
    {
        // The answer has to be set before the menu entry is triggered, because the dialog is asked
        // during the trigger.
        f.dialog->choose(p);
        w->files.mnuOpen->trigger();
    }
    QString recent(int i) const { return w->files.recentCaption(i); }
    bool recentShown(int i) const { return w->files.mnuRecent[i]->isVisible(); }
};


} // namespace

class tst_SheetFiles : public QObject
{
    Q_OBJECT
private slots:
    // Takes one open from the dialog to the title and recent files. The values come from the
    // golden sheet, so a change to that file must be carried over here and to the tests that
    // replace text in it.
    void theGoldenSheetOnTheWindow()
    {
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        t.open(p);

        // The dialog as Open sets it up.
        const FileDialogRequest asked = t.f.dialog->lastRequest();
        QCOMPARE(asked.title, QStringLiteral("Open a Character Sheet"));
        QCOMPARE(asked.filters, QStringList { QStringLiteral("Character Sheets (*.chr)|*.chr") });
        QVERIFY(!asked.saveMode);
        QVERIFY(asked.options[0] && asked.options[1] && asked.options[2]);

        // The six demographic boxes carry a blank before their values; the generation handler
        // writes its number back.
        const QStringList demographics
            = { " anne marie", " Brujah", "13", " Survivor", " Bravo", " Ex-\"cop\"", "Humanity", "120", "25" };
        // Generation, at index 2, has no blank, as its handler has put the number back. The last
        // three are not among the six demographic boxes and have none either.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w.sheet.TxtC[i]->text(), demographics[i]);
        QCOMPARE(w.sheet.Combo2->currentText(), QStringLiteral("13th"));
        QCOMPARE(w.sheet.cmbClan->currentText(), QStringLiteral(" Brujah"));
        QCOMPARE(w.sheet.cmbClan->currentIndex(), 2);
        QCOMPARE(w.sheet.TxtA[0]->text(), QStringLiteral("Pool"));
        QCOMPARE(w.sheet.TxtA[5]->text(), QStringLiteral("Tarot"));
        QCOMPARE(w.sheet.Txt[trait::Strength]->text(), QStringLiteral("3"));
        QCOMPARE(w.sheet.Txt[trait::Empathy]->text(), QString());
        QCOMPARE(w.sheet.Txt[trait::Custom6]->text(), QStringLiteral("1"));
        QCOMPARE(w.sheet.TxtS[2]->text(), QStringLiteral("Thaumaturgy"));
        QCOMPARE(w.sheet.TxtS1[2]->text(), QStringLiteral("3"));
        QCOMPARE(w.sheet.TxtS[3]->text(), QString());
        QCOMPARE(w.sheet.Txtm[1]->text(), QStringLiteral("Contacts"));
        QCOMPARE(w.sheet.TxtB[1]->text(), QStringLiteral("2"));
        QCOMPARE(w.sheet.TxtMF[1]->text(), QStringLiteral("Dark Secret (-1)"));
        // The text box gives line feeds alone, while the post checked below keeps CR LF between
        // its lines.
        QCOMPARE(w.sheet.TxtHst->toPlainText(), QString::fromUtf8("Line one\nLine two\nCaf\u00e9"));
        // These ratings feed the checks further down: 5 is the willpower, 10 the blood pool and 1
        // the blood per turn.
        const QStringList ratings = { "3", "4", "2", "5", "6", "10", "1" };
        for (int i = 0; i < 7; ++i)
            QCOMPARE(w.sheet.TxtV[i]->text(), ratings[i]);
        // What the sheet holds beside the controls.
        QCOMPARE(w.M.Specialties[11], QStringLiteral("Boxing"));
        QCOMPARE(w.M.Specialties[23], QStringLiteral("Pistols"));
        QCOMPARE(w.M.HtmlPost[4], QStringLiteral("First\r\nSecond"));
        // The weapons carried and chosen, the path levels.
        QCOMPARE(comboItems(w.combat.cmbW), (QStringList { " Pistols:  Glock 17", " Rifles:  M16" }));
        QCOMPARE(comboItems(w.combat.cmbM), QStringList { " Blades:  Knife" });
        QCOMPARE(w.combat.cmbW->currentIndex(), 1);
        QCOMPARE(w.combat.cmbM->currentIndex(), 0);
        QCOMPARE(w.M.FirearmIndex, qint16(1));
        QCOMPARE(w.M.MeleeIndex, qint16(0));
        QCOMPARE(w.P.thaum().levelText(0), QStringLiteral("3"));
        QCOMPARE(w.P.thaum().levelText(1), QString());
        QCOMPARE(w.P.thaum().levelText(2), QStringLiteral("1"));
        QCOMPARE(w.P.necro().levelText(1), QStringLiteral("2"));
        // The digits of the pinned clock run together: 2024-02-29 at 13:14:15 gives
        // 20240229131415.
        QCOMPARE(w.M.CharKey, QStringLiteral("20240229131415"));
        QCOMPARE(w.M.SheetPath, p);
        QCOMPARE(w.files.Dirlist, t.sheets.path());
        // The picture's file does not exist: no picture, no path.
        QVERIFY(w.sheet.Image3->property("Tag").toString().isEmpty());

        // The common tail.
        QCOMPARE(w.windowTitle(), QStringLiteral("anne Marie's Dice"));
        QCOMPARE(comboItems(w.roller.cmbBP1),
            (QStringList { "Strength", "Dexterity", "Stamina", "Health", "Celerity", "Potence", "Thaumaturgy" }));
        QCOMPARE(w.sheet.TxtWW->text(), QStringLiteral("Current Willpower: 5     Current Bloodpool: 10"));
        QCOMPARE(w.M.WPLeft, qint16(5));
        QCOMPARE(w.M.BPLeft, qint16(10));
        QCOMPARE(w.M.BloodPerTurn, qint16(1));
        QCOMPARE(w.sheet.Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 5"));
        QCOMPARE(w.sheet.Label4[BloodLeftLabel]->text(), QStringLiteral("BP Left: 10"));
        QCOMPARE(w.sheet.Label5->text(), QStringLiteral("5 - Certain"));
        QCOMPARE(w.sheet.Label1[VirtueOneCaption]->text(), QStringLiteral("Conscience"));
        QCOMPARE(w.sheet.Combo1[VirtueTwoLevel]->itemText(4), QStringLiteral("5 - Total Self-Mastery"));
        // The level combos show the ratings and wrote nothing back.
        QCOMPARE(w.sheet.Combo1[VirtueOneLevel]->currentIndex(), 2);
        QCOMPARE(w.sheet.Combo1[HumanityLevel]->currentIndex(), 6);
        QCOMPARE(w.sheet.Combo1[WillpowerLevel]->currentIndex(), 4);
        // isHidden() asks for the button's own state and does not depend on whether the window
        // around it is shown.
        QVERIFY(!w.sheet.cmdThaum->isHidden());
        QCOMPARE(t.recent(1), p);
        QVERIFY(t.recentShown(1) && w.files.mnuRecent[FilesPart::kRecentSeparator]->isVisible() && !t.recentShown(2));
        // The settings file was written before the recent list took the sheet.
        QCOMPARE(settingsLines().value(17), QByteArray("M"));
    }

    void aSabbatClanGetsItsVirtueLists()
    {
        Window t;
        QByteArray bytes = golden();
        // The quotes limit the change to the clan's own value. With this clan the first two
        // virtues take other captions and other level texts, while the ratings from the file stay.
        bytes.replace("\"Brujah\"", "\"Brujah Antitribu\"");
        t.open(t.put(QStringLiteral("sabbat.chr"), bytes));
        frmMain &w = *t.w;
        // Not a list entry with its blank: the text alone.
        QCOMPARE(w.sheet.cmbClan->currentText(), QStringLiteral(" Brujah Antitribu"));
        QCOMPARE(w.sheet.Label1[VirtueOneCaption]->text(), QStringLiteral("Conviction"));
        QCOMPARE(w.sheet.Label1[VirtueTwoCaption]->text(), QStringLiteral("Instinct"));
        QCOMPARE(w.sheet.Combo1[VirtueOneLevel]->itemText(0), QStringLiteral("1 - Steady"));
        // The golden sheet's second virtue is 4, now shown with the wording of the other list.
        QCOMPARE(w.sheet.Combo1[VirtueTwoLevel]->currentText(), QStringLiteral("4 - Visceral"));
        QCOMPARE(w.sheet.TxtV[VirtueOneBox]->text(), QStringLiteral("3"));
    }

    void savedBackByteForByte()
    {
        Window t;
        frmMain &w = *t.w;
        // A real picture is needed for an exact copy: a path that does not load would be saved as
        // empty, which is the next test.
        const QString picture = t.path(QStringLiteral("anne.png"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        const QByteArray sheet = goldenWithPicture(picture);
        const QString p = t.put(QStringLiteral("anne.chr"), sheet);
        t.open(p);
        QCOMPARE(w.sheet.Image3->property("Tag").toString(), picture);
        QVERIFY(!w.sheet.Image3->pixmap().isNull());

        // With the file gone, the bytes compared below can come from the save alone and not from
        // what was put there before.
        QFile::remove(p);
        QCOMPARE(w.files.mnuSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        w.files.mnuSave->trigger();
        QCOMPARE(fileBytes(p), sheet);
        QCOMPARE(w.windowTitle(), QStringLiteral("anne marie's Dice"));
        QCOMPARE(t.recent(1), p);
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    void theGoldenSheetWithoutItsPicture()
    {
        // A picture that is gone leaves the picture empty: the save stores no path.
        Window t;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        t.open(p);
        t.w->files.mnuSave->trigger();
        // The picture's line is the one difference allowed; its IM- mark stays in place.
        QByteArray expected = golden();
        expected.replace("\"IM-/home/anne/pic.jpg\"", "\"IM-\"");
        QCOMPARE(fileBytes(p), expected);
    }

    void aPictureThatCannotBeLoadedIsAMissingOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a damaged picture") << "damaged";
        QTest::newRow("a file that is no picture") << "text";
        QTest::newRow("an empty file") << "empty";
        // Opening a pipe for reading waits until something writes to it, so a loader that simply
        // opened this path would hang the test.
        QTest::newRow("a named pipe") << "fifo";
    }
    // Whatever stands in the picture's place, the outcome is the same: an empty picture, no path
    // kept for it, no message, and a sheet that is otherwise open.
    void aPictureThatCannotBeLoadedIsAMissingOne()
    {
        QFETCH(QString, kind);
        Window t;
        frmMain &w = *t.w;
        const QString picture = t.path(QStringLiteral("anne.png"));
        if (kind == "folder" || kind == "fifo") {
            // putNoFile gives an empty path when it could not set up the folder or pipe; the test
            // must not go on as if it had.
            QVERIFY(!putNoFile(picture, kind).isEmpty());
        } else if (kind == "damaged") {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(picture));
            QByteArray bytes = fileBytes(picture);
            // In a PNG these 24 bytes are the 8-byte signature, the length and type of the first
            // chunk, and the width and height. The kind and size can be recognised, yet there is
            // no pixel to decode.
            bytes.truncate(24); // the header and nothing of the picture
            writeFile(picture, bytes);
        } else {
            writeFile(picture, kind == "text" ? QByteArray("no picture\r\n") : QByteArray());
        }
        const QString p = t.put(QStringLiteral("anne.chr"), goldenWithPicture(picture));
        t.open(p);
        // The rest of the sheet opens: the name, the path, the recent files; no picture.
        QCOMPARE(w.sheet.TxtC[0]->text(), QStringLiteral(" anne marie"));
        QCOMPARE(w.M.SheetPath, p);
        QCOMPARE(t.recent(1), p);
        QVERIFY(w.sheet.Image3->pixmap().isNull());
        QVERIFY(w.sheet.Image3->property("Tag").toString().isEmpty());
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    void saveAs()
    {
        Window t;
        frmMain &w = *t.w;
        t.open(t.put(QStringLiteral("anne.chr"), golden()));
        // A folder of its own for the copy shows that the remembered folder follows the save.
        QDir(t.sheets.path()).mkdir(QStringLiteral("copies"));
        const QString copy = t.path(QStringLiteral("copies/second.chr"));
        t.f.dialog->choose(copy);
        w.files.mnuSaveA->trigger();

        const FileDialogRequest asked = t.f.dialog->lastRequest();
        QCOMPARE(asked.title, QStringLiteral("Save Character As..."));
        QCOMPARE(asked.filters, QStringList { QStringLiteral("Character Sheet (*.chr)|*.chr") });
        // The suggested name is the character's name without the blank that the box shows before
        // it.
        QCOMPARE(asked.fileName, QStringLiteral("anne marie"));
        QCOMPARE(asked.folder, t.sheets.path());
        QVERIFY(asked.saveMode);
        QVERIFY(readChrFile(copy).ok);
        // From here on the copy is the open sheet: a plain save goes there, and it heads the
        // recent files with the first sheet behind it.
        QCOMPARE(w.M.SheetPath, copy);
        QCOMPARE(w.files.Dirlist, t.path(QStringLiteral("copies")));
        QCOMPARE(t.recent(1), copy);
        QCOMPARE(t.recent(2), t.path(QStringLiteral("anne.chr")));
        // The settings file was written before the save: it holds the list as it stood before.
        QCOMPARE(
            settingsLines().mid(17, 2), (QList<QByteArray> { "M" + t.path(QStringLiteral("anne.chr")).toUtf8(), "M" }));

        // A cancel, and a chosen folder without a name, write nothing.
        const QByteArray before = fileBytes(copy);
        // Changes the sheet so that an unwanted write would differ from the bytes kept in before.
        w.sheet.TxtC[CharacterNameField]->setText(QStringLiteral("Changed"));
        t.f.dialog->cancel();
        w.files.mnuSaveA->trigger();
        // The dialog is accepted here, unlike the cancel above, but the name is blanks. That must
        // count as no choice and not as a file name.
        t.f.dialog->choose(t.sheets.path(), QStringLiteral("  "));
        w.files.mnuSaveA->trigger();
        QCOMPARE(fileBytes(copy), before);
        QCOMPARE(w.M.SheetPath, copy);
    }

    void newSheetHasNoPathToSaveTo()
    {
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        t.open(p);
        QCOMPARE(w.files.mnuBlank->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        // New has to clear the path along with the boxes. If it stayed, the save below would put
        // the new sheet over the one opened before.
        w.files.mnuBlank->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("Ombrel's Vantry"));
        QVERIFY(w.M.SheetPath.isEmpty());
        checkBlankSheet(w);
        const QByteArray before = fileBytes(p);
        // Gives the sheet something to store, so that an unchanged file shows that the save did
        // not take place.
        w.sheet.TxtC[CharacterNameField]->setText(QStringLiteral("Someone"));
        w.files.mnuSave->trigger();
        QCOMPARE(fileBytes(p), before);
    }

    void aSheetThatCannotBeWritten()
    {
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        t.open(p);
        // The folder is gone: nothing can be written there.
        const QString gone = t.path(QStringLiteral("gone/anne.chr"));
        // Set directly, because the dialog is not what is tested here. The folder was not made, so
        // opening the file for writing fails.
        w.M.SheetPath = gone;
        // A marker: a save that succeeds puts the character's name in the title, so the text
        // staying shows that the steps after a success were left out.
        w.setWindowTitle(QStringLiteral("before"));
        // The return value tells the caller that the sheet is not stored. Exactly one message goes
        // with it, and it names the path that failed.
        QVERIFY(!w.files.cmdSaver_Click());
        QCOMPARE(t.f.messages->shown.size(), 1);
        QVERIFY(t.f.messages->shown[0].prompt.contains(gone));
        QCOMPARE(t.f.messages->shown[0].style, int(vbCritical));
        QCOMPARE(w.windowTitle(), QStringLiteral("before"));
        QCOMPARE(t.recent(1), p); // not reported as saved
        QVERIFY(!QFile::exists(gone));

    }

    // A full disk that cuts the sheet short at its start, in its middle or at its last byte, under
    // Save (Ctrl+S) over the open sheet and under Save As (a click in the File menu) over another
    // one: the old file keeps its bytes, nothing is left beside it, the save says so as for a
    // folder that cannot be written, and the caption and the recent files stay as they were.
    void aFullDiskKeepsTheOldSheet_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<int>("cut");
        for (const bool saveAs : { false, true }) {
            const char *command = saveAs ? "Save As" : "Save";
            QTest::addRow("%s, cut at the start", command) << saveAs << 0;
            QTest::addRow("%s, cut in the middle", command) << saveAs << 1;
            QTest::addRow("%s, cut at the end", command) << saveAs << 2;
        }
    }
    void aFullDiskKeepsTheOldSheet()
    {
        QFETCH(bool, saveAs);
        QFETCH(int, cut);
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        const QString other = t.put(QStringLiteral("other.chr"), golden());
        t.open(p);
        w.sheet.TxtC[CharacterNameField]->setText(QStringLiteral("Bob"));
        const QString target = saveAs ? other : p;
        const QString caption = w.windowTitle();
        const QStringList recent = { t.recent(1), t.recent(2), t.recent(3), t.recent(4) };
        const QStringList programFiles = folderEntries(t.f.programFolder());
        QTemporaryDir scratch;
        QVERIFY(writeChrFile(scratch.filePath(QStringLiteral("measured.chr")), w.files.sheetFromWindow()));
        const qint64 size = QFileInfo(scratch.filePath(QStringLiteral("measured.chr"))).size();

        QVERIFY(activate(&w));
        if (saveAs) {
            t.f.dialog->choose(other);
            QVERIFY(openMenu(&w, w.mnuFile));
        }
        QVERIFY(withFileSizeLimit(shortWriteRoom(cut, size), [&] {
            if (saveAs)
                clickEntry(w.mnuFile, w.files.mnuSaveA);
            else
                pressKeys(&w, w.files.mnuSave->shortcut());
        }));
        QCOMPARE(fileBytes(target), golden());
        QCOMPARE(fileBytes(p), golden());
        QCOMPARE(folderEntries(t.sheets.path()), (QStringList { "anne.chr", "other.chr" }));
        QCOMPARE(folderEntries(t.f.programFolder()), programFiles);
        QCOMPARE(t.f.messages->shown.size(), 1);
        QCOMPARE(t.f.messages->shown[0].prompt, QStringLiteral("The character sheet could not be saved to ") + target);
        QCOMPARE(t.f.messages->shown[0].style, int(vbCritical));
        QCOMPARE(t.f.messages->shown[0].title, QStringLiteral("Save Character Sheet"));
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE((QStringList { t.recent(1), t.recent(2), t.recent(3), t.recent(4) }), recent);

        // With room again the same keys save the sheet whole.
        pressKeys(&w, w.files.mnuSave->shortcut());
        QCOMPARE(fileBytes(target).size(), size);
        QVERIFY(fileBytes(target).startsWith("\"Character Sheet V.4\"\r\n\"Bob\"\r\n"));
        QCOMPARE(t.recent(1), target);
        QVERIFY(w.windowTitle() != caption);
    }

    // Paths no one can write, root included: a path under a regular file, a folder, a named pipe
    // where the sheet should be. The save says so and what stands there stays as it was.
    void aSheetPathThatIsNoFile_data() { addNoFileRows({ "under", "folder", "fifo" }); }
    void aSheetPathThatIsNoFile()
    {
        QFETCH(QString, kind);
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        t.open(p);
        // The path returned may differ from the one passed in: for a path under a regular file it
        // has to lie below the file that was made.
        const QString target = putNoFile(t.path(QStringLiteral("other.chr")), kind);
        QVERIFY(!target.isEmpty());
        w.M.SheetPath = target;
        w.setWindowTitle(QStringLiteral("before"));
        QVERIFY(!w.files.cmdSaver_Click());
        QCOMPARE(t.f.messages->shown.size(), 1);
        QVERIFY(t.f.messages->shown[0].prompt.contains(target));
        QCOMPARE(w.windowTitle(), QStringLiteral("before"));
        QCOMPARE(t.recent(1), p); // not reported as saved
        // The sheet opened before is checked too, since the failed save must not fall back to its
        // old path.
        QCOMPARE(fileBytes(p), golden());
        // The folder, pipe or regular file in the way must not be replaced or changed by the
        // attempt.
        QVERIFY(leftAsItWas(target, kind));
    }

    void damagedFilesGiveTheBlankSheet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QList<QByteArray> lines = golden().split('\n');
        // Splitting took away the line feed but left the CR on each piece, so adding the line feed
        // gives back the file's own bytes up to line n.
        auto firstLines = [&](int n) {
            QByteArray out;
            for (int i = 0; i < n; ++i)
                out += lines[i] + '\n';
            return out;
        };
        // Not any short file is damaged: 81, 93 and 96 lines do open, as shortFilesThatOpen shows,
        // but 82 lines do not.
        QTest::newRow("82 lines") << firstLines(82) << "short.chr";
        QTest::newRow("3 lines") << firstLines(3) << "short.chr";
        QTest::newRow("empty file") << QByteArray() << "empty.chr";
        QByteArray g17 = golden();
        // The line ends belong to the match, so a 13 inside some other line is left alone.
        g17.replace("\r\n\"13\"\r\n", "\r\n\"17\"\r\n");
        QTest::newRow("generation 17") << g17 << "g17.chr";
        QByteArray weapon = golden();
        // The sheet carries two firearms, so the indexes that fit are 0 and 1.
        weapon.replace("\"W1-1\"", "\"W1-5\"");
        QTest::newRow("firearm index past the list") << weapon << "weapon.chr";
        QByteArray specialty = golden();
        specialty.replace("\"A23-Pistols\"", "\"A51-Pistols\"");
        QTest::newRow("specialty index 51") << specialty << "specialty.chr";
        QByteArray willpower = golden();
        // The points are held in a qint16, whose highest value is 32767. Matching the 6 on the
        // next line as well picks out the willpower among the lines that hold a 5.
        willpower.replace("\r\n\"5\"\r\n\"6\"\r\n", "\r\n\"99999\"\r\n\"6\"\r\n");
        QTest::newRow("willpower beyond 16 bits") << willpower << "willpower.chr";
        QByteArray garbage;
        // A fixed pattern, the same in each run. As 7919 is odd, 256 steps go through all byte
        // values once, so the 4096 bytes include zeros, quotes and line breaks.
        for (int i = 0; i < 4096; ++i)
            garbage += char((i * 7919 + 13) % 256);
        QTest::newRow("binary garbage") << garbage << "garbage.chr";
        // The .txt ending sends this one to the import, which must fail in the same way as a
        // damaged sheet.
        QTest::newRow("a plain-text sheet that does not import")
            << QByteArray("Name: Anne\r\nDisciplines\r\nCelerity  :  2  Herd  1\r\n") << "anne.txt";
    }
    void damagedFilesGiveTheBlankSheet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        Window t;
        frmMain &w = *t.w;
        const QString good = t.put(QStringLiteral("good.chr"), golden());
        // A good sheet comes first, so the blank sheet checked below has to be the work of the
        // failed open and not the state after the start.
        t.open(good);
        QVERIFY(!w.sheet.TxtC[CharacterNameField]->text().isEmpty());
        const QList<QByteArray> settingsBefore = settingsLines();
        const qint16 wpLeft = w.M.WPLeft;

        bytes.replace("@SHEETS@", t.sheets.path().toUtf8());
        const QString damaged = t.put(name, bytes);
        t.open(damaged);
        checkBlankSheet(w);
        QVERIFY(w.M.SheetPath.isEmpty());
        QCOMPARE(w.M.HoldEvents, qint16(0));
        // No common tail: the recent files, the settings file and the points left are as they were.
        QCOMPARE(t.recent(1), good);
        QVERIFY(!t.recentShown(2));
        // The file was last written before good.chr joined the list. Another write would now put
        // that path at index 17, so equal lines show that none took place.
        QCOMPARE(settingsLines(), settingsBefore);
        QCOMPARE(w.M.WPLeft, wpLeft);
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    void filesThatAreNoSheets()
    {
        Window t;
        frmMain &w = *t.w;
        // Missing, a folder, a path in quotes.
        for (const QString &p : { t.path(QStringLiteral("missing.chr")), t.sheets.path(),
                 QLatin1Char('"') + t.put(QStringLiteral("q.chr"), golden()) + QLatin1Char('"') }) {
            w.sheet.txtFile->setText(p);
            w.cmdOK_Click();
            checkBlankSheet(w);
            QVERIFY(w.M.SheetPath.isEmpty());
        }
        // Three failed opens leave the list empty, so its separator stays hidden as well.
        QVERIFY(!w.files.mnuRecent[FilesPart::kRecentSeparator]->isVisible());
    }

    void aFolderNamedLikeATextFileHoldsSheets()
    {
        // Only the file's own extension sends it to the import; the folder that holds the sheet is
        // remembered, dot and all.
        Window t;
        // The dot stands in the folder's name. Looking for an ending in the whole path, or cutting
        // the folder at its dot, would go wrong here.
        QVERIFY(QDir(t.sheets.path()).mkdir(QStringLiteral("old.txt")));
        const QString p = t.put(QStringLiteral("old.txt/anne.chr"), golden());
        t.open(p);
        QCOMPARE(t.w->M.SheetPath, p);
        QCOMPARE(t.w->sheet.TxtC[CharacterNameField]->text(), QStringLiteral(" anne marie"));
        QCOMPARE(t.w->files.Dirlist, t.path(QStringLiteral("old.txt")));
    }

    void shortFilesThatOpen_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::newRow("81 lines") << 81;
        QTest::newRow("93 lines") << 93;
        QTest::newRow("96 lines") << 96;
    }
    // The sheet opens with what the lines hold. The basic values are there in each row, and what
    // would have come from later lines stays empty.
    void shortFilesThatOpen()
    {
        QFETCH(int, lineCount);
        Window t;
        frmMain &w = *t.w;
        const QList<QByteArray> lines = golden().split('\n');
        QByteArray bytes;
        for (int i = 0; i < lineCount; ++i)
            bytes += lines[i] + '\n';
        const QString p = t.put(QStringLiteral("short.chr"), bytes);
        t.open(p);
        QCOMPARE(w.M.SheetPath, p);
        QCOMPARE(w.sheet.TxtC[CharacterNameField]->text(), QStringLiteral(" anne marie"));
        QCOMPARE(w.sheet.TxtV[HumanityBox]->text(), QStringLiteral("6"));
        // The background text needs at least 94 lines, so it is empty for 81 and 93 and filled for
        // 96.
        QCOMPARE(w.sheet.TxtHst->toPlainText().isEmpty(), lineCount < 94);
        // Without keyed lines nothing of them is there.
        QVERIFY(w.sheet.TxtS[0]->text().isEmpty());
        QVERIFY(w.M.Specialties[11].isEmpty());
        QCOMPARE(t.recent(1), p);
    }

    void mutatedCopiesNeverCrash()
    {
        Window t;
        frmMain &w = *t.w;
        const QByteArray g = golden();
        // The fixed seed makes each run try the same 60 files, so a failure can be repeated. The
        // product wraps at 32 bits, which is well defined for the unsigned type.
        quint32 seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = g;
            // One to eight edits, so some copies stay close to a good sheet and get far into the
            // reading before they fail.
            const int edits = 1 + int(next() % 8);
            for (int e = 0; e < edits; ++e) {
                const int at = int(next() % quint32(bytes.size()));
                switch (next() % 4) {
                case 0:
                    bytes[at] = char(next() % 256);
                    break;
                // Takes out up to 199 bytes, which can cut through lines and quotes; near the end,
                // remove() stops at the last byte.
                case 1:
                    bytes.remove(at, int(next() % 200));
                    break;
                case 2:
                    // Repeats up to 79 bytes from elsewhere in the copy, so that valid pieces turn
                    // up in the wrong place.
                    bytes.insert(at, bytes.mid(int(next() % quint32(bytes.size())), int(next() % 80)));
                    break;
                default:
                    // Adds a firearm line with an index from -2 to 4. With two firearms in the
                    // sheet, some of these fit and others lie on either side of the list.
                    bytes.insert(at, "\"W1-" + QByteArray::number(int(next() % 7) - 2) + "\"\r\n");
                    break;
                }
            }
            const QString p = t.put(QStringLiteral("mutated.chr"), bytes);
            w.sheet.txtFile->setText(p);
            w.cmdOK_Click();
            // Either it opened as that path, or it gave the blank sheet.
            QVERIFY(w.M.SheetPath == p || w.M.SheetPath.isEmpty());
            // A refused copy must be cleared completely. The window is the same in all rounds, so
            // anything left from an earlier round would show here.
            if (w.M.SheetPath.isEmpty())
                checkBlankSheet(w);
        }
    }

    void theRecentFiles()
    {
        Window t;
        frmMain &w = *t.w;
        QStringList p;
        for (const char *name : { "a.chr", "b.chr", "c.chr", "d.chr", "e.chr", "A.chr" })
            p << t.put(QString::fromLatin1(name), golden());
        // Reads all four places at each call; a free place gives an empty text.
        auto list = [&t] { return QStringList { t.recent(1), t.recent(2), t.recent(3), t.recent(4) }; };

        t.open(p[0]);
        t.open(p[1]);
        QCOMPARE(list(), (QStringList { p[1], p[0], "", "" }));
        QVERIFY(t.recentShown(2) && !t.recentShown(3));
        t.open(p[0]); // opened again: once in the list, first
        QCOMPARE(list(), (QStringList { p[0], p[1], "", "" }));
        t.open(p[2]);
        t.open(p[3]);
        t.open(p[4]); // a fifth file drops the oldest
        // The oldest is b and not a, because opening a again moved it to the front. The list had a
        // and b, then c, d and e came before them.
        QCOMPARE(list(), (QStringList { p[4], p[3], p[2], p[0] }));
        t.open(p[5]); // letter case makes another file
        QCOMPARE(list(), (QStringList { p[5], p[4], p[3], p[2] }));

        // Choosing an entry opens it and puts it first.
        w.files.mnuRecent[3]->trigger();
        QCOMPARE(w.M.SheetPath, p[3]);
        QCOMPARE(list(), (QStringList { p[3], p[5], p[4], p[2] }));

        // An entry whose file is gone gives the blank sheet and stays.
        QFile::remove(p[4]);
        w.files.mnuRecent[3]->trigger();
        checkBlankSheet(w);
        QCOMPARE(list(), (QStringList { p[3], p[5], p[4], p[2] }));

        // A path with "&" shows as it is.
        const QString amp = t.put(QStringLiteral("R&D.chr"), golden());
        t.open(amp);
        QCOMPARE(t.recent(1), amp);
        // A single & in a menu text marks the shortcut letter and would not be shown. The menu
        // text doubles it, while recentCaption gives the plain path.
        QVERIFY(w.files.mnuRecent[1]->text().endsWith(QStringLiteral("R&&D.chr")));
    }

    void theOpenDialog()
    {
        Window t;
        frmMain &w = *t.w;
        // The dialog starts in the folder the settings file names.
        QDir(t.sheets.path()).mkdir(QStringLiteral("stored"));
        const QString stored = t.path(QStringLiteral("stored"));
        // Written after the program has started, so the folder must be read when Open is chosen.
        // Two lines are enough for that.
        t.f.writeProgramFile(QStringLiteral("Quorrel.sys"), "/\r\n" + stored.toUtf8() + "\r\n");
        t.f.dialog->cancel();
        w.files.mnuOpen->trigger();
        // A cancelled dialog still shows the folder it was given, and the folder is remembered
        // though no sheet was opened.
        QCOMPARE(t.f.dialog->lastRequest().folder, stored);
        QCOMPARE(w.files.Dirlist, stored);
        QVERIFY(w.M.SheetPath.isEmpty());

        // A name of blanks opens nothing.
        const QString before = w.sheet.txtFile->text();
        t.f.dialog->choose(stored, QStringLiteral(" "));
        w.files.mnuOpen->trigger();
        QVERIFY(w.M.SheetPath.isEmpty());
        // The chosen path does reach the path box; what the blank name prevents is the opening.
        QVERIFY(w.sheet.txtFile->text() != before);

        // Import asks for a plain-text sheet; a .chr file chosen there is read as a sheet.
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        // The ending of the file decides how it is read, not the menu entry it was chosen from.
        t.f.dialog->choose(p);
        QCOMPARE(w.files.mnuImport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        w.files.mnuImport->trigger();
        QCOMPARE(t.f.dialog->lastRequest().title, QStringLiteral("Import a VtMChar ASCII Sheet"));
        QCOMPARE(
            t.f.dialog->lastRequest().filters, QStringList { QStringLiteral("VtMChar ASCII Sheets (*.txt)|*.txt") });
        QCOMPARE(w.M.SheetPath, p);
        // The folder is remembered from the opened sheet.
        QCOMPARE(w.files.Dirlist, t.sheets.path());
    }

    void theMenuInItsOrder()
    {
        Window t;
        QStringList captions;
        // actions() lists hidden entries as well, so the four unused recent files appear as empty
        // captions, with their separator before Exit.
        for (QAction *a : t.w->mnuFile->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions,
            (QStringList { "&New", "-", "&Open", "&Import ASCII", "-", "&Save", "Save As...", "&Export Text", "-", "",
                "", "", "", "-", "&Exit" }));
        QCOMPARE(t.w->files.mnuOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(t.w->files.mnuExport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        // Save As is the one entry of the file commands checked here that must have no shortcut;
        // the others are checked in this test and where they are used.
        QVERIFY(t.w->files.mnuSaveA->shortcut().isEmpty());
    }

    void theCommandLine_data()
    {
        QTest::addColumn<bool>("bareName");
        QTest::newRow("full path") << false;
        QTest::newRow("bare name from the remembered folder") << true;
    }
    void theCommandLine()
    {
        QFETCH(bool, bareName);
        ProgramFixture f;
        QTemporaryDir sheets;
        const QString p = QDir(sheets.path()).filePath(QStringLiteral("anne.chr"));
        writeFile(p, golden());
        // Must be in place before the start, because the command line is handled during it and a
        // bare name needs the remembered folder.
        f.writeProgramFile(QStringLiteral("Quorrel.sys"), "/\r\n" + sheets.path().toUtf8() + "\r\n");
        // Both rows must end in the same full path, in the sheet's path as well as in the recent
        // files.
        f.start({ bareName ? QStringLiteral("anne.chr") : p });
        frmMain &w = f.program->main();
        QCOMPARE(w.M.SheetPath, p);
        QCOMPARE(w.sheet.TxtC[CharacterNameField]->text(), QStringLiteral(" anne marie"));
        QCOMPARE(w.files.recentCaption(1), p);
        QVERIFY(w.loadStepErrors.isEmpty());
    }

    // A sheet in a folder whose name holds a dot leaves that folder remembered: at the next start a
    // bare name on the command line opens the sheet beside it, not one in the folder above.
    void aBareNameOpensBesideTheLastSheet()
    {
        ProgramFixture f;
        QTemporaryDir sheets;
        QVERIFY(QDir(sheets.path()).mkpath(QStringLiteral(".local/my.sheets")));
        const QString folder = QDir(sheets.path()).filePath(QStringLiteral(".local/my.sheets"));
        const QString p = QDir(folder).filePath(QStringLiteral("anne.chr"));
        writeFile(p, golden());
        // A decoy with the same name one folder up. If the dot cut the remembered folder short,
        // this file would be found, and it gives no sheet.
        writeFile(QDir(sheets.path()).filePath(QStringLiteral("anne.chr")), QByteArray("not a sheet\r\n"));
        f.start({ p });
        QCOMPARE(f.program->main().files.Dirlist, folder);

        // The second start gets the folder from the settings the first one left, so this covers
        // both the writing and the reading of it.
        f.restart({ QStringLiteral("anne.chr") });
        frmMain &w = f.program->main();
        QCOMPARE(w.sheet.txtFile->text(), p);
        QCOMPARE(w.M.SheetPath, p);
        QCOMPARE(w.sheet.TxtC[CharacterNameField]->text(), QStringLiteral(" anne marie"));
    }

    // The same sheet opened again over itself, with boxes edited since, and with a trait ticked
    // into the pool or not: every box shows its text from the file again, none keeps an undo step,
    // and the sheet saves back byte for byte.
    void theSameSheetOpenedAgain_data()
    {
        QTest::addColumn<bool>("traitTicked");
        QTest::newRow("nothing picked") << false;
        QTest::newRow("a trait ticked") << true;
    }
    void theSameSheetOpenedAgain()
    {
        QFETCH(bool, traitTicked);
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.chr"), golden());
        t.open(p);
        const auto boxes = [&w] {
            QList<QLineEdit *> all;
            SheetPart &s = w.sheet;
            all.append(QList<QLineEdit *>(s.Txt.begin(), s.Txt.end()));
            all.append(QList<QLineEdit *>(s.TxtA.begin(), s.TxtA.end()));
            all.append(QList<QLineEdit *>(s.TxtS.begin(), s.TxtS.end()));
            all.append(QList<QLineEdit *>(s.TxtS1.begin(), s.TxtS1.end()));
            all.append(QList<QLineEdit *>(s.TxtC.begin(), s.TxtC.end()));
            all.append(QList<QLineEdit *>(s.TxtB.begin(), s.TxtB.end()));
            all.append(QList<QLineEdit *>(s.Txtm.begin(), s.Txtm.end()));
            all.append(QList<QLineEdit *>(s.TxtMF.begin(), s.TxtMF.end()));
            all.append(QList<QLineEdit *>(s.TxtV.begin(), s.TxtV.end()));
            return all;
        };
        QStringList opened;
        for (const QLineEdit *box : boxes())
            opened.append(box->text());

        // Edits a user makes: one box typed into and put back as it was (its undo steps stay),
        // one typed into, one emptied.
        QLineEdit *typed = w.sheet.TxtMF[0];
        QVERIFY(!typed->text().isEmpty());
        typed->end(false);
        typed->insert(QStringLiteral("x"));
        typed->backspace();
        QCOMPARE(typed->text(), opened.at(boxes().indexOf(typed)));
        w.sheet.TxtMF[1]->end(false);
        w.sheet.TxtMF[1]->insert(QStringLiteral("x"));
        w.sheet.Txtm[0]->selectAll();
        w.sheet.Txtm[0]->del();
        QVERIFY(typed->isUndoAvailable());
        if (traitTicked)
            w.sheet.Chk1[0]->setChecked(true);

        t.open(p);
        QStringList again;
        for (const QLineEdit *box : boxes()) {
            again.append(box->text());
            QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
            QCOMPARE(box->cursorPosition(), box->text().size());
        }
        QCOMPARE(again, opened);
        QVERIFY(!w.sheet.Chk1[0]->isChecked());
        w.files.mnuSave->trigger();
        QByteArray expected = golden();
        expected.replace("\"IM-/home/anne/pic.jpg\"", "\"IM-\"");
        QCOMPARE(fileBytes(p), expected);
    }

    // Text that the program puts into a box leaves nothing there to undo: after File > New, an open
    // over another sheet or an import that leaves the box empty, Ctrl+Z in the box brings nothing of
    // the former character back (not even what the user had typed into it), and the next save
    // writes none of it. What the user types afterwards still undoes.
    void emptiedBoxesUndoNothing_data()
    {
        QTest::addColumn<QString>("how"); // "new" (File > New), "open" or "import"
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("former");
        const QList<std::pair<const char *, const char *>> boxes = { { "name", "anne marie" },
            { "discipline", "Thaumaturgy" }, { "merit", "Dark Secret (-1)" }, { "path name", "Humanity" },
            { "notes", "Line one" }, { "firearm list", "M16" } };
        for (const auto &[box, former] : boxes) {
            QTest::addRow("new, %s", box) << "new" << box << former;
            QTest::addRow("open, %s", box) << "open" << box << former;
        }
        // The import fills the name, the disciplines and the merits again.
        QTest::addRow("import, path name") << "import" << "path name" << "Humanity";
        QTest::addRow("import, notes") << "import" << "notes" << "Line one";
        QTest::addRow("import, firearm list") << "import" << "firearm list" << "M16";
    }
    void emptiedBoxesUndoNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, box);
        QFETCH(QString, former);
        Window t;
        frmMain &w = *t.w;
        SheetPart &s = w.sheet;
        t.open(t.put(QStringLiteral("anne.chr"), golden()));

        int page = DemographicsPage;
        QWidget *edit = s.TxtC[CharacterNameField];
        if (box == QLatin1String("discipline")) {
            page = DisciplinesPage;
            edit = s.TxtS[2];
        } else if (box == QLatin1String("path name")) {
            page = DisciplinesPage;
            edit = s.TxtC[PathNameField];
        } else if (box == QLatin1String("merit")) {
            page = MeritsFlawsPage;
            edit = s.TxtMF[1];
        } else if (box == QLatin1String("notes")) {
            page = NotesPage;
            edit = s.TxtHst;
        } else if (box == QLatin1String("firearm list")) {
            edit = w.combat.cmbW->lineEdit();
        }
        const auto text = [edit] {
            if (auto *notes = qobject_cast<QPlainTextEdit *>(edit))
                return notes->toPlainText();
            return static_cast<QLineEdit *>(edit)->text();
        };
        const auto showAndFocus = [&] {
            QTest::mouseClick(s.optA[size_t(page)], Qt::LeftButton);
            edit->setFocus(Qt::MouseFocusReason);
        };
        const auto undo = [edit] { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); };

        showAndFocus();
        QVERIFY2(text().contains(former), qPrintable(text()));
        QTest::keyClicks(edit, QStringLiteral("typed"));

        if (how == QLatin1String("open")) {
            // The second sheet has no name, no clan, two disciplines, one merit, no path name, no
            // notes, no firearm.
            QList<QByteArray> lines = golden().split('\n');
            lines[1] = lines[2] = lines[93] = "\"\"\r";
            QByteArray other = lines.join('\n');
            const QList<std::pair<const char *, const char *>> changes = { { "\"C-Humanity\"", "\"C-\"" },
                { "\"D1-Thaumaturgy\"\r\n\"D2-3\"\r\n", "" }, { "\"M1-Dark Secret (-1)\"\r\n", "" },
                { "\"F- Pistols:  Glock 17\"\r\n", "" }, { "\"F- Rifles:  M16\"\r\n", "" } };
            for (const auto &[from, to] : changes) {
                QVERIFY(other.contains(from));
                other.replace(from, to);
            }
            t.open(t.put(QStringLiteral("other.chr"), other));
            QVERIFY(!w.M.SheetPath.isEmpty());
        } else if (how == QLatin1String("import")) {
            const QByteArray generated = fileBytes(QStringLiteral(VANTRY_TEST_DATA "/vtmchar_sheet.txt"));
            t.f.dialog->choose(t.put(QStringLiteral("generated.txt"), generated));
            w.files.mnuImport->trigger();
            QVERIFY(!s.TxtC[CharacterNameField]->text().isEmpty());
        } else {
            QVERIFY(activate(&w));
            pressKeys(&w, w.files.mnuBlank->shortcut());
        }
        QCOMPARE(text(), QString());

        showAndFocus();
        undo();
        undo();
        QCOMPARE(text(), QString());
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(text(), QString());
        const QString saved = t.path(QStringLiteral("saved.chr"));
        t.f.dialog->choose(saved);
        w.files.mnuSaveA->trigger();
        const QByteArray bytes = fileBytes(saved);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains(former.toLatin1()));
        QVERIFY(!bytes.contains("typed"));

        // The user's own typing undoes as before.
        showAndFocus();
        QTest::keyClicks(edit, QStringLiteral("Zed"));
        QCOMPARE(text(), QStringLiteral("Zed"));
        undo();
        QCOMPARE(text(), QString());
    }

    // A value longer than 32,767 characters (the usual limit of a line box) stands whole in its box
    // and is saved whole again.
    void longValuesStayWhole()
    {
        Window t;
        frmMain &w = *t.w;
        const auto longText = [](const char *start) {
            QByteArray text = start;
            while (text.size() < 40000)
                text += " and on " + QByteArray::number(text.size());
            return text;
        };
        const QByteArray name = longText("anne"), conceptText = longText("Ex-cop"), path = longText("Humanity"),
                         merit = longText("Acute Sense");
        QByteArray bytes = golden();
        for (const auto &[from, to] : { std::pair { QByteArray("\"anne marie\""), "\"" + name + '"' },
                 std::pair { QByteArray("\"Ex-\"cop\"\""), "\"" + conceptText + '"' },
                 std::pair { QByteArray("\"C-Humanity\""), "\"C-" + path + '"' },
                 std::pair { QByteArray("\"M1-Acute Sense (1)\""), "\"M1-" + merit + '"' } }) {
            QVERIFY(bytes.contains(from));
            bytes.replace(from, to);
        }
        const QString p = t.put(QStringLiteral("long.chr"), bytes);
        t.open(p);
        QVERIFY(!w.M.SheetPath.isEmpty());
        SheetPart &s = w.sheet;
        QCOMPARE(s.TxtC[CharacterNameField]->text(), QLatin1Char(' ') + QString::fromLatin1(name));
        QCOMPARE(s.TxtC[ConceptField]->text(), QLatin1Char(' ') + QString::fromLatin1(conceptText));
        QCOMPARE(s.TxtC[PathNameField]->text(), QString::fromLatin1(path));
        QCOMPARE(s.TxtMF[0]->text(), QString::fromLatin1(merit));

        w.files.mnuSave->trigger();
        bytes.replace("\"IM-/home/anne/pic.jpg\"", "\"IM-\"");
        QCOMPARE(fileBytes(p), bytes);
    }

    // A character named in letters the code page lacks, in a folder so named: Save As keeps every
    // letter, the line that fits the page stays in it, and the recent entry survives a restart.
    void lettersOutsideTheCodePage()
    {
        Window t;
        frmMain &w = *t.w;
        const QString folder = t.path(u"Zoë Łucja Ω"_s);
        QVERIFY(QDir().mkdir(folder));
        t.open(t.put(QStringLiteral("anne.chr"), golden()));
        w.sheet.TxtC[CharacterNameField]->setText(u"Zoë Łucja"_s);
        w.sheet.TxtC[NatureField]->setText(u"Zoë"_s);
        w.sheet.TxtC[ConceptField]->setText(u"Ω"_s);
        w.sheet.TxtHst->setPlainText(u"Ж\nline two"_s);
        const QString sheet = QDir(folder).filePath(u"Zoë Łucja.chr"_s);
        t.f.dialog->choose(sheet);
        QVERIFY(activate(&w));
        QVERIFY(openMenu(&w, w.mnuFile));
        clickEntry(w.mnuFile, w.files.mnuSaveA);

        QCOMPARE(t.f.dialog->lastRequest().fileName, u"Zoë Łucja"_s);
        const QList<QByteArray> lines = fileBytes(sheet).split('\n');
        QVERIFY(lines.size() > 96);
        QCOMPARE(lines[1], QByteArray("\"Zo\xC3\xAB \xC5\x81ucja\"\r"));
        QCOMPARE(lines[4], QByteArray("\"Zo\xEB\"\r")); // fits the page: one byte, as ever
        QCOMPARE(lines[6], QByteArray("\"\xCE\xA9\"\r"));
        QCOMPARE(lines[93], QByteArray("\"\xD0\x96|line two\"\r"));
        QCOMPARE(lines[0], QByteArray("\"Character Sheet V.4\"\r"));
        QCOMPARE(w.windowTitle(), u"Zoë Łucja's Dice"_s);
        QCOMPARE(t.recent(1), sheet);

        // Exit writes the settings file; the next start reads it and opens the entry.
        pressKeys(&w, w.mnuExit->shortcut());
        QCOMPARE(t.f.ends, 1);
        QCOMPARE(settingsLines().value(1), folder.toUtf8());
        QCOMPARE(settingsLines().value(17), "M" + sheet.toUtf8());
        t.f.restart();
        frmMain &again = t.f.program->main();
        QCOMPARE(again.files.recentCaption(1), sheet);
        QCOMPARE(again.files.Dirlist, folder);
        again.files.mnuRecent[1]->trigger();
        QCOMPARE(again.M.SheetPath, sheet);
        QCOMPARE(again.sheet.TxtC[CharacterNameField]->text().trimmed(), u"Zoë Łucja"_s);
        QCOMPARE(again.sheet.TxtC[NatureField]->text().trimmed(), u"Zoë"_s);
        QCOMPARE(again.sheet.TxtC[ConceptField]->text().trimmed(), u"Ω"_s);
        QCOMPARE(again.sheet.TxtHst->toPlainText(), u"Ж\nline two"_s);
        QCOMPARE(again.windowTitle(), u"Zoë Łucja's Dice"_s);
    }

    // A sheet opened over another on the shown window: once events have run, the window shows
    // what the open changed, as a repaint of every control would.
    void theWindowShowsTheOpenedSheet()
    {
        // No blinking cursor asks for a repaint of its own afterwards.
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        // The flash time belongs to the whole application. The guard puts it back even when a
        // failed check returns early, so later tests are not affected.
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window t;
        frmMain &w = *t.w;
        w.show();
        // Lets the window be drawn and waiting events run; the same wait follows each open, so
        // that the picture taken is of a settled window.
        QTest::qWait(50);
        const QString a = t.put(QStringLiteral("anne.chr"), golden());
        QByteArray other = golden();
        // The second sheet must differ visibly from the first, or a window that was not redrawn
        // would pass.
        other.replace("anne marie", "someone else entirely");
        other.replace("Survivor", "Bravo-Nature");
        const QString b = t.put(QStringLiteral("b.chr"), other);
        t.open(a);
        QTest::qWait(50);
        t.open(b);
        QTest::qWait(50);
        const QImage one = w.windowHandle()->screen()->grabWindow(w.winId()).toImage();
        // Asks each control to paint itself anew. Where the open forgot to ask for a repaint, the
        // first picture still shows old content and the second does not.
        for (QWidget *c : w.findChildren<QWidget *>())
            c->update();
        w.update();
        QTest::qWait(50);
        const QImage two = w.windowHandle()->screen()->grabWindow(w.winId()).toImage();
        // Two empty pictures would compare as equal, so the grab has to be checked before the
        // comparison means anything.
        QVERIFY(!one.isNull());
        QCOMPARE(one, two);
    }

};

// QTEST_MAIN sets up the QApplication that the windows need and runs the slots in the order they
// are declared.
QTEST_MAIN(tst_SheetFiles)
#include "tst_sheetfiles.moc"
