// The general roll on the main window with scripted dice and a pinned clock: Enter in the action
// list, the Roll box and the quick-roll labels; the willpower and blood spent on the sheet's tracks
// and labels; the roll code on the clipboard and its record in RollHist.txt in the program folder.
#include <QTest>

#include "core/app/Clock.h"
#include "core/monitor/RollCodeReader.h"
#include "core/roller/Die.h"
#include "core/sheet/Traits.h"
#include "support/FileSizeLimit.h"
#include "support/NoFile.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/monitor/frmCombat.h"
#include "ui/monitor/frmHist.h"
#include "ui/platform/Colors.h"
#include "ui/platform/GridView.h"
#include "ui/platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

using namespace vantry;
using namespace vantry::test;

namespace {

using namespace vantry::trait;

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A started program with scripted dice and clocks and the golden sheet open: " anne marie", Brujah
// of the 13th generation, Dexterity 2, Stealth 2, willpower 5, blood pool 10, 1 blood a turn.
struct Table
{
    ProgramFixture f;
    ScriptedDie *die = nullptr;
    ScriptedClock *clock = nullptr;
    ScriptedClock opened { QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)) };
    frmMain *w = nullptr;

    explicit Table(bool openSheet = true)
    {
        auto d = std::make_unique<ScriptedDie>();
        die = d.get();
        f.program->die = std::move(d);
        // The code takes the time once, the record once more, one second later.
        auto c = std::make_unique<ScriptedClock>(QDateTime(QDate(2024, 3, 1), QTime(9, 8, 7)), 1);
        clock = c.get();
        f.program->clock = std::move(c);
        f.start();
        w = &f.program->main();
        w->files.clock = &opened;
        if (openSheet) {
            const QString sheet = QDir(f.programFolder()).filePath(QStringLiteral("anne.chr"));
            QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), sheet);
            w->sheet.txtFile->setText(sheet);
            w->cmdOK_Click();
        }
        r().chkShow->setChecked(true);
        f.clip->content = QStringLiteral("before");
    }
    RollerPart &r() { return w->roller; }
    SheetPart &s() { return w->sheet; }
    void dice(std::initializer_list<int> values)
    {
        for (int v : values)
            die->push(v);
    }
    void choose(const QString &action)
    {
        const int at = r().cmbAct->findText(action);
        QVERIFY2(at >= 0, qPrintable(action));
        r().cmbAct->setCurrentIndex(at);
    }
    void enter() { QTest::keyClick(r().cmbAct, Qt::Key_Return); }
    // The 8th generation: a pool of 15 and 3 blood a turn, so the spend list offers 1 to 3 points.
    void eighthGeneration()
    {
        s().TxtC[GenerationField]->setText(QStringLiteral("8"));
        s().ScoreSheet();
    }
    void spend(const QString &count, const QString &use = QString())
    {
        r().cmbBP->setCurrentIndex(r().cmbBP->findText(count));
        if (!use.isEmpty())
            r().cmbBP1->setCurrentIndex(r().cmbBP1->findText(use));
    }
    // Results shows the lines; CR LF reads back as LF from the box.
    QString results() { return r().Results->toPlainText(); }
    QString history() { return QString::fromLatin1(fileBytes(programFile(QStringLiteral("RollHist.txt")))); }
    bool spentBox(QCheckBox *box) { return box->isChecked() && foreColor(box) == kBlack; }
};

} // namespace

