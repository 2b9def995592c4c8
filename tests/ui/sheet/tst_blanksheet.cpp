// The blank sheet on a started program: a character filled in on every page, then blanked; what it
// empties, what the handlers it runs on the way leave behind, and what it must not touch.
#include <QTest>

#include "support/SheetChecks.h"
#include "support/TestSupport.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/sheet/SheetPicture.h"
#include "ui/sheet/frmBench.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace vantry;
using namespace vantry::test;

namespace {

// Copies the entries in list order, so comparing two copies shows a changed text, count or order.
// The current choice is not part of the copy, which lets a cleared choice and an unchanged list be
// checked apart.
QStringList entriesOf(const QComboBox *c)
{
    QStringList entries;
    for (int i = 0; i < c->count(); ++i)
        entries << c->itemText(i);
    return entries;
}

// Gives an "index=text" entry for each box that still holds text, so a blank set of boxes compares
// equal to an empty QStringList. A box 4 holding "5" gives "4=5".
template <class Boxes> QStringList nonEmpty(const Boxes &boxes)
{
    QStringList found;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i]->text().isEmpty())
            found << QStringLiteral("%1=%2").arg(i).arg(boxes[i]->text());
    return found;
}

// A non-const PageControls argument prefers this overload, because it binds without adding const.
// The entries have the same "index=text" form, so callers can compare both kinds alike.
template <class T, std::size_t N> QStringList nonEmpty(PageControls<T, N> &boxes)
{
    QStringList found;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i]->text().isEmpty())
            found << QStringLiteral("%1=%2").arg(i).arg(boxes[i]->text());
    return found;
}

// Holds one started program with shortcuts to its main window and sheet. A test constructs it, may
// call fill() for a full character, and then runs the blank sheet. Without fill() the sheet stays
// as it is after the start.
class Blank
{
public:
    // A constructor cannot end the test by itself when the window fails to become active, so the
    // outcome of the wait is kept in `active`. The test that depends on keyboard focus checks it
    // first.
    Blank()
    {
        f.start();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        active = QTest::qWaitForWindowActive(&w);
    }

