// Importing a generator's plain-text sheet and exporting the sheet as text through the File menu of
// a started program: the imported fields on the window and the open's common tail after them,
// damaged imports, the golden export byte for byte, a cancelled and an unwritable export.
#include <QTest>

#include "core/app/Clock.h"
#include "core/files/ChrSheet.h"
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
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vantry;
using namespace vantry::test;
using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, the same result as an empty file, so a test that
// must tell the two apart asks QFile::exists as well.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// VANTRY_TEST_DATA has to be a string literal, since it is joined to the slash when the source is
// compiled.
QByteArray testData(const char *name)
{
    return fileBytes(QStringLiteral(VANTRY_TEST_DATA "/") + QLatin1String(name));
}

// The settings file cut into lines without their line ends. Indexes start at 0, so value(17) in
// the import test is the eighteenth line.
QList<QByteArray> settingsLines()
{
    QList<QByteArray> lines = fileBytes(programFile(QStringLiteral("Quorrel.sys"))).split('\n');
    // A file that ends in a line feed splits into one empty piece too many. It goes before the
    // loop below, so that it does not count as a line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // chop takes off the last byte whatever it is, so this holds only while each line ends in CR
    // LF.
    for (QByteArray &l : lines)
        l.chop(1); // the CR
    return lines;
}

// Builds a row with the texts kept as given, blanks at the ends included. The level stays text
// too.
PathTableRow pathRow(const char *path, const char *power, const char *level)
{
    PathTableRow r;
    r.field[0] = QString::fromUtf8(path);
    r.field[1] = QString::fromUtf8(power);
    r.field[2] = QString::fromUtf8(level);
    return r;
}

// A started program with pinned clocks, a folder for files and the golden sheet opened.
struct Window
{
    ProgramFixture f;
    QTemporaryDir files;
    // A different moment from the program's own clock set in the constructor. The import test
    // expects the key 20240229131415, which is this date and time run together, so a key taken
    // from the other clock would fail there.
    ScriptedClock opened { QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)) };
    frmMain *w = nullptr;
    QString good;

    // The order matters: the program's clock is replaced before start, the main window exists only
    // after it, and the clock for opening files must be in place before the golden sheet is
    // opened. Each test therefore begins with good.chr as the newest recent file.
    Window()
    {
        f.program->clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2024, 3, 7), QTime(21, 5, 9)));
        f.start();
        w = &f.program->main();
        w->files.clock = &opened;
        good = put(QStringLiteral("good.chr"), testData("golden.chr"));
        // The sheet is opened by its path in the text box, so no dialog answer is queued or used
        // up here.
        w->sheet.txtFile->setText(good);
        w->cmdOK_Click();
    }
    // Only builds the name and creates nothing, which lets tests ask for files that do not exist.
    QString path(const QString &name) const { return QDir(files.path()).filePath(name); }
    // Writes or overwrites a file in the temporary folder and returns its path, even when the file
    // could not be opened. The local QFile closes as the function returns, so the caller finds the
    // bytes on disk.
    QString put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
        return path(name);
    }
    // The answer has to be queued before the trigger, because the action asks the dialog and
    // finishes its work before trigger returns. The tests check the window straight afterwards.
    void import(const QString &p)
    {
        f.dialog->choose(p);
        w->files.mnuImport->trigger();
    }
    void exportTo(const QString &p)
    {
        f.dialog->choose(p);
        w->files.mnuExport->trigger();
    }
    // The index starts at 1, which is the file used last.
    QString recent(int i) const { return w->files.recentCaption(i); }
    // The window active and the focus in a box, so that a move of the focus shows.
    void focusOn(QWidget *box)
    {
        // Qt reports a focus widget only in the active window, so the window is shown and
        // activated before the box is given the focus.
        w->show();
        QApplication::setActiveWindow(w);
        box->setFocus();
        // A failed QCOMPARE leaves only this helper. The test is marked as failed, but its
        // remaining lines still run.
        QCOMPARE(QApplication::focusWidget(), box);
    }
};

