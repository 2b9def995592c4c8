// The road of a roll through the whole program, as a user takes it: start-up, the golden sheet
// opened through File > Open, an action rolled with Enter, a willpower spend, a firearm carried in
// through the weapons window and fired with the Roll box, the Roll History window handing a roll to
// the Monitor, Save As and the sheet opened again, File > New and Exit. Dice and clocks are scripted.
#include <QTest>

#include "core/app/Clock.h"
#include "core/monitor/MonitorRows.h"
#include "core/monitor/RollCodeReader.h"
#include "core/roller/Die.h"
#include "core/sheet/Traits.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/MonitorLauncher.h"
#include "ui/monitor/frmCombat.h"
#include "ui/monitor/frmHist.h"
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
#include <QTimer>

using namespace vantry;
using namespace vantry::test;
using namespace Qt::StringLiterals;

namespace {

using namespace vantry::trait;

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QPoint cellCenter(GridView *grid, int row, int col)
{
    return grid->visualRect(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols())).center();
}

QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int k = 0; k < c->count(); ++k)
        out << c->itemText(k);
    return out;
}

// Runs `inside` on the next modal window once it is up; `inside` closes it.
template <typename Fn> void whileModal(Fn inside)
{
    QTimer::singleShot(0, [inside] {
        if (QWidget *modal = QApplication::activeModalWidget())
            inside(modal);
    });
}

// Everything an open fills on the main window, to compare one sheet with another.
QStringList sheetValues(frmMain &w)
{
    QStringList v;
    for (const QLineEdit *t : w.sheet.TxtC)
        v << t->text();
    for (const QLineEdit *t : w.sheet.Txt)
        v << t->text();
    for (int k = 0; k < 13; ++k)
        v << w.sheet.TxtS[k]->text() << w.sheet.TxtS1[k]->text();
    for (int k = 0; k < 16; ++k)
        v << w.sheet.Txtm[k]->text() << w.sheet.TxtB[k]->text() << w.sheet.TxtMF[k]->text();
    for (const QLineEdit *t : w.sheet.TxtV)
        v << t->text();
    v << w.sheet.TxtHst->toPlainText() << w.sheet.cmbClan->currentText() << w.sheet.Combo2->currentText();
    v << items(w.combat.cmbW) << items(w.combat.cmbM);
    for (const QString &s : w.M.Specialties)
        v << s;
    for (const QString &s : w.M.HtmlPost)
        v << s;
    for (int i = 0; i < 5; ++i)
        v << w.P.thaum().levelText(i);
    for (int i = 0; i < 3; ++i)
        v << w.P.necro().levelText(i);
    return v;
}

// A started program in a fresh program folder with scripted dice and clocks; the golden sheet is
// copied into the program folder as anne.chr.
struct Road
{
    ProgramFixture f;
    ScriptedDie *die = nullptr;
    ScriptedClock opened { QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)) };
    frmMain *w = nullptr;
    QString sheet;

    Road()
    {
        auto d = std::make_unique<ScriptedDie>();
        die = d.get();
        f.program->die = std::move(d);
        // The code takes the time once, the record once more, one second later.
        f.program->clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2024, 3, 1), QTime(9, 8, 7)), 1);
        f.start();
        w = &f.program->main();
        w->files.clock = &opened;
        sheet = QDir(f.programFolder()).filePath(QStringLiteral("anne.chr"));
        QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), sheet);
        QFile::setPermissions(sheet, QFile::ReadOwner | QFile::WriteOwner);
        // The user wants to see the dice.
        QTest::mouseClick(w->roller.chkShow, Qt::LeftButton);
    }
    RollerPart &r() { return w->roller; }
    SheetPart &s() { return w->sheet; }
    // File > Open with the dialog answering path.
    void open(const QString &path)
    {
        f.dialog->choose(path);
        w->files.mnuOpen->trigger();
    }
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
    QString results() { return r().Results->toPlainText(); }
    QString history() { return QString::fromLatin1(fileBytes(programFile(QStringLiteral("RollHist.txt")))); }
    QStringList historyRecords()
    {
        QStringList records = history().split(QStringLiteral("|||\r\n"));
        records.removeAll(QString());
        return records;
    }
    // The Monitor button, then its "View your Roll History": a user's double-click on a row of
    // the history, then "Close". Returns the window's status line; `seen` gets each row's roll
    // number and character.
    QString reloadFromHistory(int row, QStringList *seen = nullptr)
    {
        QTest::mouseClick(cmdMon(*w), Qt::LeftButton);
        QString status;
        whileModal([&](QWidget *modal) {
            auto *h = qobject_cast<frmHist *>(modal);
            if (!h)
                return;
            GridView *g = h->Grd;
            for (int r = 1; seen && r < g->Rows(); ++r)
                *seen << g->TextMatrix(r, kHistRoll) + QLatin1Char(' ') + g->TextMatrix(r, kHistCharacter);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, row, kHistCharacter));
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, row, kHistCharacter));
            status = h->Label2->text();
            QTest::mouseClick(h->cmdOK, Qt::LeftButton);
        });
        f.program->combat().build();
        QTest::mouseClick(f.program->combat().cmdHist, Qt::LeftButton);
        return status;
    }
};

} // namespace