    // A character on every page, chosen through the lists as a user chooses, with the windows the
    // blank sheet reaches showing a part of it.
    void fill()
    {
        // The ratings run 1 to 5 and start over: box 0 gets 1, box 4 gets 5, box 5 gets 1 again.
        // No box is left empty, so each one has something to lose.
        for (std::size_t i = 0; i < s.Txt.size(); ++i)
            s.Txt[i]->setText(QString::number(i % 5 + 1));
        for (std::size_t k = 0; k < s.TxtA.size(); ++k)
            s.TxtA[k]->setText(QStringLiteral("Custom %1").arg(k));
        // The first line is named Thaumaturgy ahead of the ThNec() call further down.
        // leavesWhatItDoesNotTouch() expects cmdThaum to be shown afterwards.
        for (std::size_t k = 0; k < s.TxtS.size(); ++k) {
            s.TxtS[k]->setText(k == 0 ? QStringLiteral("Thaumaturgy") : QStringLiteral("Discipline %1").arg(k));
            s.TxtS1[k]->setText(QStringLiteral("3"));
        }
        // One index walks three sets of boxes, but only TxtB sets the bound, so Txtm and TxtMF
        // must be at least as long.
        for (std::size_t k = 0; k < s.TxtB.size(); ++k) {
            s.Txtm[k]->setText(QStringLiteral("Background %1").arg(k));
            s.TxtB[k]->setText(QStringLiteral("2"));
            s.TxtMF[k]->setText(QStringLiteral("Merit %1").arg(k));
        }
        s.TxtHst->setPlainText(QStringLiteral("Born in Prague.\nEmbraced in 1740."));
        const char *const demographics[9] = { "Anna Vey", "Tzimisce", "", "Architect", "Judge", "Sculptor of flesh",
            "Path of Metamorphosis", "301", "30" };
        // Tests the first character of the entry: one that starts with the terminator is skipped,
        // and setText() is not called for its box.
        for (int k = 0; k < 9; ++k)
            if (*demographics[k])
                s.TxtC[size_t(k)]->setText(QString::fromLatin1(demographics[k]));
        // The blank before the name belongs to the entry, since findText() matches the whole text
        // exactly by default. Without a match it returns -1, which would clear the choice without
        // any error.
        s.cmbClan->setCurrentIndex(s.cmbClan->findText(QStringLiteral(" Tzimisce")));
        s.Combo2->setCurrentIndex(s.Combo2->findText(QStringLiteral("13th")));
        for (int i = 0; i < 4; ++i)
            s.Combo1[size_t(i)]->setCurrentIndex(2);
        s.Combo1[WillpowerLevel]->setCurrentIndex(6); // willpower 7
        s.ThNec();

        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picturePath = dir.filePath(QStringLiteral("anna.png"));
        picture.save(picturePath, "PNG");
        // The answer has to be ready before the click, because the click opens the dialog and uses
        // it.
        f.dialog->choose(picturePath);
        s.cmdLoadImage->click();

        // The texts sit in slots far apart, so a blanking that covered only the first few would
        // leave something behind.
        w.M.Specialties[3] = QStringLiteral("Witty");
        w.M.Specialties[44] = QStringLiteral("Tongues");
        w.M.Specialties[50] = QStringLiteral("never used");
        w.M.HtmlPost.fill(QStringLiteral("slot"));
        setCarriedWeapons(w, QStringList { QStringLiteral(" Pistols:  Glock 17") },
                          QStringList { QStringLiteral(" Blades:  Knife") });
        w.P.thaum().setLevelText(0, QStringLiteral("3"));
        w.P.necro().setLevelText(1, QStringLiteral("2"));

        w.roller.Text1->setPlainText(QStringLiteral("Rolled 5 dice"));
        // The action is chosen before Strength is ticked. Choosing an action replaces the picks,
        // so the other order could lose the tick.
        w.roller.cmbAct->setCurrentIndex(1);
        s.Chk1[trait::Strength]->setChecked(true);

        frmBench &bench = f.program->bench();
        // The tests call build() again before they read these controls, so a repeated build must
        // keep what is put into them here.
        bench.build();
        bench.Twink->setText(QStringLiteral("Neonate"));
        setBackColor(bench.picTw, 0x00FF00);
        frmBench::setBoxText(bench.Text4, QStringLiteral("Total: 120\r\n"));

        // What the blank sheet leaves alone.
        w.M.WPLeft = 5;
        // The model value and its label are set separately, so the test can tell whether the blank
        // sheet changes either one.
        w.M.BPLeft = 8;
        s.Label4[WillpowerLeftLabel]->setText(QStringLiteral("WP Left: 5"));
        s.Label4[BloodLeftLabel]->setText(QStringLiteral("BP Left: 8"));
        s.Check4[3]->setChecked(true);
        s.ChkWPP[2]->setChecked(true);
        w.M.SheetPath = QStringLiteral("/sheets/Anna.chr");
        w.setWindowTitle(QStringLiteral("Ombrel's Vantry - Anna.chr"));
        // Leaves a page other than 0 on show, so that the return to page 0 is a real change. It
        // also hides the Disciplines page, which matters for the visibility checks on its button.
        s.optAGroup.select(3);
    }

    // Members are initialised in the order they are declared: f must come before w, and w before
    // s, because each reference is taken from the one above. All of this happens before the
    // constructor's body calls f.start().
    ProgramFixture f;
    frmMain &w = f.program->main();
    SheetPart &s = w.sheet;
    QTemporaryDir dir;
    QString picturePath;
    bool active = false;
};

} // namespace