// The sheet of the golden export on the window, as a user would have filled it.
void fillGoldenExportSheet(frmMain &w)
{
    SheetPart &s = w.sheet;
    Module1 &M = w.M;
    // The row numbers fit the level boxes set at the end of this function at five rows to a box:
    // box 0 at level 3 covers rows 1 to 3, box 2 at level 1 gives 2 * 5 + 1 = 11, and the necro
    // box 1 at level 2 gives 1 * 5 + 2 = 7. Change the rows and the boxes together.
    M.ThaumTable[1] = pathRow("Path of Blood", "Taste", "1");
    M.ThaumTable[2] = pathRow("Path of Blood", "Scent", "2");
    M.ThaumTable[3] = pathRow("Path of Blood", " Theft of Vitae ", "3");
    M.ThaumTable[11] = pathRow("Movement of the Mind", "Lift", "1");
    M.NecroTable[7] = pathRow("Bone Path", "Spectral Body", "2");

    // Clears the golden sheet that Window opened. It must come before the fields below, which it
    // would otherwise empty again.
    w.files.mnuBlank->trigger();
    // findText matches the whole text, so the leading blank is needed. Without a match it returns
    // -1, which would leave no clan chosen.
    s.cmbClan->setCurrentIndex(s.cmbClan->findText(QStringLiteral(" Brujah")));
    s.Combo2->setCurrentIndex(s.Combo2->findText(QStringLiteral("12th")));
    const QStringList demographics
        = { QString::fromUtf8(" Anne Lef\u00e8vre"), " Brujah", " 12", " Survivor", "Bravo ", "Ex-cop", "Humanity",
              "120", " 25" };
    // The texts go in by index, so their order is that of the TxtC boxes: index 2 is the
    // generation and index 3 the nature. Blanks at the ends differ between fields, and the golden
    // file fixes how each comes out.
    for (int i = 0; i < 9; ++i)
        s.TxtC[i]->setText(demographics[i]);
    // 9 attributes, three groups of 10 and 6 custom abilities make the 45 boxes. Among the plain
    // numbers stand "2 dots", "x", " 4", "0" and empty texts, so the golden file also covers
    // ratings that are not clean digits.
    const char *ratings[45] = { "3", "2 dots", "3", "2", "1", "2", "3", "2", "2", // attributes
        "1", "2", "3", "2", "", "1", "x", "1", "2", "1", // talents
        "", "0", "1", "", "2", "1", "", "", "2", "", // skills
        " 4", "", "", "1", "", "", "", "2", "", "", // knowledges
        "2", "5", "", "", "", "" }; // custom abilities
    for (int i = 0; i < 45; ++i)
        s.Txt[i]->setText(QString::fromLatin1(ratings[i]));
    // Box 1 stays unnamed. Taken by position with the last six ratings, Pool has 2, the unnamed
    // ability has 5 and Tarot has none, so a name without a rating and a rating without a name
    // both reach the export.
    s.TxtA[0]->setText(QStringLiteral("Pool"));
    s.TxtA[2]->setText(QStringLiteral("Tarot"));
    s.TxtS[0]->setText(QStringLiteral("Celerity"));
    s.TxtS1[0]->setText(QStringLiteral("2"));
    s.TxtS[1]->setText(QStringLiteral(" Thaumaturgy "));
    s.TxtS1[1]->setText(QStringLiteral("3"));
    // A name without a level, after three empty rows.
    s.TxtS[5]->setText(QStringLiteral("Potence"));
    const QStringList virtues = { "3", "4", "2", "5", "6", "10", "1" };
    for (int i = 0; i < 7; ++i)
        s.TxtV[i]->setText(virtues[i]);
    s.Txtm[0]->setText(QStringLiteral("Resources"));
    s.TxtB[0]->setText(QStringLiteral("3"));
    s.Txtm[1]->setText(QStringLiteral("Contacts"));
    s.TxtB[1]->setText(QStringLiteral("2"));
    // The last background is named but has no rating, and the rows between it and Contacts are
    // empty.
    s.Txtm[9]->setText(QStringLiteral("Herd"));
    s.TxtMF[0]->setText(QStringLiteral("Acute Sense (1)"));
    s.TxtMF[3]->setText(QStringLiteral("Dark Secret (-1)"));
    // The text has bare line feeds and a letter outside ASCII, so the byte comparison also covers
    // line ends and encoding.
    s.TxtHst->setPlainText(QString::fromUtf8("Line one\nLine two\nCaf\u00e9"));
    // The level boxes come after the blank sheet, which empties them.
    w.P.thaum().setLevelText(0, QStringLiteral("3"));
    w.P.thaum().setLevelText(2, QStringLiteral("1"));
    w.P.necro().setLevelText(1, QStringLiteral("2"));
}


