// The Thaumaturgy and Necromancy windows: the level keys refilling the powers and rituals and
// rebuilding the action list, the sheet's and the blank sheet's side, the info texts of a held power
// and a chosen ritual, and a shown power rolled from the action list.
#include <QTest>

#include "core/combat/PathEntries.h"
#include "core/roller/Die.h"
#include "core/files/SettingsFile.h"
#include "core/sheet/Traits.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/combat/DisciplinesActions.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/platform/Colors.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

namespace {

using namespace vantry::trait;

// Thaumaturgy: row 0 a header; path p's level-k power "Pk" with a letter per path (A..E), except
// that rows 1 and 2 are "Blood" and "Blood Rage"; rituals 26..36 at levels 1,1,2,2,3,3,4,4,5,5 and
// one without a level; row 37 past the rituals.
QByteArray thaumFile()
{
    QStringList lines { "Path,Power,Level,BP,WP,Difficulty,Roll,Effect,Notes" };
    for (int p = 0; p < 5; ++p)
        for (int k = 1; k <= 5; ++k)
            lines << QStringLiteral("Path%1,%2%3,%3,,,%4,WP,Effect %2%3,Note")
                         .arg(p)
                         .arg(QChar('A' + p))
                         .arg(k)
                         .arg(k + 3);
    lines[1] = "Blood,Blood,1,1,,4,WP,\"Tastes, and learns\",Once a turn";
    lines[2] = "Blood,Blood Rage,2,1,,6,Wits+Survival,Forces a spend,";
    const QStringList levels { "1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "" };
    for (int i = 0; i < levels.size(); ++i)
        lines << QStringLiteral("Ritual,Rite%1,%2,1,,%3,Intelligence+Occult,Ward %1,")
                     .arg(26 + i)
                     .arg(levels[i])
                     .arg(i % 5 + 3);
    lines << "Ritual,Rite37,1,,,,,,";
    return lines.join("\r\n").toLatin1() + "\r\n";
}

// Necromancy: path p's level-k power "Nk" with a letter per path (X..Z); rituals 16..20 at levels
// 1..5; row 21 past the rituals.
QByteArray necroFile()
{
    QStringList lines { "Path,Power,Level,BP,WP,Difficulty,Roll,Effect,Notes" };
    for (int p = 0; p < 3; ++p)
        for (int k = 1; k <= 5; ++k)
            lines << QStringLiteral("Way%1,%2%3,%3,1,2,%4,Intelligence+Occult,Effect,")
                         .arg(p)
                         .arg(QChar('X' + p))
                         .arg(k)
                         .arg(k + 4);
    for (int i = 0; i < 5; ++i)
        lines << QStringLiteral("Ritual,Grave%1,%2,,,5,Wits+Survival,Calls,").arg(16 + i).arg(i + 1);
    lines << "Ritual,Grave21,1,,,,,,";
    return lines.join("\r\n").toLatin1();
}

struct Windows
{
    ProgramFixture f;
    frmMain *w = nullptr;
    frmThaum *thaum = nullptr;
    frmNecro *necro = nullptr;

    explicit Windows(bool withFiles = true)
    {
        if (withFiles) {
            f.writeProgramFile("Thaum.csv", thaumFile());
            f.writeProgramFile("necro.csv", necroFile());
        }
        f.start();
        w = &f.program->main();
        thaum = &f.program->thaum();
        necro = &f.program->necro();
        thaum->build();
        necro->build();
    }
    QComboBox *cmbAct() { return w->roller.cmbAct; }
    // The discipline entries of the action list with their rows, "text=row", in list order.
    QStringList pathEntries()
    {
        QStringList e;
        for (int i = 0; i < cmbAct()->count(); ++i) {
            const QString t = cmbAct()->itemText(i);
            if (t.startsWith("Thaum") || t.startsWith("Necro"))
                e << t + "=" + QString::number(cmbAct()->itemData(i).toInt());
        }
        return e;
    }
    static QStringList captions(const DisciplineWindow &d)
    {
        QStringList c;
        for (const QLabel *l : d.Label2)
            c << l->text();
        return c;
    }
    static QStringList rituals(const DisciplineWindow &d)
    {
        QStringList r;
        for (int i = 0; i < d.List1->count(); ++i)
            r << d.List1->item(i)->text();
        return r;
    }
    void choose(const QString &entry)
    {
        const int at = cmbAct()->findText(entry);
        QVERIFY2(at >= 0, qPrintable(entry));
        cmbAct()->setCurrentIndex(at);
    }
};

// A user's choice in a drop-down list: the list dropped down, the entry clicked.
void pick(QComboBox *list, const QString &entry)
{
    const int at = list->findText(entry);
    QVERIFY2(at >= 0, qPrintable(entry));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(at, list->modelColumn());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_COMPARE(list->currentText(), entry);
}

QStringList blank(int n)
{
    return QStringList(n, QString());
}

} // namespace

class tst_Disciplines : public QObject
{
    Q_OBJECT
private slots:
    void windowsAsLoaded()
    {
        Windows t;
        QCOMPARE(t.thaum->windowTitle(), QStringLiteral("Thaumaturgy"));
        QCOMPARE(t.necro->windowTitle(), QStringLiteral("Necromancy"));
        QCOMPARE(t.thaum->size(), QSize(530, 340));
        QCOMPARE(t.necro->size(), QSize(509, 340));
        QCOMPARE(t.thaum->Text1.size(), size_t(5));
        QCOMPARE(t.necro->Label2.size(), size_t(15));
        QCOMPARE(t.thaum->Label1[4]->text(), QStringLiteral("Hands of Destruction (Sabbat)"));
        QCOMPARE(t.necro->Label1[0]->text(), QStringLiteral("Sepulchre Path (Primary)"));
        QVERIFY(t.necro->Label1[3] == nullptr);
        QCOMPARE(t.thaum->Label1[DisciplineWindow::RitualsCaption]->text(), QStringLiteral("Rituals"));
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->toolTip(), QStringLiteral("Click to Roll it..."));
        QCOMPARE(t.thaum->cmdTOK->text(), QStringLiteral("OK"));
        QCOMPARE(Windows::captions(*t.thaum), blank(25));
        QCOMPARE(t.thaum->List1->count(), 0);
        // The tables were read when the windows were loaded.
        QCOMPARE(t.w->M.ThaumTable[2].field[1], QStringLiteral("Blood Rage"));
        QCOMPARE(t.w->M.ThaumTable[1].field[7], QStringLiteral("Tastes, and learns"));
        QCOMPARE(t.w->M.NecroTable[21].field[1], QStringLiteral("Grave21"));
        QCOMPARE(t.cmbAct()->count(), 52);
    }

