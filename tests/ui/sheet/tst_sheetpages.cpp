// The sheet's pages and keyboard rules on the window: which page shows where, how its option is
// drawn, where the arrow keys and Enter move the focus, the keypad rule of the specialties and
// the discipline info buttons.
#include <QTest>

#include "ui/monitor/frmCombat.h"
#include "ui/roller/RollerColours.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Twips.h"
#include "ui/sheet/SheetWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace vantry;
using namespace vantry::test;

namespace {

// A control of the sheet by its name and index: "Txt 44", "TxtS1 0", "cmbClan".
QWidget *control(SheetPart &s, const QString &name)
{
    const QStringList parts = name.split(QLatin1Char(' '));
    const QString array = parts.value(0);
    const int i = parts.value(1).toInt();
    if (array == QLatin1String("Txt"))
        return s.Txt[i];
    if (array == QLatin1String("TxtC"))
        return s.TxtC[i];
    if (array == QLatin1String("TxtS"))
        return s.TxtS[i];
    if (array == QLatin1String("TxtS1"))
        return s.TxtS1[i];
    if (array == QLatin1String("TxtB"))
        return s.TxtB[i];
    if (array == QLatin1String("Txtm"))
        return s.Txtm[i];
    if (array == QLatin1String("TxtMF"))
        return s.TxtMF[i];
    if (array == QLatin1String("TxtV"))
        return s.TxtV[i];
    if (array == QLatin1String("Combo1"))
        return s.Combo1[i];
    if (array == QLatin1String("Combo2"))
        return s.Combo2;
    if (array == QLatin1String("cmbClan"))
        return s.cmbClan;
    return nullptr;
}

// Claims Ctrl+E for the box it watches, as a line box does where the desktop's key scheme makes
// Ctrl+E "end of line" (X11); the offscreen test platform has no such scheme.
class ClaimsCtrlE : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->key() != Qt::Key_E || ke->modifiers() != Qt::ControlModifier)
            return false;
        ke->accept();
        return true;
    }
};

} // namespace