// A small sheet with n rows that each hold a discipline and a background, the first being "Power0
// :  1  Herd  :  1". The damaged imports use it with 14 rows.
QByteArray disciplineRows(int n)
{
    QByteArray b = "Name: Anne\r\nDisciplines  Backgrounds\r\n";
    for (int i = 0; i < n; ++i)
        b += "Power" + QByteArray::number(i) + "  :  1  Herd  :  1\r\n";
    return b;
}

} // namespace

class tst_ImportExport : public QObject
{
    Q_OBJECT
private slots:
    void importFillsTheWindow()
    {
        Window t;
        frmMain &w = *t.w;
        SheetPart &s = w.sheet;
        // Taken after the golden sheet was opened, so a later difference comes from the import.
        const QList<QByteArray> settingsBefore = settingsLines();
        const QString caption = w.windowTitle();
        const QString p = t.put(QStringLiteral("anne.txt"), testData("vtmchar_sheet.txt"));
        t.import(p);

        QCOMPARE(t.f.dialog->lastRequest().title, QStringLiteral("Import a VtMChar ASCII Sheet"));
        // The fields the import fills.
        QCOMPARE(s.TxtC[CharacterNameField]->text(), QString::fromUtf8(" Anne-Marie Lef\u00e8vre"));
        QCOMPARE(s.TxtC[ClanField]->text(), QStringLiteral("Brujah"));
        QCOMPARE(s.TxtC[GenerationField]->text(), QStringLiteral("12th"));
        QCOMPARE(s.TxtC[ConceptField]->text(), QStringLiteral("Ex-cop"));
        QCOMPARE(s.Txt[trait::Strength]->text(), QStringLiteral("3"));
        QCOMPARE(s.Txt[trait::Expression]->text(), QStringLiteral("1")); // Acting fills Expression
        QCOMPARE(s.Txt[trait::Crafts]->text(), QString()); // Repair 0
        QCOMPARE(s.Txt[trait::Bureaucracy]->text(), QStringLiteral("2")); // Bureaucracy
        QCOMPARE(s.TxtS[2]->text(), QStringLiteral("Thaumaturgy"));
        QCOMPARE(s.TxtS1[2]->text(), QStringLiteral("3"));
        QCOMPARE(s.Txtm[0]->text(), QStringLiteral("Resources"));
        QCOMPARE(s.TxtB[0]->text(), QStringLiteral("3"));
        QCOMPARE(s.TxtB[1]->text(), QString());
        QCOMPARE(s.TxtMF[1]->text(), QStringLiteral("Dark Secret (-1)"));
        // The last two pools are empty in the window after the import, not 0.
        const QStringList pools = { "3", "4", "2", "5", "7", "", "" };
        for (int i = 0; i < 7; ++i)
            QCOMPARE(s.TxtV[i]->text(), pools[i]);
        // What the blank sheet left: no clan or generation chosen, nothing of the sheet opened before.
        QCOMPARE(s.cmbClan->currentText(), QString());
        QCOMPARE(s.Combo2->currentIndex(), -1);
        QVERIFY(s.TxtA[0]->text().isEmpty() && s.TxtC[PathNameField]->text().isEmpty()
            && s.TxtC[RealAgeField]->text().isEmpty());
        QVERIFY(s.TxtHst->toPlainText().isEmpty());
        QVERIFY(w.M.Specialties[11].isEmpty());
        QCOMPARE(w.combat.cmbW->count(), 0);
        QVERIFY(w.P.thaum().levelText(0).isEmpty());
        QVERIFY(s.Image3->property("Tag").toString().isEmpty());
        // The time of the files clock as year, month, day, hour, minute and second.
        QCOMPARE(w.M.CharKey, QStringLiteral("20240229131415"));
        QCOMPARE(w.M.HoldEvents, qint16(0));
        QVERIFY(w.M.SheetPath.isEmpty());
        QCOMPARE(w.files.Dirlist, t.files.path());
        QCOMPARE(w.windowTitle(), caption);

        // The common tail.
        QCOMPARE(s.TxtWW->text(), QStringLiteral("Current Willpower: 5     Current Bloodpool: "));
        // The points left follow the imported pools: willpower 5 gives 5, and the empty blood pool
        // counts as 0 although the text above shows nothing for it.
        QCOMPARE(w.M.WPLeft, qint16(5));
        QCOMPARE(w.M.BPLeft, qint16(0));
        QCOMPARE(s.Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 5"));
        QCOMPARE(s.Label4[BloodLeftLabel]->text(), QStringLiteral("BP Left: 0"));
        QCOMPARE(s.Label5->text(), QStringLiteral("5 - Certain"));
        QCOMPARE(s.Label1[VirtueOneCaption]->text(), QStringLiteral("Conscience"));
        // Conscience 3 selects index 2, whereas the value 7 below selects index 7, so the two
        // lists do not start at the same number.
        QCOMPARE(s.Combo1[VirtueOneLevel]->currentIndex(), 2);
        QCOMPARE(s.Combo1[HumanityLevel]->currentIndex(), 7);
        QVERIFY(!s.cmdThaum->isHidden());
        QCOMPARE(t.recent(1), p);
        QCOMPARE(t.recent(2), t.good);
        // The settings file was written before the recent list took the import.
        QVERIFY(settingsLines() != settingsBefore);
        // The line still names good.chr although the menu already shows the import first, which
        // proves the order of the two steps. value gives an empty result for a file that is too
        // short, so the comparison fails instead of stopping the program.
        QCOMPARE(settingsLines().value(17), "M" + t.good.toUtf8());
        QVERIFY(t.f.messages->shown.isEmpty());

        // No sheet file to save to until Save As names one.
        w.files.mnuSave->trigger();
        QCOMPARE(fileBytes(p), testData("vtmchar_sheet.txt"));
        // The two files are good.chr and anne.txt, so Save made no third one.
        QCOMPARE(QDir(t.files.path()).entryList(QDir::Files).size(), 2);

        // The recent entry imports it again, and so does the Open dialog.
        w.files.mnuBlank->trigger();
        // The sheet was blanked just before, so the nature checked next can only come from this
        // second import.
        w.files.mnuRecent[1]->trigger();
        QCOMPARE(s.TxtC[NatureField]->text(), QStringLiteral("Survivor"));
        QVERIFY(w.M.SheetPath.isEmpty());
        QCOMPARE(t.recent(1), p);
        // Importing the same file again adds no second entry, and good.chr keeps its place.
        QCOMPARE(t.recent(2), t.good);
        w.files.mnuBlank->trigger();
        t.f.dialog->choose(p);
        w.files.mnuOpen->trigger();
        QCOMPARE(s.TxtC[DemeanorField]->text(), QStringLiteral("Bravo"));
        QVERIFY(w.M.SheetPath.isEmpty());
    }

    // A generator's sheet whose lines hold letters the code page lacks (written in UTF-8) imports
    // them; a line of page letters beside them is read in the page as ever.
    void importReadsLettersOutsideTheCodePage()
    {
        Window t;
        frmMain &w = *t.w;
        QByteArray sheet = testData("vtmchar_sheet.txt");
        sheet.replace("Name: Anne-Marie Lef\xE8vre", "Name: Zo\xC3\xAB \xC5\x81ucja");
        sheet.replace("Concept: Ex-cop", "Concept: \xCE\xA9");
        QVERIFY(sheet.contains("Nature: Survivor"));
        sheet.replace("Nature: Survivor", "Nature: Zo\xEB");
        t.import(t.put(u"Zoë Łucja.txt"_s, sheet));
        QCOMPARE(w.sheet.TxtC[CharacterNameField]->text(), u" Zoë Łucja"_s);
        QCOMPARE(w.sheet.TxtC[ConceptField]->text(), u"Ω"_s);
        QCOMPARE(w.sheet.TxtC[NatureField]->text(), u"Zoë"_s);
        QCOMPARE(t.recent(1), t.path(u"Zoë Łucja.txt"_s));
    }

    void anImportedSheetIsSavedWhereSaveAsSays()
    {
        Window t;
        frmMain &w = *t.w;
        const QString p = t.put(QStringLiteral("anne.txt"), testData("vtmchar_sheet.txt"));
        t.import(p);
        const QString copy = t.path(QStringLiteral("anne.chr"));
        t.f.dialog->choose(copy);
        w.files.mnuSaveA->trigger();
        // The suggested name is the character's name without the leading blank it has in the text
        // box.
        QCOMPARE(t.f.dialog->lastRequest().fileName, QString::fromUtf8("Anne-Marie Lef\u00e8vre"));
        const ChrReadResult saved = readChrFile(copy);
        QVERIFY(saved.ok);
        QCOMPARE(saved.sheet.TxtC[NatureField], QStringLiteral(" Survivor")); // the sheet file puts a blank before it
        QCOMPARE(saved.sheet.TxtS[2], QStringLiteral("Thaumaturgy"));
        QCOMPARE(w.M.SheetPath, copy);
        QCOMPARE(t.recent(1), copy);
        QCOMPARE(t.recent(2), p);
        // The imported file itself is never written.
        QCOMPARE(fileBytes(p), testData("vtmchar_sheet.txt"));
    }

    // What an import lets a user save opens again: a generation no sheet holds is left out.
    void anImportedGenerationOpensAgain_data()
    {
        // Generations from 3rd to 16th are the ones expected to survive; 17th is the first row
        // above that limit and arrives as an empty field.
        QTest::addColumn<QByteArray>("generation");
        QTest::addColumn<QString>("imported");
        QTest::newRow("17th") << QByteArray("17th") << QString();
        QTest::newRow("42th") << QByteArray("42th") << QString();
        QTest::newRow("99999th") << QByteArray("99999th") << QString();
        QTest::newRow("16th") << QByteArray("16th") << QStringLiteral("16th");
        QTest::newRow("3rd") << QByteArray("3rd") << QStringLiteral("3rd");
    }
    void anImportedGenerationOpensAgain()
    {
        QFETCH(QByteArray, generation);
        QFETCH(QString, imported);
        Window t;
        frmMain &w = *t.w;
        QByteArray sheet = testData("vtmchar_sheet.txt");
        // leftJustified pads but does not cut: "3rd" grows to six characters, while "99999th"
        // keeps its seven. The two blanks added after it keep the next column apart in both cases.
        sheet.replace("Generation: 12th  ", "Generation: " + generation.leftJustified(6, ' ') + "  ");
        t.import(t.put(QStringLiteral("anne.txt"), sheet));
        // The nature shows that the import went through and only the generation was dropped, since
        // a damaged sheet would have left this field empty.
        QCOMPARE(w.sheet.TxtC[3]->text(), QStringLiteral("Survivor"));
        QCOMPARE(w.sheet.TxtC[2]->text(), imported);

        const QString copy = t.path(QStringLiteral("anne.chr"));
        t.f.dialog->choose(copy);
        w.files.mnuSaveA->trigger();
        QVERIFY(readChrFile(copy).ok);
        // Blanking first makes sure that the values checked below come from the saved file.
        w.files.mnuBlank->trigger();
        t.f.dialog->choose(copy);
        w.files.mnuOpen->trigger();
        QCOMPARE(w.M.SheetPath, copy);
        // The leading blank is what the sheet file adds, so this text was read from the saved copy
        // and is not left over from the import.
        QCOMPARE(w.sheet.TxtC[3]->text(), QStringLiteral(" Survivor"));
    }

    void importKeepsTheChosenAction()
    {
        // The blank sheet before an import keeps the chosen action (emptying level boxes that held
        // a level rebuilds the action list, so the sheet before holds none).
        Window t;
        RollerPart &r = t.w->roller;
        t.w->files.mnuBlank->trigger();
        // Guards the index used next, because a shorter list would leave the choice unchanged.
        QVERIFY(r.cmbAct->count() > 3);
        r.cmbAct->setCurrentIndex(3);
        // The text is remembered, not the index, so the check still holds if the list is built
        // anew.
        const QString action = r.cmbAct->currentText();
        t.import(t.put(QStringLiteral("anne.txt"), testData("vtmchar_sheet.txt")));
        QCOMPARE(t.w->sheet.TxtC[NatureField]->text(), QStringLiteral("Survivor"));
        QCOMPARE(r.cmbAct->currentText(), action);
    }

    void damagedImportsGiveTheBlankSheet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("14 discipline rows") << disciplineRows(14) << true;
        QTest::newRow("17 merit lines")
            << QByteArray("Name: Anne\r\nOther Traits\r\n"
                   + (QByteArray("Trait  :").leftJustified(50, ' ') + "Merit\r\n").repeated(17))
            << true;
        // The background has no colon before its rating, unlike the rows from disciplineRows.
        QTest::newRow("discipline row without a background")
            << QByteArray("Name: Anne\r\nDisciplines\r\nCelerity  :  2  Herd  1\r\n") << true;
        QTest::newRow("trait without a rating") << QByteArray("Name: Anne\r\nStrength:\r\n") << true;
        QTest::newRow("far larger than a sheet") << testData("vtmchar_sheet.txt").repeated(1000) << true;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void damagedImportsGiveTheBlankSheet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        Window t;
        frmMain &w = *t.w;
        // Makes sure there is something to clear, so the blank sheet found later is the work of
        // the import.
        QVERIFY(!w.sheet.TxtC[CharacterNameField]->text().isEmpty());
        const QList<QByteArray> settingsBefore = settingsLines();
        const qint16 wpLeft = w.M.WPLeft;

        // The missing row gets a path that was never written, and its bytes go unused.
        const QString p = exists ? t.put(QStringLiteral("damaged.txt"), bytes) : t.path(QStringLiteral("gone.txt"));
        t.import(p);
        checkBlankSheet(w);
        QVERIFY(w.M.SheetPath.isEmpty());
        QCOMPARE(w.M.HoldEvents, qint16(0));
        // No common tail: the recent files, the settings file and the points left are as they were.
        QCOMPARE(t.recent(1), t.good);
        QVERIFY(t.recent(2).isEmpty());
        QCOMPARE(settingsLines(), settingsBefore);
        QCOMPARE(w.M.WPLeft, wpLeft);
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    void exportWritesTheGoldenFile()
    {
        Window t;
        frmMain &w = *t.w;
        fillGoldenExportSheet(w);
        QCOMPARE(w.sheet.lblMax->text(), QStringLiteral("Can use 1 per turn"));
        // An existing file of that name is replaced whole.
        const QString p = t.put(QStringLiteral("anne.txt"), QByteArray("old content\r\n").repeated(500));
        // The focus starts away from the action list, so the check after the export proves that it
        // moved there.
        t.focusOn(w.sheet.TxtC[CharacterNameField]);
        t.exportTo(p);

        const FileDialogRequest asked = t.f.dialog->lastRequest();
        QCOMPARE(asked.title, QStringLiteral("Export Character As..."));
        QCOMPARE(asked.filters, (QStringList { "Text File (*.txt)|*.txt", "All Files (*.*)|*.*" }));
        QCOMPARE(asked.fileName, QString::fromUtf8("Anne Lef\u00e8vre"));
        QVERIFY(asked.folder.isEmpty());
        QVERIFY(asked.saveMode);
        QVERIFY(asked.options[0] && asked.options[1] && asked.options[2]);

        const QByteArray got = fileBytes(p);
        const QList<QByteArray> g = got.split('\n'), want = testData("golden_export.txt").split('\n');
        // The loop stops at the shorter list to stay in range. A difference in length alone is
        // caught by the comparison of the whole content after it.
        for (qsizetype i = 0; i < std::min(g.size(), want.size()); ++i)
            QCOMPARE(g[i], want[i]); // names the first line that differs
        QCOMPARE(got, testData("golden_export.txt"));
        QVERIFY(t.f.messages->shown.isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.roller.cmbAct);
        // The export remembers nothing: the next dialog starts without a folder, the sheet path and
        // the recent files are the open's.
        t.f.dialog->cancel();
        // The dialog is asked and its request recorded even when the answer is to cancel, so the
        // folder can be checked.
        w.files.mnuExport->trigger();
        QVERIFY(t.f.dialog->lastRequest().folder.isEmpty());
        QVERIFY(w.M.SheetPath.isEmpty());
        QCOMPARE(t.recent(1), t.good);
    }

    // Letters the code page lacks: the line that holds them is UTF-8, every other line stays as the
    // golden export has it. Ctrl+E exports, as the menu entry's key.
    void exportKeepsLettersOutsideTheCodePage()
    {
        Window t;
        frmMain &w = *t.w;
        fillGoldenExportSheet(w);
        w.sheet.TxtC[CharacterNameField]->setText(u" Zoë Łucja"_s);
        w.sheet.TxtHst->setPlainText(u"Line one\nΩ\nCaf\u00e9"_s);
        const QString p = t.path(u"Zoë Łucja Ω.txt"_s);
        t.f.dialog->choose(p);
        QVERIFY(activate(&w));
        pressKeys(&w, w.files.mnuExport->shortcut());

        QCOMPARE(t.f.dialog->lastRequest().fileName, u"Zoë Łucja"_s);
        QByteArray want = testData("golden_export.txt");
        want.replace("Character Name:  Anne Lef\xE8vre\r\n", "Character Name:  Zo\xC3\xAB \xC5\x81ucja\r\n");
        want.replace("\r\nLine two\r\n", "\r\n\xCE\xA9\r\n");
        QCOMPARE(fileBytes(p), want);
    }

    void nothingChosenWritesNothing()
    {
        Window t;
        frmMain &w = *t.w;
        w.sheet.TxtC[CharacterNameField]->setText(QString());
        t.f.dialog->cancel();
        w.files.mnuExport->trigger();
        QVERIFY(t.f.dialog->lastRequest().fileName.isEmpty()); // no default name for an empty name
        // A name made of blanks alone counts as nothing chosen, even with a folder given.
        t.f.dialog->choose(t.files.path(), QStringLiteral("  "));
        w.files.mnuExport->trigger();
        // No answer is left over, so the dialog really was asked both times.
        QCOMPARE(t.f.dialog->pending(), 0);
        QCOMPARE(QDir(t.files.path()).entryList(QDir::Files), QStringList { "good.chr" });
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    // The folder "gone" is never created, so the file cannot be opened for writing. The export
    // must report that once, naming the path, and still move the focus as a successful one does.
    void anUnwritableExportSaysSo()
    {
        Window t;
        const QString gone = t.path(QStringLiteral("gone/anne.txt"));
        t.focusOn(t.w->sheet.TxtC[CharacterNameField]);
        t.exportTo(gone);
        QCOMPARE(QApplication::focusWidget(), t.w->roller.cmbAct);
        QCOMPARE(t.f.messages->shown.size(), 1);
        QVERIFY(t.f.messages->shown[0].prompt.contains(gone));
        QCOMPARE(t.f.messages->shown[0].style, int(vbCritical));
        QVERIFY(!QFile::exists(gone));

    }

    // A full disk that cuts the export (Ctrl+E) short at its start, in its middle or at its last
    // byte: an old file of that name keeps its bytes, nothing is left beside it, and the export says
    // so as for a folder that cannot be written. With room again the same keys write it whole.
    void aFullDiskKeepsTheOldExport_data() { addShortWriteRows(); }
    void aFullDiskKeepsTheOldExport()
    {
        QFETCH(int, cut);
        Window t;
        frmMain &w = *t.w;
        QTemporaryDir scratch;
        const QString measured = QDir(scratch.path()).filePath(QStringLiteral("measured.txt"));
        QVERIFY(activate(&w));
        t.f.dialog->choose(measured);
        pressKeys(&w, w.files.mnuExport->shortcut());
        const QByteArray whole = fileBytes(measured);
        QVERIFY(whole.startsWith("VtM Character Sheet"));
        const QByteArray old = "an older export\r\n";
        const QString p = t.put(QStringLiteral("anne.txt"), old);

        w.sheet.TxtC[CharacterNameField]->setFocus();
        t.f.dialog->choose(p);
        QVERIFY(withFileSizeLimit(
            shortWriteRoom(cut, whole.size()), [&] { pressKeys(&w, w.files.mnuExport->shortcut()); }));
        QCOMPARE(fileBytes(p), old);
        QCOMPARE(QDir(t.files.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { "anne.txt", "good.chr" }));
        QCOMPARE(t.f.messages->shown.size(), 1);
        QCOMPARE(t.f.messages->shown[0].prompt, QStringLiteral("The character could not be exported to ") + p);
        QCOMPARE(t.f.messages->shown[0].style, int(vbCritical));
        QCOMPARE(QApplication::focusWidget(), w.roller.cmbAct);

        t.f.dialog->choose(p);
        pressKeys(&w, w.files.mnuExport->shortcut());
        QCOMPARE(fileBytes(p), whole);
    }

    // Paths no one can write, root included; what stands there stays as it was.
    void anExportToWhatIsNoFile_data() { addNoFileRows({ "under", "folder", "fifo" }); }
    void anExportToWhatIsNoFile()
    {
        QFETCH(QString, kind);
        Window t;
        const QString target = putNoFile(t.path(QStringLiteral("anne.txt")), kind);
        // An empty path means that the obstacle could not be set up, and the checks below would
        // then prove nothing.
        QVERIFY(!target.isEmpty());
        t.focusOn(t.w->sheet.TxtC[0]);
        t.exportTo(target);
        QCOMPARE(QApplication::focusWidget(), t.w->roller.cmbAct);
        QCOMPARE(t.f.messages->shown.size(), 1);
        QVERIFY(t.f.messages->shown[0].prompt.contains(target));
        QVERIFY(leftAsItWas(target, kind));
    }
};

// Supplies main with the application object that widgets need. The moc file included after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_ImportExport)
#include "tst_importexport.moc"