    void primaryLevelKey()
    {
        Windows t;
        QTest::keyClick(t.thaum->Text1[0], '3');
        QCOMPARE(t.thaum->Text1[0]->text(), QStringLiteral("3"));
        QCOMPARE(Windows::captions(*t.thaum).first(5), (QStringList { "Blood", "Blood Rage", "A3", "", "" }));
        QCOMPARE(Windows::rituals(*t.thaum),
            (QStringList { "Rite26", "Rite27", "Rite28", "Rite29", "Rite30", "Rite31", "Rite36" }));
        // One entry per shown power and listed ritual, each with its own row: "Blood" is not brought
        // in again by "Blood Rage", nor the header row by anything.
        QCOMPARE(t.pathEntries(),
            (QStringList { "Thaum Path-Blood 1: Blood=1", "Thaum Path-Blood 2: Blood Rage=2",
                "Thaum Path-Path0 3: A3=3", "Thaum Ritual-Lvl  - Rite36=36", "Thaum Ritual-Lvl 1 - Rite26=26",
                "Thaum Ritual-Lvl 1 - Rite27=27", "Thaum Ritual-Lvl 2 - Rite28=28", "Thaum Ritual-Lvl 2 - Rite29=29",
                "Thaum Ritual-Lvl 3 - Rite30=30", "Thaum Ritual-Lvl 3 - Rite31=31" }));
        QCOMPARE(t.cmbAct()->count(), 52 + 10);
        QCOMPARE(t.cmbAct()->currentIndex(), -1);

        // Lowering the level drops the higher rituals from the list and from the action list.
        QTest::keyClick(t.thaum->Text1[0], '1');
        QCOMPARE(Windows::rituals(*t.thaum), (QStringList { "Rite26", "Rite27", "Rite36" }));
        QCOMPARE(t.cmbAct()->count(), 52 + 1 + 3);

        // Another path's box leaves the rituals as they are and adds its own powers.
        QTest::keyClick(t.thaum->Text1[4], '2');
        QCOMPARE(Windows::captions(*t.thaum).mid(20), (QStringList { "E1", "E2", "", "", "" }));
        QCOMPARE(Windows::rituals(*t.thaum), (QStringList { "Rite26", "Rite27", "Rite36" }));
        QVERIFY(t.pathEntries().contains("Thaum Path-Path4 2: E2=22"));
        QCOMPARE(t.cmbAct()->count(), 52 + 3 + 3);
    }