class tst_SheetPages : public QObject
{
    Q_OBJECT
private slots:
    void choosingAPage_data()
    {
        QTest::addColumn<int>("page");
        for (int i = 0; i < 7; ++i)
            QTest::addRow("page %d", i) << i;
    }
    void choosingAPage()
    {
        QFETCH(int, page);
        SheetWindow t;
        SheetPart &s = t.s;
        s.optA[page]->click();
        QCOMPARE(shownPage(s), page);
        QCOMPARE(s.frT[page]->geometry(), twipsRect(4470, 0, 4400, 4545));
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(s.frT[i]->isVisible(), i == page);
            QCOMPARE(foreColor(s.optA[i]), i == page ? kWhite : storedColour(t.w.M, 0));
            QCOMPARE(s.optA[i]->font().bold(), i == page);
        }
        // The page switch ends on the action list.
        QCOMPARE(t.w.focusWidget(), t.w.roller.cmbAct);
    }

    // A combat panel shows where the pages show; a click on the option of the chosen page brings
    // that page to the front again.
    void clickOnTheChosenPageShowsItAgain()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        QWidget *client = t.w.client;
        const QPoint pageMiddle = twipsRect(4470, 0, 4400, 4545).center();
        auto inFront = [&](QWidget *w) {
            QWidget *at = client->childAt(pageMiddle);
            return at && (at == w || w->isAncestorOf(at));
        };
        QTest::mouseClick(s.optA[DisciplinesPage], Qt::LeftButton);
        QCOMPARE(shownPage(s), int(DisciplinesPage));
        QVERIFY(inFront(s.frT[DisciplinesPage]));
        RollerPart &r = t.w.roller;
        r.cmbAct->setCurrentIndex(r.cmbAct->findText(QStringLiteral("1  Attack:  Melee")));
        QVERIFY(inFront(t.w.combat.Frame10));

        QTest::mouseClick(s.optA[DisciplinesPage], Qt::LeftButton);
        QVERIFY(s.optA[DisciplinesPage]->isChecked());
        QVERIFY(inFront(s.frT[DisciplinesPage]));
        QCOMPARE(SheetWindow::focused(), r.cmbAct);
        // The panel stays shown behind the page, as after choosing another page.
        QVERIFY(!t.w.combat.Frame10->isHidden());
    }

    // Tab and Shift+Tab leave a multi-line box as they leave a line box; the box's text is kept.
    void tabLeavesAMultiLineBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("Results") << "Results";
        QTest::newRow("notes") << "TxtHst";
        QTest::newRow("Monitor's roll log") << "Text2";
    }
    void tabLeavesAMultiLineBox()
    {
        QFETCH(QString, box);
        SheetWindow t;
        QVERIFY(t.active);
        QPlainTextEdit *edit = box == QLatin1String("Results") ? t.w.roller.Results : t.s.TxtHst.get();
        if (edit == t.s.TxtHst.get())
            QTest::mouseClick(t.s.optA[NotesPage], Qt::LeftButton);
        if (box == QLatin1String("Text2")) {
            frmCombat &monitor = t.f.program->combat();
            monitor.show();
            QApplication::setActiveWindow(&monitor);
            QVERIFY(QTest::qWaitForWindowActive(&monitor));
            edit = monitor.Text2;
        }
        edit->setPlainText(QStringLiteral("ab"));
        for (auto [key, mods] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            t.focus(edit);
            QCOMPARE(SheetWindow::focused(), edit);
            SheetWindow::type(key, mods);
            QVERIFY(SheetWindow::focused() != edit);
            QCOMPARE(edit->toPlainText(), QStringLiteral("ab"));
        }
        if (edit != t.w.roller.Results)
            return;
        // Going forward from the results reaches "Save to Clipboard".
        auto *send = t.w.client->findChild<QPushButton *>(QStringLiteral("cmdSend"));
        QVERIFY(send);
        t.focus(edit);
        for (int i = 0; i < 400 && SheetWindow::focused() != send; ++i)
            SheetWindow::type(Qt::Key_Tab);
        QCOMPARE(SheetWindow::focused(), send);
        QCOMPARE(edit->toPlainText(), QStringLiteral("ab"));
    }

    // A menu key reaches the menu from every box, unless it is a standard edit key of the box.
    void menuKeysReachTheMenuFromEveryBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("name box") << "TxtC 0";
        QTest::newRow("rating box") << "Txt 3";
        QTest::newRow("editable combo box") << "cmbClan";
        QTest::newRow("pool box") << "Dice";
        QTest::newRow("notes") << "TxtHst";
        QTest::newRow("Results") << "Results";
    }
    void menuKeysReachTheMenuFromEveryBox()
    {
        QFETCH(QString, box);
        SheetWindow t;
        QVERIFY(t.active);
        QWidget *target = box == QLatin1String("Dice") ? static_cast<QWidget *>(t.w.roller.Dice)
            : box == QLatin1String("TxtHst")           ? static_cast<QWidget *>(t.s.TxtHst.get())
            : box == QLatin1String("Results")          ? static_cast<QWidget *>(t.w.roller.Results)
                                                       : control(t.s, box);
        QVERIFY(target);
        const int page = box == QLatin1String("TxtHst") ? int(NotesPage) : box == QLatin1String("Txt 3") ? 1 : -1;
        t.focus(target, page);
        QVERIFY(target == SheetWindow::focused() || target->isAncestorOf(SheetWindow::focused()));
        ClaimsCtrlE claims;
        SheetWindow::focused()->installEventFilter(&claims);
        QSignalSpy exported(t.w.files.mnuExport, &QAction::triggered);
        QSignalSpy saved(t.w.files.mnuSave, &QAction::triggered);
        SheetWindow::type(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exported.count(), 1);
        SheetWindow::type(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved.count(), 1);
    }

    // Ctrl+A, Ctrl+X and Ctrl+V stay the box's: File > Exit is not chosen from a box.
    void editKeysStayTheBoxs()
    {
        SheetWindow t;
        QVERIFY(t.active);
        QLineEdit *name = t.s.TxtC[CharacterNameField];
        name->setText(QStringLiteral("Lucita"));
        t.focus(name);
        SheetWindow::type(Qt::Key_A, Qt::ControlModifier);
        SheetWindow::type(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(name->text(), QString());
        QCOMPARE(t.f.ends, 0);
        SheetWindow::type(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Lucita"));
    }

    // Where a key moves the focus; the page is the one that holds the first field.
    void keysMoveTheFocus_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to"); // the same field: the key does nothing
        const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right,
                  enter = Qt::Key_Return;
        // The rating grid: three columns of fifteen rows, reading order for Left and Right.
        QTest::newRow("44 right") << 1 << "Txt 44" << right << "Txt 0";
        QTest::newRow("44 enter") << 1 << "Txt 44" << enter << "Txt 0";
        QTest::newRow("44 down") << 1 << "Txt 44" << down << "Txt 6";
        QTest::newRow("0 left") << 1 << "Txt 0" << left << "Txt 44";
        QTest::newRow("0 up") << 1 << "Txt 0" << up << "Txt 42";
        QTest::newRow("5 down") << 1 << "Txt 5" << down << "Txt 19";
        QTest::newRow("19 up") << 1 << "Txt 19" << up << "Txt 5";
        QTest::newRow("38 down") << 1 << "Txt 38" << down << "Txt 41";
        QTest::newRow("41 down") << 1 << "Txt 41" << down << "Txt 44";
        QTest::newRow("6 right") << 1 << "Txt 6" << right << "Txt 1";
        QTest::newRow("29 right") << 1 << "Txt 29" << right << "Txt 10";
        QTest::newRow("9 left") << 1 << "Txt 9" << left << "Txt 8";
        QTest::newRow("10 left") << 1 << "Txt 10" << left << "Txt 29";
        QTest::newRow("7 enter") << 1 << "Txt 7" << enter << "Txt 8";
        // Discipline ratings.
        QTest::newRow("S1 0 up") << 2 << "TxtS1 0" << up << "TxtS1 0";
        QTest::newRow("S1 1 left") << 2 << "TxtS1 1" << left << "TxtS1 1";
        QTest::newRow("S1 5 left") << 2 << "TxtS1 5" << left << "TxtS1 2";
        QTest::newRow("S1 4 down") << 2 << "TxtS1 4" << down << "TxtS1 5";
        QTest::newRow("S1 12 right") << 2 << "TxtS1 12" << right << "TxtS1 12";
        QTest::newRow("S1 3 enter") << 2 << "TxtS1 3" << enter << "TxtS 4";
        QTest::newRow("S1 12 enter") << 2 << "TxtS1 12" << enter << "Combo1 0";
        QTest::newRow("S 4 enter") << 2 << "TxtS 4" << enter << "TxtS1 4";
        QTest::newRow("path enter") << 2 << "TxtC 6" << enter << "TxtS 0";
        // Backgrounds, merits and flaws.
        QTest::newRow("m 3 enter") << 3 << "Txtm 3" << enter << "TxtB 3";
        QTest::newRow("B 14 enter") << 3 << "TxtB 14" << enter << "TxtB 15";
        QTest::newRow("B 15 enter") << 3 << "TxtB 15" << enter << "TxtB 15";
        QTest::newRow("MF 11 enter") << 4 << "TxtMF 11" << enter << "TxtMF 12";
        QTest::newRow("MF 12 enter") << 4 << "TxtMF 12" << enter << "TxtMF 12";
        // The Demographics chain: name, clan, generation, willpower, nature ... real age, clan.
        QTest::newRow("name enter") << 0 << "TxtC 0" << enter << "cmbClan";
        QTest::newRow("clan enter") << 0 << "cmbClan" << enter << "Combo2";
        QTest::newRow("generation enter") << 0 << "Combo2" << enter << "Combo1 4";
        QTest::newRow("willpower enter") << 0 << "Combo1 4" << enter << "TxtC 3";
        QTest::newRow("nature enter") << 0 << "TxtC 3" << enter << "TxtC 4";
        QTest::newRow("demeanor enter") << 0 << "TxtC 4" << enter << "TxtC 5";
        QTest::newRow("concept enter") << 0 << "TxtC 5" << enter << "TxtC 8";
        QTest::newRow("apparent enter") << 0 << "TxtC 8" << enter << "TxtC 7";
        QTest::newRow("real enter") << 0 << "TxtC 7" << enter << "cmbClan";
        QTest::newRow("pool enter") << 0 << "TxtV 5" << enter << "TxtC 3";
    }
    void keysMoveTheFocus()
    {
        QFETCH(int, page);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        SheetWindow t;
        QVERIFY(t.active);
        QWidget *start = control(t.s, from);
        QWidget *target = control(t.s, to);
        QVERIFY(start && target);
        auto *edit = qobject_cast<QLineEdit *>(start);
        if (edit)
            edit->setText(QStringLiteral("12"));
        t.focus(start, page);
        QCOMPARE(SheetWindow::focused(), start);
        if (edit)
            edit->setCursorPosition(1);
        SheetWindow::type(Qt::Key(key));
        QCOMPARE(SheetWindow::focused(), target);
        // The key never reaches the box: no caret move, no new line.
        if (edit) {
            QCOMPARE(edit->text(), QStringLiteral("12"));
            if (start == target)
                QCOMPARE(edit->cursorPosition(), 1);
        }
    }

    void keypadDigitsAndTheSpecialty_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("kept");
        QTest::newRow("keypad 5 keeps") << "5" << true << true;
        QTest::newRow("keypad 3 empties") << "3" << true << false;
        QTest::newRow("keypad 0 empties") << "0" << true << false;
        QTest::newRow("main keyboard 3 keeps") << "3" << false << true;
        QTest::newRow("keypad 1 then 0 empties at the 1") << "10" << true << false;
    }
    void keypadDigitsAndTheSpecialty()
    {
        QFETCH(QString, digits);
        QFETCH(bool, keypad);
        QFETCH(bool, kept);
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        t.w.M.Specialties[3] = QStringLiteral("Witty");
        t.w.M.Specialties[4] = QStringLiteral("Lies");
        t.focus(s.Txt[trait::Charisma], 1);
        for (QChar c : digits)
            SheetWindow::type(Qt::Key(Qt::Key_0 + c.digitValue()), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(s.Txt[trait::Charisma]->text(), digits);
        QCOMPARE(t.w.M.Specialties[3], kept ? QStringLiteral("Witty") : QString());
        QCOMPARE(t.w.M.Specialties[4], QStringLiteral("Lies"));
    }

    // A click into a box that selects its text on entry selects it too, so typing replaces the old
    // value wherever the click fell; a drag that selects part of the text keeps that part.
    void aMouseEntrySelectsTheWholeText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("rating") << 1 << "Txt 4";
        QTest::newRow("background rating") << 3 << "TxtB 2";
        QTest::newRow("discipline rating") << 2 << "TxtS1 7";
        QTest::newRow("blood pool") << 0 << "TxtV 5";
    }
    void aMouseEntrySelectsTheWholeText()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        SheetWindow t;
        QVERIFY(t.active);
        auto *edit = qobject_cast<QLineEdit *>(control(t.s, box));
        QVERIFY(edit);
        t.s.optAGroup.select(page);
        QVERIFY(edit->isVisible());
        edit->setText(QStringLiteral("2"));
        // Into the box, to the right of its text, with the focus elsewhere.
        t.w.roller.cmbAct->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QCOMPARE(SheetWindow::focused(), edit);
        QCOMPARE(edit->selectedText(), QStringLiteral("2"));
        SheetWindow::type(QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("3"));

        // A click in the box that has the focus places the caret, as in any box.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());

        // Entered with a drag over part of the text: that part stays selected.
        edit->setText(QStringLiteral("12"));
        t.w.roller.cmbAct->setFocus(Qt::OtherFocusReason);
        edit->setCursorPosition(1);
        const QPoint between(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), edit->height() / 2);
        QTest::mousePress(edit, Qt::LeftButton, {}, between);
        QTest::mouseMove(edit, QPoint(edit->width() - 2, edit->height() / 2));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
        QCOMPARE(edit->selectedText(), QStringLiteral("2"));
    }

    void disciplineNamesShowTheInfoButtons()
    {
        SheetWindow t;
        QVERIFY(t.active);
        SheetPart &s = t.s;
        auto shown = [&](QPushButton *b) { return !b->isHidden(); };
        t.focus(s.TxtS[2], 2);
        s.TxtS[2]->setText(QStringLiteral("  thaumaturgy (path of blood)"));
        t.focus(s.TxtS[3]);
        QVERIFY(shown(s.cmdThaum));
        QVERIFY(!shown(s.cmdNecro));
        s.TxtS[3]->setText(QStringLiteral("Necromancy"));
        t.focus(s.TxtS[4]);
        QVERIFY(shown(s.cmdThaum));
        QVERIFY(shown(s.cmdNecro));
        // Renaming and leaving the name hides the button again.
        t.focus(s.TxtS[2]);
        s.TxtS[2]->setText(QStringLiteral("Auspex"));
        t.focus(s.TxtS[5]);
        QVERIFY(!shown(s.cmdThaum));
        QVERIFY(shown(s.cmdNecro));
        // A name changed by code is not looked at until a name is left.
        s.TxtS[3]->clear();
        QVERIFY(shown(s.cmdNecro));
        s.ThNec();
        QVERIFY(!shown(s.cmdNecro));
    }
};

QTEST_MAIN(tst_SheetPages)
#include "tst_sheetpages.moc"