class tst_GeneralRollWindow : public QObject
{
    Q_OBJECT
private slots:
    // The first roll of a run: the result, the attack successes, the code on the clipboard and the
    // record appended after what the history already holds, numbered 1 all the same.
    void enterRollsAndRecords()
    {
        Table t;
        QFile::remove(programFile(QStringLiteral("RollHist.txt")));
        t.f.writeProgramFile(QStringLiteral("RollHist.txt"),
            "7||20240101"
            "01:02:03||old||x\r\n||R-ADO00XX\r\n|||\r\n");
        const QString old = t.history();
        t.choose(QStringLiteral("Sneak"));
        t.dice({ 10, 4, 6, 3 });
        t.enter();

        const QString result = QStringLiteral("Dexterity2+Stealth2 Diff 6: 10.4.6.3  = 2 Successes\r\n");
        QCOMPARE(t.results(), QString(result).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(t.w->combat.txtDam[AttackSuccessBox]->text(), QStringLiteral(" 2"));
        QCOMPARE(t.w->M.RollCounter, qint16(1));
        QCOMPARE(t.f.clip->content, t.w->M.RollCode);
        QVERIFY(t.f.clip->content.endsWith(QStringLiteral("00XX\r\n")));

        const DecodedRollCode code = readRollCode(t.f.clip->content);
        QVERIFY(code.complete);
        QCOMPARE(code.fields.size(), 5);
        const QString state = code.fields[0];
        QCOMPARE(state.size(), 146);
        QCOMPARE(state.left(19),
            QStringLiteral("00001"
                           "20240301"
                           "090807"));
        QCOMPARE(state.mid(19, 6), QStringLiteral("030203")); // Strength, Dexterity, Stamina
        QCOMPARE(state.mid(109, 14), QStringLiteral("20240229131415")); // when the sheet was opened
        QCOMPARE(state.mid(123),
            QStringLiteral("00120"
                           "00320"
                           "00226"
                           "05"
                           "10"
                           "01"
                           "00"));
        QCOMPARE(code.fields[1], QStringLiteral(" anne marie"));
        QCOMPARE(code.fields[2], QStringLiteral("13"));
        QCOMPARE(code.fields[3], QStringLiteral("Brujah"));

        // The record, stamped one second after the code.
        QCOMPARE(t.history(),
            old + QStringLiteral("1||2024030109:08:08||anne marie||") + result + QStringLiteral("||") + t.w->M.RollCode
                + QStringLiteral("|||\r\n"));

        // The action is chosen again for the next roll, which is number 2.
        QCOMPARE(t.r().cmbAct->currentText(), QStringLiteral("Sneak"));
        QCOMPARE(t.r().Dice->currentText(), QStringLiteral("4"));
        t.dice({ 1, 1, 1, 2 });
        t.enter();
        QVERIFY(t.results().endsWith(QStringLiteral(" =  You Botched!\n")));
        QCOMPARE(t.w->M.RollCounter, qint16(2));
        QCOMPARE(readRollCode(t.f.clip->content).fields[0].left(5), QStringLiteral("00002"));
        QVERIFY(t.history().contains(QStringLiteral("|||\r\n2||")));
    }

    void lastWillpowerPoint()
    {
        Table t;
        t.w->M.WPLeft = 1;
        t.choose(QStringLiteral("Sneak"));
        t.r().chkWP->setChecked(true);
        t.dice({ 6, 2, 2, 2 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 [1WP]  Diff 6: 6.2.2.2  = 2 Successes\n"));
        QCOMPARE(t.w->M.WPLeft, qint16(0));
        QVERIFY(!t.r().chkWP->isChecked());
        QCOMPARE(t.s().Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 0"));
        QCOMPARE(t.s().Label5->text(), QString());
        // Willpower 5: every box of the track is spent; the colour holder past the track is not.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(t.spentBox(t.s().ChkWPP[size_t(i)]), qPrintable(QString::number(i)));
        QVERIFY(!t.spentBox(t.s().ChkWPP[kWillpowerColourBox]));
        QCOMPARE(readRollCode(t.f.clip->content).fields[0].mid(138, 2), QStringLiteral("00"));

        // With no willpower left the box is ignored, and unticked after the roll.
        t.r().chkWP->setChecked(true);
        t.dice({ 6, 2, 2, 2 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 Diff 6: 6.2.2.2  = 1 Success\n"));
        QVERIFY(!t.r().chkWP->isChecked());
        QCOMPARE(t.w->M.WPLeft, qint16(0));
    }

    void bloodOnStrengthRaisesItAndRescores()
    {
        Table t;
        t.eighthGeneration();
        t.choose(QStringLiteral("Sneak"));
        const qint16 attributeDots = t.w->M.AttrDots;
        // Choosing the points picks the first use, Strength.
        t.spend(QStringLiteral(" 2"));
        QCOMPARE(t.r().cmbBP1->currentText(), QStringLiteral("Strength"));
        t.dice({ 7, 7, 2, 2, 8, 1 });
        t.enter();
        // With no wound, firearm or brawl line before it, a blood spend prints its note alone.
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 [2BP for Strength] \n"));
        QCOMPARE(t.die->rolled(), 6);
        QCOMPARE(t.s().Txt[Strength]->text(), QStringLiteral("5"));
        QCOMPARE(t.w->M.AttrDots, qint16(attributeDots + 2));
        QCOMPARE(t.w->M.BPLeft, qint16(8));
        QCOMPARE(t.s().Label4[BloodLeftLabel]->text(), QStringLiteral("BP Left: 8"));
        QVERIFY(!t.spentBox(t.s().Check4[7]));
        for (int i = 8; i < 15; ++i)
            QVERIFY2(t.spentBox(t.s().Check4[size_t(i)]), qPrintable(QString::number(i)));
        QVERIFY(!t.spentBox(t.s().Check4[15]));
        QVERIFY(!t.spentBox(t.s().Check4[kBloodColourBox]));
        // On screen, inside the edge and clear of a tick: a spent box is black, an unspent one red.
        auto inside = [](QWidget *box) { return box->grab().toImage().pixelColor(2, 2); };
        QCOMPARE(inside(t.s().Check4[8]), QColor(Qt::black));
        QCOMPARE(inside(t.s().Check4[7]), QColor(0xFF, 0, 0));
        // The spend applies to one roll; the rescoring refilled the list of points.
        QCOMPARE(t.r().cmbBP->currentIndex(), -1);
        QCOMPARE(t.r().cmbBP1->currentIndex(), -1);
        QCOMPARE(t.r().cmbBP->count(), 3);
        QCOMPARE(readRollCode(t.f.clip->content).fields[0].mid(19, 2), QStringLiteral("05"));
        QCOMPARE(readRollCode(t.f.clip->content).fields[0].mid(140, 2), QStringLiteral("08"));

        // Strength never rises above 10, and a spend takes no more than is left.
        t.s().Txt[Strength]->setText(QStringLiteral("9"));
        t.w->M.BPLeft = 1;
        t.r().optHealth[0]->click();
        t.spend(QStringLiteral(" 3"), QStringLiteral("Strength"));
        t.dice({ 2, 2, 2, 2, 2 });
        t.enter();
        QCOMPARE(t.results(),
            QStringLiteral("(Bruised)\nDexterity2+Stealth2 [1BP for Strength]  Diff 6: 2.2.2.2.2  = 0 Failed!\n"));
        QCOMPARE(t.s().Txt[Strength]->text(), QStringLiteral("10"));
        QCOMPARE(t.w->M.BPLeft, qint16(0));
        for (int i = 0; i < 15; ++i)
            QVERIFY2(t.spentBox(t.s().Check4[size_t(i)]), qPrintable(QString::number(i)));

        // With no blood left the spend is ignored: no note, no dice.
        t.r().optHealth[0]->click();
        t.spend(QStringLiteral(" 2"), QStringLiteral("Dexterity"));
        t.dice({ 2, 2, 2, 2 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral("(Bruised)\nDexterity2+Stealth2 Diff 6: 2.2.2.2  = 0 Failed!\n"));
        QCOMPARE(t.s().Txt[Dexterity]->text(), QStringLiteral("2"));
    }

    // The Roll box with blood chosen resets the roller first: the result is the blood note alone.
    void rollBoxSpendsBloodAlone()
    {
        Table t;
        t.eighthGeneration();
        t.choose(QStringLiteral("Sneak"));
        t.spend(QStringLiteral(" 2"), QStringLiteral("Health"));
        t.dice({ 9, 9 });
        t.r().ChkRoll->click();
        QCOMPARE(t.results(), QStringLiteral(" [2BP for Health] \n"));
        QCOMPARE(t.die->rolled(), 2);
        QCOMPARE(t.w->M.BPLeft, qint16(8));
        QVERIFY(!t.r().ChkRoll->isChecked());
        QVERIFY(t.r().Text1->toPlainText().isEmpty());
        QCOMPARE(t.r().cmbAct->currentIndex(), -1);
        QCOMPARE(t.w->M.RollCounter, qint16(1));

        // Without blood the box rolls the chosen action.
        t.choose(QStringLiteral("Sneak"));
        t.dice({ 6, 6, 6, 6 });
        t.r().ChkRoll->click();
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 Diff 6: 6.6.6.6  = 4 Successes\n"));
        QVERIFY(!t.r().ChkRoll->isChecked());
    }

    void quickRolls_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("dice");
        QTest::newRow("Courage 2") << 15 << QStringLiteral("Courage Roll: Diff 6: 6.3 = 1 Success\n") << 2;
        QTest::newRow("Conscience 3") << 13 << QStringLiteral("Conscience Roll: Diff 6: 6.3.9 = 2 Successes\n") << 3;
        // The willpower left, not the rating: two points of five are spent.
        QTest::newRow("Willpower left 3") << 17 << QStringLiteral("Willpower Roll: Diff 6: 6.3.9 = 2 Successes\n") << 3;
        QTest::newRow("Humanity 6") << 18 << QStringLiteral("Humanity Roll: Diff 6: 6.3.9.1.1.1 =  You Botched!\n")
                                    << 6;
    }
    void quickRolls()
    {
        QFETCH(int, label);
        QFETCH(QString, result);
        QFETCH(int, dice);
        Table t;
        t.w->M.WPLeft = 3;
        t.choose(QStringLiteral("Sneak"));
        t.r().Diff->setEditText(QStringLiteral("8"));
        t.dice({ 6, 3, 9, 1, 1, 1 });
        QLabel *caption = t.s().Label1[size_t(label)];
        // Through the window, as the desktop delivers a click: the label that took the press gets
        // the release.
        t.s().optAGroup.select(label == 17 ? 0 : 2);
        QVERIFY(caption->isVisible());
        QWindow *window = t.w->windowHandle();
        const QPoint at = caption->mapTo(t.w, caption->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QCOMPARE(foreColor(caption), 0x000080);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QCOMPARE(t.results(), result);
        QCOMPARE(t.die->rolled(), dice);
        QCOMPARE(t.w->QuickRollKind, qint16(-1));
        QVERIFY(foreColor(caption) != 0xE0E0E0 && foreColor(caption) != 0x000080);
        // Choosing the action again gives back its pool and difficulty.
        QCOMPARE(t.r().Dice->currentText(), QStringLiteral("4"));
        QCOMPARE(t.r().Diff->currentText(), QStringLiteral("6"));
        QCOMPARE(t.w->M.RollCounter, qint16(1));
    }

    // Typed keys: the dice and difficulty boxes complete an entry that begins with what is typed,
    // the weapon lists keep what is typed.
    void typingInTheEditableLists_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("dice 1 completes to 10") << "Dice" << "1" << "10" << "0";
        QTest::newRow("dice 2 completes to 2") << "Dice" << "2" << "2" << "";
        QTest::newRow("dice 1 then 5") << "Dice" << "15" << "15" << "";
        QTest::newRow("dice 3 then 0 has no entry") << "Dice" << "30" << "30" << "";
        QTest::newRow("difficulty 1 completes to 1") << "Diff" << "1" << "1" << "";
        QTest::newRow("firearm list keeps the letter") << "cmbW" << "c" << "c" << "";
        QTest::newRow("melee list keeps the letter") << "cmbM" << "k" << "k" << "";
    }
    void typingInTheEditableLists()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        Table t;
        auto *c = t.w->findChild<QComboBox *>(box);
        QVERIFY(c && c->isEditable());
        if (box.startsWith(QLatin1String("cmb")))
            c->addItem(keys + QStringLiteral("olt"));
        c->lineEdit()->clear();
        // A user clicks into the box, then types.
        t.w->activateWindow();
        QApplication::setActiveWindow(t.w);
        QVERIFY(QTest::qWaitForWindowActive(t.w));
        c->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), c);
        for (QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QCOMPARE(c->currentText(), text);
        QCOMPARE(c->lineEdit()->selectedText(), selected);
    }

    // A result of two characters (an empty formula and a pool of 0) is shown but neither coded nor
    // recorded; so is any roll while recording is off.
    void shortResultNotRecorded()
    {
        Table t(false);
        t.r().Dice->setEditText(QStringLiteral("0"));
        t.dice({ 7 });
        t.enter();
        QCOMPARE(t.die->rolled(), 1);
        QCOMPARE(t.r().Text1->toPlainText(), QStringLiteral("\n"));
        QCOMPARE(t.w->combat.txtDam[AttackSuccessBox]->text(), QStringLiteral(" 1"));
        QCOMPARE(t.w->M.RollCounter, qint16(0));
        QCOMPARE(t.f.clip->content, QStringLiteral("before"));
        QVERIFY(!QFile::exists(programFile(QStringLiteral("RollHist.txt"))));

        t.r().Record->setChecked(false);
        t.r().Dice->setEditText(QStringLiteral("2"));
        t.dice({ 7, 7 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral(" Diff 6: 7.7  = 2 Successes\n"));
        QCOMPARE(t.w->M.RollCounter, qint16(0));
        QVERIFY(!QFile::exists(programFile(QStringLiteral("RollHist.txt"))));
    }

    // Before any sheet the code still has its 146 digits, the key written as zeros.
    void rollBeforeAnySheet()
    {
        Table t(false);
        t.r().Dice->setEditText(QStringLiteral("1"));
        t.dice({ 7 });
        t.enter();
        const DecodedRollCode code = readRollCode(t.f.clip->content);
        QCOMPARE(code.fields[0].size(), 146);
        QCOMPARE(code.fields[0].mid(109, 14), QStringLiteral("00000000000000"));
        QCOMPARE(t.history().left(31), QStringLiteral("1||2024030109:08:08|||| Diff 6:"));
    }

    // A history file that cannot be written costs its record only: the roll, its points and its
    // code stand, and the next roll goes on. A named pipe of that name is refused at once, never
    // waited on.
    void unwritableHistoryKeepsTheRoll_data() { addNoFileRows({ "folder", "fifo", "device" }); }
    void unwritableHistoryKeepsTheRoll()
    {
        QFETCH(QString, kind);
        Table t;
        QVERIFY(!putNoFile(QDir(t.f.programFolder()).filePath(QStringLiteral("RollHist.txt")), kind).isEmpty());
        t.w->M.WPLeft = 2;
        t.choose(QStringLiteral("Sneak"));
        t.r().chkWP->setChecked(true);
        t.dice({ 6, 6, 6, 6 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 [1WP]  Diff 6: 6.6.6.6  = 5 Successes\n"));
        QCOMPARE(t.w->M.WPLeft, qint16(1));
        QCOMPARE(t.w->M.RollCounter, qint16(1));
        QVERIFY(t.f.clip->content.startsWith(QStringLiteral("R-ADO")));
        QCOMPARE(t.w->M.RollCode, t.f.clip->content);
        QVERIFY(t.f.messages->shown.isEmpty());
        t.dice({ 6, 6, 6, 6 });
        t.enter();
        QCOMPARE(t.w->M.RollCounter, qint16(2));
    }

    // The program folder full while a roll is recorded, its record cut at the start, in the middle
    // or at the last byte, then room again: the cut record is taken back, so the next one stands
    // whole on its own, and the Roll History window lists each roll once under its own number.
    void aRecordCutByAFullFolderIsTakenBack_data() { addShortWriteRows(); }
    void aRecordCutByAFullFolderIsTakenBack()
    {
        QFETCH(int, cut);
        Table t;
        const QString hist = programFile(QStringLiteral("RollHist.txt"));
        QFile::remove(hist);
        t.choose(QStringLiteral("Sneak"));
        t.dice({ 10, 4, 6, 3 });
        t.enter();
        const QByteArray first = fileBytes(hist);
        QVERIFY(first.startsWith("1||") && first.endsWith("|||\r\n"));
        t.dice({ 10, 4, 6, 3 }); // a record of the same length
        QVERIFY(withFileSizeLimit(shortWriteRoom(cut, first.size(), first.size()), [&] { t.enter(); }));
        QCOMPARE(fileBytes(hist), first);
        QCOMPARE(t.w->M.RollCounter, qint16(2)); // the roll itself stands
        QVERIFY(t.f.messages->shown.isEmpty());

        t.dice({ 1, 1, 1, 2 });
        t.enter();
        const QByteArray all = fileBytes(hist);
        QVERIFY(all.startsWith(first));
        const QByteArray third = all.mid(first.size());
        QVERIFY(third.startsWith("3||2024030109:08:12||anne marie||"));
        QVERIFY(third.endsWith("|||\r\n"));
        QCOMPARE(third.count("|||\r\n"), 1);

        // Opened from the Monitor's button, as a user does.
        QStringList rolls, results;
        QTimer::singleShot(0, [&] {
            if (auto *h = qobject_cast<frmHist *>(QApplication::activeModalWidget())) {
                for (int r = 1; r < h->Grd->Rows(); ++r) {
                    rolls << h->Grd->TextMatrix(r, kHistRoll);
                    results << h->Grd->TextMatrix(r, kHistResult);
                }
                h->cmdOK->click();
            }
        });
        t.f.program->combat().build();
        t.f.program->combat().cmdHist->click();
        QCOMPARE(rolls, QStringList({ "3", "1" }));
        QVERIFY(results[0].contains(QStringLiteral("You Botched!")));
        QVERIFY(results[1].contains(QStringLiteral("= 2 Successes")));
    }

    void showRollsAndClearResults()
    {
        Table t;
        t.choose(QStringLiteral("Sneak"));
        QCOMPARE(foreColor(t.r().chkShow), kWhite);
        t.r().chkShow->setChecked(false);
        QCOMPARE(foreColor(t.r().chkShow), kBlack);
        t.dice({ 6, 6, 1, 2 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 Diff 6:   = 1 Success\n"));
        t.r().Command2->click();
        QVERIFY(t.results().isEmpty());
        QVERIFY(t.r().Text1->toPlainText().isEmpty());
    }

    // A number of points above the blood per turn falls back to it; with nothing chosen the use
    // is cleared too.
    void bloodChoice()
    {
        Table t;
        t.eighthGeneration();
        t.spend(QStringLiteral(" 1"), QStringLiteral("Potence"));
        t.s().TxtV[PerTurnBox]->setText(QStringLiteral("2"));
        t.spend(QStringLiteral(" 3"));
        QCOMPARE(t.r().cmbBP->currentText(), QStringLiteral(" 2"));
        QCOMPARE(t.r().cmbBP1->currentText(), QStringLiteral("Potence"));
        t.r().cmbBP->setCurrentIndex(-1);
        QCOMPARE(t.r().cmbBP1->currentIndex(), -1);
    }
};

QTEST_MAIN(tst_GeneralRollWindow)
#include "tst_generalroll_window.moc"