    void levelClearingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("7") << int(Qt::Key_7);
        QTest::newRow("0") << int(Qt::Key_0);
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("backspace") << int(Qt::Key_Backspace);
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("blank") << int(Qt::Key_Space);
        QTest::newRow("escape") << int(Qt::Key_Escape); // a level box's key, not the window's
    }
    void levelClearingKeys()
    {
        QFETCH(int, key);
        Windows t;
        QTest::keyClick(t.necro->Text1[1], '4');
        QTest::keyClick(t.thaum->Text1[0], '2');
        QCOMPARE(Windows::captions(*t.necro).mid(5, 5), (QStringList { "Y1", "Y2", "Y3", "Y4", "" }));
        QCOMPARE(t.cmbAct()->count(), 52 + 4 + 2 + 5);

        QTest::keyClick(t.necro->Text1[1], Qt::Key(key), Qt::NoModifier);
        QCOMPARE(t.necro->Text1[1]->text(), QString());
        QCOMPARE(Windows::captions(*t.necro), blank(15));
        QCOMPARE(t.cmbAct()->count(), 52 + 2 + 5);

        // On the primary box the rituals are refilled for an empty level: only those without one.
        QTest::keyClick(t.thaum->Text1[0], Qt::Key(key), Qt::NoModifier);
        QCOMPARE(t.thaum->Text1[0]->text(), QString());
        QCOMPARE(Windows::rituals(*t.thaum), QStringList { "Rite36" });
        QCOMPARE(t.pathEntries(), QStringList { "Thaum Ritual-Lvl  - Rite36=36" });
    }

    void levelsFromTheSheet()
    {
        Windows t;
        // A sheet file's level runs the change handler as it is set; a fraction rounds half to even.
        t.thaum->setLevelText(1, "2.5");
        QCOMPARE(Windows::captions(*t.thaum).mid(5, 5), (QStringList { "B1", "B2", "", "", "" }));
        QCOMPARE(t.thaum->levelText(1), QStringLiteral("2.5"));
        t.thaum->setLevelText(1, "5.5");
        QCOMPARE(Windows::captions(*t.thaum).mid(5, 5), (QStringList { "B1", "B2", "B3", "B4", "B5" }));
        t.necro->setLevelText(0, "5");
        QCOMPARE(Windows::rituals(*t.necro), (QStringList { "Grave16", "Grave17", "Grave18", "Grave19", "Grave20" }));
        QCOMPARE(t.cmbAct()->count(), 52 + 5 + 5 + 5);
        t.necro->setLevelText(3, "5"); // no such path
        t.necro->setLevelText(-1, "5");
        QCOMPARE(t.necro->levelText(3), QString());

        // The blank sheet's step empties the boxes, the labels, the info text and the rituals.
        t.necro->List1->setCurrentRow(0);
        QVERIFY(!t.necro->Label1[DisciplineWindow::InfoLabel]->text().isEmpty());
        t.thaum->blankLevels();
        t.necro->blankLevels();
        for (const DisciplineWindow *d :
            { static_cast<DisciplineWindow *>(t.thaum), static_cast<DisciplineWindow *>(t.necro) }) {
            for (const QLineEdit *box : d->Text1)
                QCOMPARE(box->text(), QString());
            QCOMPARE(Windows::captions(*d), blank(int(d->Label2.size())));
            QCOMPARE(d->List1->count(), 0);
            QCOMPARE(d->Label1[DisciplineWindow::InfoLabel]->text(), QString());
        }
        QCOMPARE(t.cmbAct()->count(), 52);
    }

    void powerInfoWhileHeld()
    {
        Windows t;
        QTest::keyClick(t.thaum->Text1[0], '2');
        QLabel *rage = t.thaum->Label2[1];
        QTest::mousePress(rage, Qt::LeftButton);
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(),
            QStringLiteral(
                "Blood Rage:\nRequirements: 1BP\nRoll Wits + Survival\nDiff: 6\nEFFECT: \nForces a spend\n\n"));
        QCOMPARE(foreColor(rage), 0x0000FF);
        QTest::mouseRelease(rage, Qt::LeftButton);
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), QString());
        QCOMPARE(foreColor(rage), kDesignColors[1]);

        // "Blood" shows its own row, not the later "Blood Rage" that holds its name.
        QTest::mousePress(t.thaum->Label2[0], Qt::LeftButton);
        QVERIFY(t.thaum->Label1[DisciplineWindow::InfoLabel]->text().startsWith(
            "Blood:\nRequirements: 1BP\nRoll Willpower\nDiff: 4\n"));
        QTest::mouseRelease(t.thaum->Label2[0], Qt::LeftButton);

        // A ritual's text stays; pressing an empty power label shows nothing and keeps its colour.
        t.thaum->List1->setCurrentRow(2);
        const QString rite
            = QStringLiteral("Requirements: 1BP\nRoll Intelligence + Occult\nDiff: 5\nEFFECT: \nWard 28\n\n\n"
                             "Takes 10 minutes to perform.");
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), rite);
        QLabel *empty = t.thaum->Label2[4];
        QTest::mousePress(empty, Qt::LeftButton);
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), rite);
        QCOMPARE(foreColor(empty), kDesignColors[1]);
        // Clicking the chosen ritual again after a power was held shows it again.
        QTest::mouseRelease(empty, Qt::LeftButton);
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), QString());
        const QRect at = t.thaum->List1->visualItemRect(t.thaum->List1->item(2));
        QTest::mouseClick(t.thaum->List1->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), rite);

        // The first ritual tells no duration; the stored highlight colour returns after a release.
        t.w->M.ColorTable[1] = 0x00FF00;
        t.w->M.ColorRead[1] = true;
        t.thaum->List1->setCurrentRow(0);
        QVERIFY(!t.thaum->Label1[DisciplineWindow::InfoLabel]->text().contains("Takes"));
        QTest::mousePress(rage, Qt::LeftButton);
        QTest::mouseRelease(rage, Qt::LeftButton);
        QCOMPARE(foreColor(rage), 0x00FF00);
    }

    // Through the window, as the desktop delivers a press and a release: the release comes back to
    // the held label wherever the mouse is let go.
    void powerHeldThroughTheWindow()
    {
        Windows t;
        QTest::keyClick(t.thaum->Text1[1], '1');
        t.thaum->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.thaum));
        QLabel *flicker = t.thaum->Label2[5];
        const QPoint at = flicker->mapTo(t.thaum, QPoint(5, 5));
        QTest::mousePress(t.thaum->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(t.thaum->Label1[DisciplineWindow::InfoLabel]->text().startsWith("B1:\n"));
        QTest::mouseRelease(t.thaum->windowHandle(), Qt::LeftButton, {}, at + QPoint(200, 100));
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), QString());
        QCOMPARE(foreColor(flicker), kDesignColors[1]);
        t.thaum->hide();
    }

    void necroInfo()
    {
        Windows t;
        QTest::keyClick(t.necro->Text1[2], '1');
        QTest::mousePress(t.necro->Label2[10], Qt::LeftButton);
        QCOMPARE(t.necro->Label1[DisciplineWindow::InfoLabel]->text(),
            QStringLiteral("Z1:\nRequirements: 1 BP 2 WP \nRoll Intelligence+Occult\nDiff: 5\nEFFECT: \nEffect\n\n"));
        QTest::mouseRelease(t.necro->Label2[10], Qt::LeftButton);
        QTest::keyClick(t.necro->Text1[0], '1');
        t.necro->List1->setCurrentRow(0);
        QCOMPARE(t.necro->Label1[DisciplineWindow::InfoLabel]->text(),
            QStringLiteral("Requirements: \nRoll Wits + Survival\nDiff: 5\nEFFECT: \nCalls\n\n"));
        QCOMPARE(t.pathEntries(),
            (QStringList { "Necromancy Path of Way0 1: X1=1", "Necromancy Path of Way2 1: Z1=11",
                "Necromancy Ritual-Lvl 1 - Grave16=16" }));
    }

    void powerRolledFromTheActionList()
    {
        Windows t;
        t.w->sheet.Txt[Wits]->setText("2");
        t.w->sheet.Txt[Survival]->setText("3");
        t.w->sheet.Txt[Intelligence]->setText("4");
        t.w->sheet.Txt[Occult]->setText("1");
        QTest::keyClick(t.thaum->Text1[0], '2');
        t.choose("Thaum Path-Blood 2: Blood Rage");
        QCOMPARE(t.w->roller.Diff->currentText(), QStringLiteral("6"));
        QCOMPARE(t.w->roller.Dice->currentText(), QStringLiteral("5"));
        QCOMPARE(t.w->roller.Text2->text(), QStringLiteral("Wits2+Survival3, Spend 1 BP"));

        t.choose("Thaum Ritual-Lvl 1 - Rite26");
        QCOMPARE(t.w->roller.Diff->currentText(), QStringLiteral("3"));
        QCOMPARE(t.w->roller.Dice->currentText(), QStringLiteral("5"));
        QCOMPARE(t.w->roller.Text2->text(), QStringLiteral("Intelligence4+Occult1, Spend 1 BP"));

        QTest::keyClick(t.necro->Text1[1], '1');
        t.choose("Necromancy Path of Way1 1: Y1");
        QCOMPARE(t.w->roller.Diff->currentText(), QStringLiteral("5"));
        QCOMPARE(t.w->roller.Text2->text(), QStringLiteral("Intelligence4+Occult1, Spend 1 BP, 2 WP"));
        // A level change rebuilds the list and leaves nothing chosen.
        QTest::keyClick(t.necro->Text1[1], '2');
        QCOMPARE(t.cmbAct()->currentIndex(), -1);
    }

    // A power chosen after a roll that ticked "Specialized": a willpower power rolls without it
    // (a 10 adds no die, the record carries no tag); a power of traits ticks it again only for its
    // own traits' specialties.
    void aPowerAfterASpecializedRoll_data()
    {
        QTest::addColumn<QString>("power");
        QTest::addColumn<bool>("survivalSpecialty");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("specialized");
        QTest::newRow("willpower") << "Thaum Path-Path0 3: A3" << true << "Willpower Roll(3)" << false;
        QTest::newRow("traits without a specialty")
            << "Thaum Path-Blood 2: Blood Rage" << false << "Wits2+Survival1, Spend 1 BP" << false;
        QTest::newRow("traits with a specialty")
            << "Thaum Path-Blood 2: Blood Rage" << true << "Wits2+Survival1, Spend 1 BP" << true;
    }
    void aPowerAfterASpecializedRoll()
    {
        QFETCH(QString, power);
        QFETCH(bool, specialized);
        Windows t;
        auto scripted = std::make_unique<ScriptedDie>();
        ScriptedDie *die = scripted.get();
        t.f.program->die = std::move(scripted);
        SheetPart &s = t.w->sheet;
        s.Txt[Dexterity]->setText("3");
        s.Txt[Stealth]->setText("2");
        s.Txt[Wits]->setText("2");
        s.Txt[Survival]->setText("1");
        t.w->M.Specialties[Stealth] = "Shadows";
        QFETCH(bool, survivalSpecialty);
        if (survivalSpecialty)
            t.w->M.Specialties[Survival] = "Tracking";
        t.w->M.WPLeft = 3;
        t.w->M.BPLeft = 5;
        QVERIFY(QTest::qWaitForWindowExposed(t.w));
        RollerPart &r = t.w->roller;
        QCheckBox *specializedBox = r.Check1[SpecializedBox];

        pick(t.cmbAct(), "Sneak");
        QVERIFY(specializedBox->isChecked());
        for (int v : { 10, 2, 2, 2, 2, 2 })
            die->push(v);
        QTest::mouseClick(r.ChkRoll, Qt::LeftButton);
        QVERIFY2(r.Results->toPlainText().contains("(Specialized)"), qPrintable(r.Results->toPlainText()));
        QCOMPARE(die->remaining(), qsizetype(0));
        QVERIFY(specializedBox->isChecked()); // the roll chose Sneak again

        QTest::keyClick(t.thaum->Text1[0], '3');
        pick(t.cmbAct(), power);
        QTEST(r.Text2->text(), "formula");
        QCOMPARE(specializedBox->isChecked(), specialized);
        // Three dice, and a fourth for the 10 only when specialized.
        for (int v : { 10, 2, 2, 2 })
            die->push(v);
        QTest::mouseClick(r.ChkRoll, Qt::LeftButton);
        const QString result = r.Results->toPlainText();
        QVERIFY2(result.contains(power), qPrintable(result));
        QCOMPARE(result.contains("(Specialized)"), specialized);
        QCOMPARE(die->remaining(), qsizetype(specialized ? 0 : 1));
    }

    void missingFiles()
    {
        Windows t(false);
        QTest::keyClick(t.thaum->Text1[0], '3');
        QCOMPARE(t.thaum->Text1[0]->text(), QStringLiteral("3"));
        QCOMPARE(Windows::captions(*t.thaum), blank(25));
        // Every ritual row of an empty table has no level, so each gives an (empty) item; none of
        // them reaches the action list, and choosing one shows nothing.
        QCOMPARE(Windows::rituals(*t.thaum), blank(11));
        QTest::keyClick(t.necro->Text1[0], '1');
        QCOMPARE(Windows::rituals(*t.necro), blank(5));
        t.necro->List1->setCurrentRow(1);
        QCOMPARE(t.necro->Label1[DisciplineWindow::InfoLabel]->text(), QString());
        QTest::mousePress(t.thaum->Label2[0], Qt::LeftButton);
        QCOMPARE(t.thaum->Label1[DisciplineWindow::InfoLabel]->text(), QString());
        QCOMPARE(t.cmbAct()->count(), 52);
    }

    void okAndEscapeHide()
    {
        Windows t;
        bool shown = false;
        QTimer::singleShot(0, t.necro, [&] {
            shown = t.necro->isVisible();
            t.necro->cmdTOK->click();
        });
        cmdNecro_Click(*t.w);
        QVERIFY(shown);
        QVERIFY(!t.necro->isVisible());
        // Escape acts as OK; the levels stay for the next showing.
        QTest::keyClick(t.necro->Text1[0], '2');
        QTimer::singleShot(0, t.necro, [&] { QTest::keyClick(t.necro->List1, Qt::Key_Escape); });
        t.necro->exec();
        QVERIFY(!t.necro->isVisible());
        QCOMPARE(t.necro->Text1[0]->text(), QStringLiteral("2"));
    }

    void rebuildLoadsTheWindows()
    {
        // The rebuild loads a window that is not loaded yet, reading its file then.
        ProgramFixture f;
        f.writeProgramFile("Thaum.csv", thaumFile());
        f.start();
        LoadActions(*f.program);
        QCOMPARE(f.program->M.ThaumTable[1].field[1], QStringLiteral("Blood"));
        QCOMPARE(f.program->main().roller.cmbAct->count(), 52);
    }
};

QTEST_MAIN(tst_Disciplines)
#include "tst_disciplines.moc"