class tst_RoadOfARoll : public QObject
{
    Q_OBJECT
private slots:
    // Start-up leaves an empty roller with recording on; File > Open fills the sheet, the points
    // left and the character key; Enter rolls the chosen action and the roll leaves its result,
    // its code on the clipboard and its record in the history; a willpower spend comes off the
    // sheet and goes into the next code.
    void openChooseAndRoll()
    {
        Road t;
        frmMain &w = *t.w;
        QVERIFY(w.isVisible());
        QVERIFY(t.f.program->isLoaded(&t.f.program->combat()));
        QVERIFY(!t.f.program->combat().isVisible());
        QVERIFY(t.r().Record->isChecked());
        QCOMPARE(w.M.RollCounter, qint16(0));
        QVERIFY(t.results().isEmpty());
        QVERIFY(!QFile::exists(programFile(QStringLiteral("RollHist.txt"))));

        // An action chosen on the empty sheet: the open's blank sheet resets the roller and
        // deselects it.
        t.choose(QStringLiteral("Sneak"));
        t.open(t.sheet);
        QCOMPARE(t.f.dialog->pending(), qsizetype(0));
        QCOMPARE(t.r().cmbAct->currentIndex(), -1);
        QVERIFY(t.r().Text2->text().isEmpty());
        QCOMPARE(w.M.SheetPath, t.sheet);
        QCOMPARE(t.s().TxtC[CharacterNameField]->text(), QStringLiteral(" anne marie"));
        QCOMPARE(t.s().cmbClan->currentText(), QStringLiteral(" Brujah"));
        QCOMPARE(w.M.WPLeft, qint16(5));
        QCOMPARE(w.M.BPLeft, qint16(10));
        QCOMPARE(t.s().Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 5"));
        QCOMPARE(w.M.CharKey, QStringLiteral("20240229131415"));
        QVERIFY(t.f.messages->shown.isEmpty());

        t.f.clip->content = QStringLiteral("before");
        t.choose(QStringLiteral("Sneak"));
        QCOMPARE(t.r().Dice->currentText(), QStringLiteral("4"));
        QCOMPARE(t.r().Diff->currentText(), QStringLiteral("6"));
        t.dice({ 10, 4, 6, 3 });
        t.enter();
        QCOMPARE(t.die->remaining(), qsizetype(0));
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 Diff 6: 10.4.6.3  = 2 Successes\n"));
        QCOMPARE(w.combat.txtDam[AttackSuccessBox]->text(), QStringLiteral(" 2"));
        QCOMPARE(w.M.RollCounter, qint16(1));
        QCOMPARE(t.f.clip->content, w.M.RollCode);
        DecodedRollCode code = readRollCode(t.f.clip->content);
        QVERIFY(code.complete);
        QCOMPARE(code.fields[0].left(19), QStringLiteral("00001" "20240301" "090807"));
        QCOMPARE(code.fields[0].mid(109, 14), w.M.CharKey);
        QCOMPARE(code.fields[0].mid(138, 4), QStringLiteral("0510")); // willpower and blood left
        QCOMPARE(code.fields[1], QStringLiteral(" anne marie"));
        QCOMPARE(t.history(),
            QStringLiteral("1||2024030109:08:08||anne marie||Dexterity2+Stealth2 Diff 6: 10.4.6.3  = 2 Successes\r\n||")
                + w.M.RollCode + QStringLiteral("|||\r\n"));
        // The action is chosen again: the pool is built anew for the next roll.
        QCOMPARE(t.r().cmbAct->currentText(), QStringLiteral("Sneak"));
        QCOMPARE(t.r().Dice->currentText(), QStringLiteral("4"));

        // Willpower: one point off the sheet, noted in the result and carried by the next code.
        t.r().chkWP->setChecked(true);
        t.dice({ 2, 2, 8, 9 });
        t.enter();
        QCOMPARE(t.results(), QStringLiteral("Dexterity2+Stealth2 [1WP]  Diff 6: 2.2.8.9  = 3 Successes\n"));
        QCOMPARE(w.M.WPLeft, qint16(4));
        QCOMPARE(t.s().Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 4"));
        QVERIFY(!t.r().chkWP->isChecked());
        QCOMPARE(w.M.RollCounter, qint16(2));
        code = readRollCode(t.f.clip->content);
        QCOMPARE(code.fields[0].left(5), QStringLiteral("00002"));
        QCOMPARE(code.fields[0].mid(138, 4), QStringLiteral("0410"));
        QCOMPARE(t.historyRecords().size(), 2);
        QVERIFY(t.historyRecords().last().startsWith(QStringLiteral("2||2024030109:08:10||anne marie||")));
    }

    // A firearm carried in through the "Weapons" button and fired with the Roll box: the attack
    // roll writes the shot and its damage, spends the willpower, and is recorded as any roll.
    void firearmThroughTheRollBox()
    {
        Road t;
        frmMain &w = *t.w;
        t.open(t.sheet);
        const QString m686 = QStringLiteral(" Revolver:  Smith & Wesson M686 (.357M)");
        QVERIFY(!items(w.combat.cmbW).contains(m686));

        bool carried = false;
        whileModal([&](QWidget *modal) {
            frmWeap &weap = t.f.program->weap();
            weap.build();
            if (modal != &weap)
                return;
            GridView *g = weap.LstFire[frmWeap::FirearmGrid];
            for (int row = 0; row < g->Rows(); ++row)
                if (g->TextMatrix(row, 0) == m686) {
                    const QModelIndex at = g->model()->index(row - g->FixedRows(), 0);
                    g->scrollTo(at);
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
                    carried = true;
                }
            QTest::mouseClick(weap.cmdWeap, Qt::LeftButton);
        });
        QPushButton *weapons = w.client->findChild<QPushButton *>(QStringLiteral("cmdWW"));
        QVERIFY(weapons);
        weapons->click();
        QVERIFY(carried);
        QCOMPARE(items(w.combat.cmbW), QStringList { m686 });
        QCOMPARE(w.combat.cmbW->currentIndex(), 0);

        const int firearms = [&] {
            for (int i = 0; i < int(t.s().Chk1.size()); ++i)
                if (t.s().Chk1[size_t(i)]->property("Tag").toString() == QLatin1String("Firearms"))
                    return i;
            return -1;
        }();
        QVERIFY(firearms >= 0);
        t.s().Txt[size_t(firearms)]->setText(QStringLiteral("3"));
        t.choose(QStringLiteral("1  Attack:   Firearms"));
        QVERIFY(!w.combat.Frame5->isHidden());
        // Dexterity 2 and Firearms 3; the revolver has no accuracy bonus.
        QCOMPARE(t.s().Txt[Dexterity]->text(), QStringLiteral("2"));
        QCOMPARE(t.r().Dice->currentText(), QStringLiteral("5"));
        // The sheet's Firearms specialty ("Pistols") marks the attack as specialized.
        QCOMPARE(w.M.Specialties[size_t(firearms)], QStringLiteral("Pistols"));
        QVERIFY(t.r().Check1[SpecializedBox]->isChecked());

        t.r().chkWP->setChecked(true);
        t.dice({ 8, 9, 2, 3, 1, /* damage */ 6, 6, 6, 2, 2, 2 });
        QTest::mouseClick(t.r().ChkRoll, Qt::LeftButton);
        QCOMPARE(t.die->remaining(), qsizetype(0));
        QCOMPARE(t.results(),
            QStringLiteral("Firing a  Smith & Wesson M686 (.357M) \n"
                           " [1WP] Dicepool (5): {Dexterity2+Firearms3}  Diff 6: 8.9.2.3.1, (Specialized) 2 Success(es)\n"
                           " Dam:(5+1) Diff 6: 6.6.6.2.2.2, 3 HLs\n"));
        QCOMPARE(w.combat.txtDam[AttackSuccessBox]->text(), QStringLiteral(" 2"));
        QCOMPARE(w.M.WPLeft, qint16(4));
        QCOMPARE(t.s().Label4[WillpowerLeftLabel]->text(), QStringLiteral("WP Left: 4"));
        QCOMPARE(t.r().cmbAct->currentText(), QStringLiteral("1  Attack:   Firearms"));
        QVERIFY(!t.r().ChkRoll->isChecked());
        QCOMPARE(w.focusWidget(), t.r().cmbAct); // ready for the next action
        QCOMPARE(w.M.RollCounter, qint16(1));
        QCOMPARE(t.f.clip->content, w.M.RollCode);
        QCOMPARE(readRollCode(t.f.clip->content).fields[0].mid(138, 2), QStringLiteral("04"));
        const QStringList records = t.historyRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY2(records[0].startsWith(QStringLiteral("1||2024030109:08:08||anne marie||Firing a  Smith")),
            qPrintable(records[0]));

        // Reloaded from the history, the attack's three lines reach the Monitor's row whole.
        t.f.clip->content.clear();
        QCOMPARE(t.reloadFromHistory(1), QStringLiteral("Reloaded Roll # 1 for anne marie on 03/01/2024 09:08:08"));
        t.f.program->combat().build();
        GridView *g = t.f.program->combat().Grd;
        QCOMPARE(g->TextMatrix(1, kColWP), QStringLiteral("4"));
        QCOMPARE(g->TextMatrix(1, kColLatestRoll),
            QStringLiteral("  Roll # 1  -  03/01/2024  09:08:07\r\n") + QString(t.results()).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                + QStringLiteral("\r\n"));
    }

    // Two rolls, then the Monitor button and its "View your Roll History": a double-click on the
    // first roll puts its code on the clipboard, and the Monitor shows the character's row with it.
    void historyHandsARollToTheMonitor()
    {
        Road t;
        frmMain &w = *t.w;
        t.open(t.sheet);
        t.choose(QStringLiteral("Sneak"));
        t.dice({ 10, 4, 6, 3 });
        t.enter();
        const QString first = w.M.RollCode;
        t.r().chkWP->setChecked(true);
        t.dice({ 1, 2, 3, 4 });
        t.enter();
        QCOMPARE(w.M.RollCounter, qint16(2));
        t.f.clip->content = QStringLiteral("something else");

        frmCombat &mon = t.f.program->combat();
        mon.build();
        QVERIFY(!mon.isVisible());
        QCOMPARE(mon.Grd->Rows(), 2); // the heading and the empty row
        QStringList seen;
        // Latest first: the first roll is on the second row.
        const QString status = t.reloadFromHistory(2, &seen);
        QVERIFY(mon.isVisible());
        QCOMPARE(seen, QStringList({ "2 anne marie", "1 anne marie" }));
        QCOMPARE(status, QStringLiteral("Reloaded Roll # 1 for anne marie on 03/01/2024 09:08:08"));
        QString code = first;
        code.chop(2);
        QCOMPARE(t.f.clip->content, code);

        GridView *g = mon.Grd;
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(g->TextMatrix(1, kColRollNo), QStringLiteral("1   "));
        QCOMPARE(g->TextMatrix(1, kColCharacter), QStringLiteral("anne marie, 13th Gen  Brujah"));
        QCOMPARE(g->TextMatrix(1, kColAgeLevel), QStringLiteral(" 120 (Ancilla)"));
        // The values of the first roll, before the willpower of the second was spent.
        QCOMPARE(g->TextMatrix(1, kColWP), QStringLiteral("5"));
        QCOMPARE(g->TextMatrix(1, kColBP), QStringLiteral("10 "));
        QCOMPARE(g->TextMatrix(1, kColHealth), QStringLiteral(" OK"));
        // The row's roll log in the program folder begins with the character and the roll.
        const QStringList logs = QDir(t.f.programFolder()).entryList({ QStringLiteral("*.rol") }, QDir::Files);
        QCOMPARE(logs.size(), 1);
        const QByteArray log = fileBytes(QDir(t.f.programFolder()).filePath(logs[0]));
        QVERIFY2(log.startsWith("anne marie, 13th Gen  Brujah\r\nRoll # 1  -  03/01/2024  09:08:07\r\n"
                                "Dexterity2+Stealth2 Diff 6: 10.4.6.3  = 2 Successes\r\n"),
            log.constData());
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    // A character named in letters the code page lacks: the history record's name line is UTF-8,
    // the roll code carries the name's UTF-8 bytes, and the Roll History window, the Monitor's
    // row, its caption and its roll log read the name back as typed.
    void aNameOutsideTheCodePage()
    {
        Road t;
        frmMain &w = *t.w;
        t.open(t.sheet);
        t.s().TxtC[CharacterNameField]->setText(u" Zoë Łucja"_s);
        t.choose(QStringLiteral("Sneak"));
        t.dice({ 10, 4, 6, 3 });
        t.enter();
        QCOMPARE(w.M.RollCounter, qint16(1));
        // " Zoë Łucja" as UTF-8 bytes in field 2.
        QVERIFY2(w.M.RollCode.contains(QStringLiteral("00205A6FC3AB20C58175636A6100")), qPrintable(w.M.RollCode));
        QCOMPARE(readRollCode(w.M.RollCode).fields.value(1), u" Zoë Łucja"_s);
        const QByteArray history = fileBytes(programFile(QStringLiteral("RollHist.txt")));
        QVERIFY2(history.startsWith("1||2024030109:08:08||Zo\xC3\xAB \xC5\x81ucja||Dexterity2+Stealth2 Diff 6: "
                                    "10.4.6.3  = 2 Successes\r\n||R-ADO"),
            history.constData());
        t.f.clip->content = QStringLiteral("something else");

        QStringList seen;
        const QString status = t.reloadFromHistory(1, &seen);
        QCOMPARE(seen, QStringList { u"1 Zoë Łucja"_s });
        QCOMPARE(status, u"Reloaded Roll # 1 for Zoë Łucja on 03/01/2024 09:08:08"_s);
        frmCombat &mon = t.f.program->combat();
        GridView *g = mon.Grd;
        const QString character = u"Zoë Łucja, 13th Gen  Brujah"_s;
        QCOMPARE(g->TextMatrix(1, kColCharacter), character);
        QCOMPARE(mon.lbl[frmCombat::kLastRollCaption]->text(), u"Latest roll for "_s + character);
        const QByteArray log = fileBytes(QDir(t.f.programFolder()).filePath(QStringLiteral("RADO1.rol")));
        QVERIFY2(log.startsWith("Zo\xC3\xAB \xC5\x81ucja, 13th Gen  Brujah\r\nRoll # 1  -  03/01/2024  09:08:07\r\n"),
            log.constData());
        // A double-click on the row shows its log, read back with the name as typed.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 1, kColCharacter));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellCenter(g, 1, kColCharacter));
        QCOMPARE(mon.lbl[frmCombat::kLastRollCaption]->text(), u"History of Rolls for "_s + character);
        QVERIFY(mon.Text2->toPlainText().startsWith(character + u"\nRoll # 1  -"_s));
        QVERIFY(t.f.messages->shown.isEmpty());
    }

    // Save As writes the sheet where the dialog says; the saved sheet opened again shows the same
    // values; File > New leaves a blank sheet; Exit writes the settings file with the sheets in
    // the recent list.
    void saveReopenNewAndExit()
    {
        Road t;
        frmMain &w = *t.w;
        t.open(t.sheet);
        const QStringList values = sheetValues(w);
        QVERIFY(values.contains(QStringLiteral(" anne marie")));

        const QString copy = QDir(t.f.programFolder()).filePath(QStringLiteral("second.chr"));
        t.f.dialog->choose(copy);
        w.files.mnuSaveA->trigger();
        QVERIFY(t.f.dialog->lastRequest().saveMode);
        QCOMPARE(w.M.SheetPath, copy);
        QCOMPARE(w.windowTitle(), QStringLiteral("anne marie's Dice")); // the name as typed
        QVERIFY(fileBytes(copy).startsWith("\"Character Sheet V.4\"\r\n\"anne marie\"\r\n"));
        // The golden sheet byte for byte, but for its picture, which does not exist here.
        QByteArray expected = fileBytes(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"));
        expected.replace("\"IM-/home/anne/pic.jpg\"", "\"IM-\"");
        QCOMPARE(fileBytes(copy), expected);

        w.files.mnuBlank->trigger();
        QVERIFY(w.M.SheetPath.isEmpty());
        QCOMPARE(t.s().TxtC[CharacterNameField]->text(), QString());
        QCOMPARE(w.combat.cmbW->count(), 0);

        t.open(copy);
        QCOMPARE(w.M.SheetPath, copy);
        QCOMPARE(w.windowTitle(), QStringLiteral("anne Marie's Dice")); // capitalised after blanks
        QCOMPARE(sheetValues(w), values);
        QCOMPARE(w.M.WPLeft, qint16(5));
        QCOMPARE(w.M.BPLeft, qint16(10));

        // File > New after a roll: nothing the open filled is left, the roller is reset, and the
        // points left stay until the next sheet.
        t.choose(QStringLiteral("Sneak"));
        t.dice({ 6, 6, 6, 6 });
        t.enter();
        QVERIFY(!t.r().Text1->toPlainText().isEmpty());
        QVERIFY(!t.r().Text2->text().isEmpty());
        w.files.mnuBlank->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("Ombrel's Vantry"));
        QVERIFY(t.r().Text1->toPlainText().isEmpty());
        QVERIFY(t.r().Text2->text().isEmpty());
        for (const QComboBox *level : t.s().Combo1)
            QVERIFY(level->currentText().isEmpty());
        QCOMPARE(w.M.WPLeft, qint16(5));
        const QStringList blank = sheetValues(w);
        for (const QString &v : blank)
            QVERIFY2(v.trimmed().isEmpty(), qPrintable(v));
        QVERIFY(w.M.SheetPath.isEmpty());
        QVERIFY(!t.s().Image3->property("Tag").toString().contains(QLatin1Char('/')));

        const QString settings = programFile(QStringLiteral("Quorrel.sys"));
        QFile::remove(settings);
        w.mnuExit->trigger();
        QCOMPARE(t.f.ends, 1);
        QList<QByteArray> lines = fileBytes(settings).split('\n');
        QCOMPARE(lines.size(), 22); // 21 lines, each ending CR LF
        QCOMPARE(lines.value(16), "1\r"); // "Show Rolls" ticked
        QCOMPARE(lines.value(17), "M" + copy.toUtf8() + "\r");
        QCOMPARE(lines.value(18), "M" + t.sheet.toUtf8() + "\r");
        QVERIFY(t.f.messages->shown.isEmpty());

        // The next start reads them back: "Show Rolls" ticked, and the first recent entry opens
        // the saved sheet with the same values.
        t.f.restart();
        frmMain &next = t.f.program->main();
        next.files.clock = &t.opened;
        QVERIFY(next.roller.chkShow->isChecked());
        QCOMPARE(next.files.recentCaption(1), copy);
        next.files.mnuRecent[1]->trigger();
        QCOMPARE(next.M.SheetPath, copy);
        QCOMPARE(sheetValues(next), values);
        QVERIFY(t.f.messages->shown.isEmpty());
    }
};

QTEST_MAIN(tst_RoadOfARoll)
#include "tst_roadofaroll.moc"