// Every test function, and every data row, builds its own Blank, so no row sees what another one
// filled in or cleared.
class tst_BlankSheet : public QObject
{
    Q_OBJECT
private slots:
    // The menu row reaches the blank sheet through File > New instead of the button's handler. The
    // last row blanks an untouched sheet, which must give the same result as blanking a full one.
    void emptiesEveryField_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("a filled sheet") << true << false;
        QTest::newRow("a filled sheet, File > New") << true << true;
        QTest::newRow("a sheet blank already") << false << false;
    }
    void emptiesEveryField()
    {
        QFETCH(bool, filled);
        QFETCH(bool, fromMenu);
        Blank b;
        SheetPart &s = b.s;
        if (filled) {
            b.fill();
            // These checks show that fill() took effect. If it had done nothing, the emptiness
            // checks below would pass without proving anything.
            QCOMPARE(s.Label1[VirtueOneCaption]->text(), QStringLiteral("Conviction"));
            QVERIFY(!s.Image3->pixmap().isNull());
            QCOMPARE(b.w.roller.cmbAct->currentIndex(), 1);
            QCOMPARE(s.TxtV[WillpowerBox]->text(), QStringLiteral("7"));
        }
        if (fromMenu)
            b.w.files.mnuBlank->trigger();
        else
            b.w.Command9_Click();

        QCOMPARE(b.w.roller.Text1->toPlainText(), QString());
        for (QComboBox *list : { s.Combo1[VirtueOneLevel], s.Combo1[VirtueTwoLevel], s.Combo1[CourageLevel],
                 s.Combo1[HumanityLevel], s.Combo1[WillpowerLevel], s.Combo2, s.cmbClan }) {
            // Both index and text are compared, because an editable combo box can still hold typed
            // text at index -1.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(), QString());
        }
        QCOMPARE(shownPage(s), 0);
        QVERIFY(s.Image3->pixmap().isNull());
        QCOMPARE(s.Image3->property("Tag").toString(), QString());
        // The expected value is written as qint16 to match the member's type, since QCOMPARE is
        // strict about comparing different types.
        QCOMPARE(b.w.SettingValues, qint16(0));
        QCOMPARE(nonEmpty(s.Txt), QStringList());
        QCOMPARE(nonEmpty(s.TxtV), QStringList());
        QCOMPARE(nonEmpty(s.TxtA), QStringList());
        QCOMPARE(nonEmpty(s.TxtS), QStringList());
        QCOMPARE(nonEmpty(s.TxtS1), QStringList());
        QCOMPARE(nonEmpty(s.TxtC), QStringList());
        QCOMPARE(nonEmpty(b.w.M.HtmlPost), QStringList());
        QCOMPARE(nonEmpty(s.TxtB), QStringList());
        QCOMPARE(nonEmpty(s.Txtm), QStringList());
        QCOMPARE(nonEmpty(s.TxtMF), QStringList());
        QCOMPARE(s.TxtHst->toPlainText(), QString());
        QCOMPARE(nonEmpty(b.w.M.Specialties), QStringList());
        // The first caption was "Conviction" after fill(), so this shows that blanking also brings
        // the standard virtue names back.
        QCOMPARE(s.Label1[VirtueOneCaption]->text(), QStringLiteral("Conscience"));
        QCOMPARE(s.Label1[VirtueTwoCaption]->text(), QStringLiteral("Self Control"));
        QCOMPARE(s.Label1[CourageCaption]->text(), QStringLiteral("Courage"));

        frmBench &bench = b.f.program->bench();
        bench.build();
        QCOMPARE(bench.picTw->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(bench.Twink->text(), QString());

        // The discipline windows' levels and the carried weapons.
        QVERIFY(carriedFirearms(b.w).isEmpty() && carriedMeleeWeapons(b.w).isEmpty());
        // fill() set a level in one place of each window, but all five and all three are read. The
        // trimming lets a level made up of blanks count as empty.
        for (int p = 0; p < 5; ++p)
            QVERIFY(b.w.P.thaum().levelText(p).trimmed().isEmpty());
        for (int p = 0; p < 3; ++p)
            QVERIFY(b.w.P.necro().levelText(p).trimmed().isEmpty());

        // The roller is reset: no action, no picks.
        QCOMPARE(b.w.roller.cmbAct->currentIndex(), -1);
        QVERIFY(!s.Chk1[trait::Strength]->isChecked());
    }

    void leavesWhatItDoesNotTouch()
    {
        Blank b;
        SheetPart &s = b.s;
        b.fill();
        // Copied after fill(), so these are the filled character's entries. Blanking clears the
        // choices and resets the captions, but the entries offered must stay the same.
        const QStringList virtueOne = entriesOf(s.Combo1[VirtueOneLevel]),
                          virtueTwo = entriesOf(s.Combo1[VirtueTwoLevel]);
        const QRect bloodBox = s.Check4[9]->geometry();
        QVERIFY(s.Check4[9]->isVisible());
        // The Disciplines page is not the one on show, so isVisible() would be false here whatever
        // the button's own state. isVisibleTo() asks whether the button would appear once its page
        // does.
        QVERIFY(s.cmdThaum->isVisibleTo(s.frT[DisciplinesPage]));
        b.w.Command9_Click();

        QCOMPARE(b.w.M.WPLeft, qint16(5));
        QCOMPARE(b.w.M.BPLeft, qint16(8));
        QCOMPARE(s.Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 5"));
        QCOMPARE(s.Label4[BloodLeftLabel]->text(), QStringLiteral("BP Left: 8"));
        // The blood track keeps its layout until the next rescoring; spent marks stay on both.
        QCOMPARE(s.Check4[9]->geometry(), bloodBox);
        QVERIFY(s.Check4[9]->isVisible());
        QVERIFY(s.Check4[3]->isChecked() && s.ChkWPP[2]->isChecked());
        QVERIFY(s.cmdThaum->isVisibleTo(s.frT[DisciplinesPage]));
        QCOMPARE(entriesOf(s.Combo1[VirtueOneLevel]), virtueOne);
        QCOMPARE(entriesOf(s.Combo1[VirtueTwoLevel]), virtueTwo);
        QCOMPARE(b.w.M.SheetPath, QStringLiteral("/sheets/Anna.chr"));
        QCOMPARE(b.w.windowTitle(), QStringLiteral("Ombrel's Vantry - Anna.chr"));
        // The benchmark summary shows the former character until a rescoring finds an age level.
        b.f.program->bench().build();
        // Compares the text written by fill(), line end included, so neither the blank sheet nor
        // the repeated build() may have rewritten the box.
        QCOMPARE(crLfText(b.f.program->bench().Text4), QStringLiteral("Total: 120\r\n"));
        QVERIFY(b.f.messages->shown.isEmpty());
    }

    void clearedLevelChoicesWriteBackOnTheWay()
    {
        Blank b;
        SheetPart &s = b.s;
        b.fill();
        // With willpower 7, box 6 is the seventh and last one in use and lies inside the window.
        // The check after blanking looks for a right edge below 0: an unused box is moved off to
        // the left, so its position tells, not its visibility.
        QVERIFY(s.ChkWPP[6]->geometry().left() > 0);
        QVERIFY(!s.Label5->text().isEmpty());
        b.w.Command9_Click();
        // The willpower choice, cleared while its write-back still runs, lays the track out for 0
        // and leaves no willpower description; the ratings it wrote are emptied afterwards.
        QVERIFY(s.ChkWPP[6]->geometry().right() < 0);
        QCOMPARE(s.Label5->text(), QString());
        QCOMPARE(s.TxtV[WillpowerBox]->text(), QString());
        QCOMPARE(s.TxtV[HumanityBox]->text(), QString());
    }

    void showsPageZeroWithTheFocusOnTheActionList_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("from the Image page") << 6;
        QTest::newRow("page 0 shown already") << 0;
    }
    void showsPageZeroWithTheFocusOnTheActionList()
    {
        QFETCH(int, page);
        Blank b;
        // focusWidget() gives nothing useful unless the window is active, so a failed activation
        // is reported here and not as a wrong focus later.
        QVERIFY(b.active);
        SheetPart &s = b.s;
        s.optAGroup.select(page);
        s.TxtC[CharacterNameField]->setFocus(Qt::OtherFocusReason);
        // Proves that the focus starts on the name field. Otherwise the last check could pass
        // without the blank sheet having moved it.
        QCOMPARE(QApplication::focusWidget(), s.TxtC[CharacterNameField]);
        b.w.Command9_Click();
        QCOMPARE(shownPage(s), 0);
        QCOMPARE(s.optAGroup.selected(), 0);
        // Page 0 is covered by shownPage() above; this loop makes sure none of the other six is
        // left showing with it.
        for (int i = 1; i < 7; ++i)
            QVERIFY(!s.frT[size_t(i)]->isVisible());
        QCOMPARE(foreColor(s.optA[DemographicsPage]), kWhite);
        QCOMPARE(QApplication::focusWidget(), b.w.roller.cmbAct);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc has to be included after
// it, or the test would not link.
QTEST_MAIN(tst_BlankSheet)
#include "tst_blanksheet.moc"
