// The weapons window and the weapon choice on a started program: the weapon files at start-up, the
// grids' fill, marking rows by mouse, "OK" carrying the marked weapons into cmbW and cmbM, the
// calibre and load lists of a firearm, the melee panel's switch, re-marking and the blank sheet's
// steps, and the lists as the sheet file sets them.
#include <QTest>

#include "core/combat/WeaponTables.h"
#include "core/roller/Die.h"
#include "core/sheet/Traits.h"
#include "support/TestSupport.h"
#include "ui/app/frmMain.h"
#include "ui/combat/AttackSteps.h"
#include "ui/combat/Weapons.h"
#include "ui/combat/frmWeap.h"
#include "ui/platform/Colors.h"
#include "ui/platform/GridView.h"
#include "ui/roller/RollerColours.h"
#include "ui/sheet/SheetPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace vantry;
using namespace vantry::test;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int k = 0; k < c->count(); ++k)
        out << c->itemText(k);
    return out;
}

QStringList rowTexts(const GridView *g, int row)
{
    QStringList out;
    for (int c = 0; c < g->Cols(); ++c)
        out << g->TextMatrix(row, c);
    return out;
}

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A settings file that gives only the three stored colours (its lines 14 to 16).
QByteArray settingsWithColours(qint32 text, qint32 highlight, qint32 input)
{
    QByteArray out = QByteArray(13, '\n').replace("\n", "\r\n");
    for (qint32 c : { text, highlight, input })
        out += ' ' + QByteArray::number(c) + " \r\n";
    return out;
}

int findRow(const GridView *g, const QString &item)
{
    for (int r = 0; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 0) == item)
            return r;
    return -1;
}

} // namespace

class TestWeaponWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

    frmMain &w() { return f->program->main(); }
    frmWeap &weap()
    {
        frmWeap &window = f->program->weap();
        window.build();
        return window;
    }
    CombatPart &c() { return w().combat; }
    GridView *grid(int i) { return weap().LstFire[size_t(i)]; }

    // Start-up with the weapon step of the game tables and the grids' fill.
    void startWith(const QByteArray &firearms = QByteArray(), const QByteArray &melee = QByteArray())
    {
        f = std::make_unique<ProgramFixture>();
        if (!firearms.isNull())
            f->writeProgramFile("Firearms.txt", firearms);
        if (!melee.isNull())
            f->writeProgramFile("melee.txt", melee);
        f->start();
        readWeaponFiles(w());
        w().LoadWeapons();
    }

    // A user's click on a cell of a grid in the shown window.
    void click(int index, int row, int col)
    {
        GridView *g = grid(index);
        const QModelIndex at = g->model()->index(row - g->FixedRows(), col);
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
    }

    void choose(const QString &action)
    {
        const int at = w().roller.cmbAct->findText(action);
        QVERIFY(at >= 0);
        w().roller.cmbAct->setCurrentIndex(at);
    }

private slots:
    void init() { }
    void cleanup() { f.reset(); }

    void weaponFilesAtStart();
    void gridsFilled();
    void editedFilesFillTheGrids();
    void clicksMarkRows();
    void okCarriesMarkedWeapons();
    void okWithoutMarks();
    void weaponsButtonShowsTheWindowModally();
    void remarkAndBlankSheet();
    void firearmChoiceFillsAmmunition_data();
    void firearmChoiceFillsAmmunition();
    void ammunitionToolTips();
    void shotgunNamedOutsideItsGroup();
    void meleeChoiceSwitchesPanel();
    void attackActionsChooseWeapons();
    void sheetFileLists();
    void escapeTakesTheOkStep();
    void builtWhenFirstShownWithWhatStartUpGave();
    void aTypedWeaponNameChoosesIt_data();
    void aTypedWeaponNameChoosesIt();
    void okDuringAFirearmAttackKeepsItsDescription();
};

void TestWeaponWindow::weaponFilesAtStart()
{
    startWith();
    const QDir dir(f->programFolder());
    QCOMPARE(fileBytes(dir.filePath("Firearms.txt")), defaultFirearmsFile());
    QCOMPARE(fileBytes(dir.filePath("melee.txt")), defaultMeleeFile());
    QCOMPARE(w().M.Weapons.FirearmCount, qint16(96));
    QCOMPARE(w().M.Weapons.MeleeCount, qint16(94));

    // The next start reads what the user made of them and rewrites nothing.
    f->writeProgramFile("melee.txt", "Axe, 6, 4, 1,0\r\n");
    f->restart();
    readWeaponFiles(w());
    w().LoadWeapons();
    QCOMPARE(fileBytes(dir.filePath("melee.txt")), QByteArray("Axe, 6, 4, 1,0\r\n"));
    QCOMPARE(w().M.Weapons.MeleeCount, qint16(1));
    QCOMPARE(grid(1)->Rows(), 3);
    // The firearms' last group runs on: the empty row after the last record has an empty name.
    QCOMPARE(grid(1)->TextMatrix(1, 0), QStringLiteral(" :  Axe"));
}

void TestWeaponWindow::gridsFilled()
{
    startWith();
    const GridView *fire = grid(0);
    const GridView *melee = grid(1);
    QCOMPARE(fire->Rows(), 84 + 2);
    QCOMPARE(melee->Rows(), 82 + 2);
    for (const GridView *g : { fire, melee }) {
        QCOMPARE(g->Cols(), 6);
        QCOMPARE(g->FixedRows(), 1);
        QCOMPARE(g->FixedCols(), 0);
        QCOMPARE(rowTexts(g, 0), QStringList({ "Weapon", "Diff", "Dmge", "Accuracy", "", "" }));
        QCOMPARE(rowTexts(g, g->Rows() - 1), QStringList(6, QString()));
        QCOMPARE(g->ColWidth(4), kDefaultColWidth);
        QCOMPARE(g->ColWidth(5), kDefaultColWidth);
    }
    QCOMPARE(QList<int>({ fire->ColWidth(0), fire->ColWidth(1), fire->ColWidth(2), fire->ColWidth(3) }),
        QList<int>({ 4225, 400, 555, 870 }));
    QCOMPARE(QList<int>({ melee->ColWidth(0), melee->ColWidth(1), melee->ColWidth(2), melee->ColWidth(3) }),
        QList<int>({ 4130, 400, 700, 870 }));
    QCOMPARE(rowTexts(fire, 1), QStringList({ " Revolver:  Colt Anaconda (.44M)", " 6", " 6", " +0", "", "" }));
    QCOMPARE(rowTexts(fire, findRow(fire, " Light Submachine Guns:  Uzi (9mm)")).mid(0, 4),
        QStringList({ " Light Submachine Guns:  Uzi (9mm)", " 6", " 4", " +1" }));
    QCOMPARE(rowTexts(melee, 1).mid(0, 4), QStringList({ " Axe/Pick:  Axe", " 6", "Str +4", " +1" }));
    QCOMPARE(rowTexts(melee, findRow(melee, " Blunt:  Baseball Bat")).mid(0, 4),
        QStringList({ " Blunt:  Baseball Bat", " 4", "Str +1", " +0" }));

    // A refill leaves the grids as they were and nothing marked.
    weap().setMarked(0, 5, true);
    w().LoadWeapons();
    QCOMPARE(fire->Rows(), 86);
    QVERIFY(!weap().isMarked(0, 5));
    QCOMPARE(fire->grid().cellForeColorAt(5, 0), 0);
}

void TestWeaponWindow::editedFilesFillTheGrids()
{
    startWith("", // an empty firearm file: header and the empty row only
        "Orphan, 5, 1, 0,0\r\nBlades,0,0,0,0\r\nCursed, -1, 9, 9,9\r\nSabre, 6, 3, 0,0\r\nOdd, x, 0, 0,0\r\n"
        "Saw, 6, -2, -1,0\r\n");
    QCOMPARE(grid(0)->Rows(), 2);
    QCOMPARE(grid(1)->Rows(), 5);
    QCOMPARE(grid(1)->TextMatrix(1, 0), QStringLiteral(" :  Orphan"));
    QCOMPARE(grid(1)->TextMatrix(2, 0), QStringLiteral(" Blades:  Sabre"));
    QCOMPARE(rowTexts(grid(1), 3).mid(0, 4), QStringList({ " Odd:  Saw", " 6", "-2", " -1" }));
    // "OK" then leaves the firearm list empty.
    weap().cmdWeap_Click();
    QCOMPARE(c().cmbW->count(), 0);
}

void TestWeaponWindow::clicksMarkRows()
{
    startWith();
    weap().show();
    QVERIFY(QTest::qWaitForWindowExposed(&weap()));
    GridView *fire = grid(0);
    const qint32 highlight = storedColour(w().M, 1);

    click(0, 2, 2);
    QVERIFY(weap().isMarked(0, 2));
    QCOMPARE(fire->Row(), 2);
    QCOMPARE(fire->Col(), 2);
    // The whole row shows the mark.
    for (int col = 0; col < 4; ++col)
        QCOMPARE(fire->grid().cellForeColorAt(2, col), highlight);
    click(0, 2, 0);
    QVERIFY(!weap().isMarked(0, 2));
    for (int col = 0; col < 4; ++col)
        QCOMPARE(fire->grid().cellForeColorAt(2, col), 0);

    // Rows marked in different columns are marked alike; a melee row too.
    click(0, 3, 0);
    click(0, 5, 3);
    click(1, 4, 1);
    QVERIFY(weap().isMarked(0, 3) && weap().isMarked(0, 5) && weap().isMarked(1, 4));
    QCOMPARE(fire->Col(), 3); // the current cell is where the user clicked

    // A press below the last row is on no cell: no row changes.
    GridView *melee = grid(1);
    melee->scrollToBottom();
    const QRect last = melee->visualRect(melee->model()->index(melee->Rows() - 2, 0));
    const QPoint below(last.center().x(), last.bottom() + 5);
    if (melee->viewport()->rect().contains(below) && !melee->indexAt(below).isValid()) {
        const int current = melee->Row();
        const bool before = weap().isMarked(1, current);
        QTest::mouseClick(melee->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(weap().isMarked(1, current), before);
    }
    weap().hide();
}

void TestWeaponWindow::okCarriesMarkedWeapons()
{
    startWith();
    weap().show();
    QVERIFY(QTest::qWaitForWindowExposed(&weap()));
    const int python = findRow(grid(0), " Revolver:  Colt Python (.357M)");
    const int spas = findRow(grid(0), " Shotgun:  Franchi SPAS-12 (12ga)");
    const int katana = findRow(grid(1), " Sword:  Katana");
    const int knife = findRow(grid(1), " Thrown:  Knife");
    click(0, spas, 1);
    click(0, python, 0);
    click(1, knife, 2);
    click(1, katana, 0);
    // The trailing empty row can be marked but is never handed over.
    click(0, grid(0)->Rows() - 1, 0);
    QVERIFY(weap().isMarked(0, grid(0)->Rows() - 1));

    w().M.FirearmIndex = 7;
    w().M.MeleeIndex = 7;
    weap().cmdWeap_Click();
    QVERIFY(!weap().isVisible());
    // Grid order, whatever the order of the clicks.
    QCOMPARE(items(c().cmbW), QStringList({ " Revolver:  Colt Python (.357M)", " Shotgun:  Franchi SPAS-12 (12ga)" }));
    QCOMPARE(items(c().cmbM), QStringList({ " Sword:  Katana", " Thrown:  Knife" }));
    QCOMPARE(c().cmbW->currentIndex(), 0);
    QCOMPARE(c().cmbM->currentIndex(), 0);
    QCOMPARE(w().M.FirearmIndex, qint16(0));
    QCOMPARE(w().M.MeleeIndex, qint16(0));
    // The first firearm's calibres are offered, "<None>" chosen.
    QCOMPARE(c().list3->itemText(0), QStringLiteral("<None>"));
    QVERIFY(items(c().list3).contains(".357M cal."));
    QCOMPARE(c().list3->currentIndex(), 0);
    QCOMPARE(c().list4->currentIndex(), 0);
    // The marks stay for the next showing.
    QVERIFY(weap().isMarked(0, python) && weap().isMarked(1, katana));

    // Two rows of one weapon: both are handed over.
    f->writeProgramFile("melee.txt", "Blades,0,0,0,0\r\nSabre, 6, 3, 0,0\r\nSabre, 6, 3, 0,0\r\n");
    readWeaponFiles(w());
    w().LoadWeapons();
    weap().setMarked(1, 1, true);
    weap().setMarked(1, 2, true);
    weap().cmdWeap_Click();
    QCOMPARE(items(c().cmbM), QStringList({ " Blades:  Sabre", " Blades:  Sabre" }));
    // Re-marking marks the first of them for each entry.
    w().LoadWeapons();
    AssignWeapons(w());
    QVERIFY(weap().isMarked(1, 1));
    QVERIFY(!weap().isMarked(1, 2));
}

void TestWeaponWindow::okWithoutMarks()
{
    startWith();
    weap().setMarked(0, 1, true);
    weap().cmdWeap_Click();
    QCOMPARE(c().cmbW->count(), 1);
    const QStringList calibres = items(c().list3);
    w().M.MeleeIndex = 3;
    weap().unmarkAll();
    // No marks: both lists are emptied, no choice handler runs.
    weap().cmdWeap_Click();
    QCOMPARE(c().cmbW->count(), 0);
    QCOMPARE(c().cmbW->currentText(), QString());
    QCOMPARE(c().cmbM->count(), 0);
    QCOMPARE(items(c().list3), calibres);
    QCOMPARE(w().M.FirearmIndex, qint16(0));
    QCOMPARE(w().M.MeleeIndex, qint16(3));
}

void TestWeaponWindow::weaponsButtonShowsTheWindowModally()
{
    startWith();
    weap().setMarked(1, 1, true);
    bool shownModal = false;
    QTimer::singleShot(0, &weap(), [this, &shownModal] {
        shownModal = weap().isVisible() && weap().isModal();
        QTest::mouseClick(weap().cmdWeap, Qt::LeftButton);
    });
    QPushButton *button = w().findChild<QPushButton *>(QStringLiteral("cmdWW"));
    QVERIFY(button);
    button->click();
    QVERIFY(shownModal);
    QVERIFY(!weap().isVisible());
    QCOMPARE(items(c().cmbM), QStringList({ " Axe/Pick:  Axe" }));
    // Hidden, not unloaded: the marks are there at the next showing.
    QVERIFY(f->program->isLoaded(&weap()));
    QVERIFY(weap().isMarked(1, 1));
}

void TestWeaponWindow::remarkAndBlankSheet()
{
    startWith();
    setCarriedWeapons(w(), { " Rifle:  Ruger 10/22 (.22LR)", "Rifle:  Steyr AUG (5.56mm) " },
        { "  Blunt:  Baseball Bat ", " Nowhere:  Nothing" });
    AssignWeapons(w());
    const int ruger = findRow(grid(0), " Rifle:  Ruger 10/22 (.22LR)");
    const int bat = findRow(grid(1), " Blunt:  Baseball Bat");
    QVERIFY(weap().isMarked(0, ruger));
    QVERIFY(!weap().isMarked(0, findRow(grid(0), " Assault Rifle:  Steyr AUG (5.56mm)")));
    QVERIFY(weap().isMarked(1, bat));
    QCOMPARE(grid(1)->grid().cellForeColorAt(bat, 0), storedColour(w().M, 1));
    // A mark already there stays.
    weap().setMarked(0, 1, true);
    AssignWeapons(w());
    QVERIFY(weap().isMarked(0, 1) && weap().isMarked(0, ruger));

    // A colour refill: the grids again, then the carried weapons marked again.
    w().LoadWeapons();
    QVERIFY(!weap().isMarked(0, ruger));
    AssignWeapons(w());
    QVERIFY(weap().isMarked(0, ruger));
    QVERIFY(!weap().isMarked(0, 1));

    // The blank sheet's steps.
    const int current = grid(0)->Row();
    unmarkWeaponGrids(w());
    for (int r = 0; r < grid(0)->Rows(); ++r)
        QVERIFY(!weap().isMarked(0, r));
    QVERIFY(!weap().isMarked(1, bat));
    QCOMPARE(grid(1)->grid().cellForeColorAt(bat, 0), 0);
    QCOMPARE(grid(0)->Row(), current);
    w().M.FirearmIndex = 1;
    clearCarriedWeapons(w());
    QCOMPARE(c().cmbW->count(), 0);
    QCOMPARE(c().cmbM->count(), 0);
    QCOMPARE(w().M.FirearmIndex, qint16(1));
}

void TestWeaponWindow::firearmChoiceFillsAmmunition_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("calibres"); // after "<None>"; empty: none
    QTest::addColumn<int>("loads"); // entries after "<None>"
    QTest::newRow("shotgun") << " Shotgun:  Franchi SPAS-12 (12ga)"
                             << QStringList { "8 Guage", "10 Guage", "12 Guage", "20 Guage", ".410 Guage" } << 14;
    QTest::newRow("smg") << " Submachine Guns:  H & K MP5 (9mm)" << QStringList { "9mm cal.", ".45 cal." } << 23;
    QTest::newRow("assault rifle") << " Assault Rifle:  AK-47 (7.62mm R)"
                                   << QStringList { ".22 LR/5.7mm cal.", ".223/5.56mm cal.", "7.62mm cal." } << 23;
    QTest::newRow("archaic") << " Archaic Firearm:  Dueling Pistol (1770)" << QStringList {} << 23;
    QTest::newRow("heavy") << " Heavy / Misc. Weapon:  Stinger SAM" << QStringList {} << 23;
}

void TestWeaponWindow::firearmChoiceFillsAmmunition()
{
    QFETCH(QString, item);
    QFETCH(QStringList, calibres);
    QFETCH(int, loads);
    startWith();
    setCarriedWeapons(w(), { " Revolver:  Colt Python (.357M)", item }, {});
    QCOMPARE(chooseFirearm(w(), 1), 1);
    QCOMPARE(w().M.FirearmIndex, qint16(1));
    QCOMPARE(items(c().list3), QStringList({ "<None>" }) + calibres);
    QCOMPARE(c().list4->count(), 1 + loads);
    QCOMPARE(c().list3->itemData(0).toInt(), -1);
    QCOMPARE(c().list3->currentIndex(), 0);
    QCOMPARE(c().list4->currentIndex(), 0);
    QCOMPARE(w().M.KeepFocus, qint16(0));
    // Each entry keeps its table row.
    for (int k = 1; k < c().list4->count(); ++k) {
        const int row = c().list4->itemData(k).toInt();
        const QString name = calibres.contains("8 Guage") ? w().M.Tables.ShotgunAmmo[size_t(row)].name
                                                          : w().M.Tables.AmmoTable[size_t(row)].name;
        QCOMPARE(c().list4->itemText(k), name);
    }
    // Choosing another firearm fills the lists anew.
    QCOMPARE(chooseFirearm(w(), 0), 0);
    QVERIFY(items(c().list3).contains(".357M cal."));
    QCOMPARE(c().list4->count(), 24);
}

void TestWeaponWindow::ammunitionToolTips()
{
    startWith();
    setCarriedWeapons(w(), { " Shotgun:  Franchi SPAS-12 (12ga)", " Revolver:  Colt Python (.357M)" }, {});
    chooseFirearm(w(), 0);
    QCOMPARE(c().list3->toolTip(), QString()); // "<None>"
    c().list3->setCurrentIndex(c().list3->findText("12 Guage"));
    QCOMPARE(c().list3->toolTip(), QStringLiteral("Damage: 8"));
    c().list4->setCurrentIndex(c().list4->findText("Air Bomb"));
    QCOMPARE(c().list4->toolTip(), QStringLiteral("Dam: +2 - Stun-damage explosion"));
    QCOMPARE(w().M.KeepFocus, qint16(0));

    chooseFirearm(w(), 1);
    c().list3->setCurrentIndex(c().list3->findText(".357M cal."));
    QCOMPARE(c().list3->toolTip(), QStringLiteral("Damage: 5"));
    c().list4->setCurrentIndex(c().list4->findText("Glaser"));
    QCOMPARE(c().list4->toolTip(), QStringLiteral("Dam: +2 - bullet contains small metal pellets"));
    c().list4->setCurrentIndex(c().list4->findText("Armor Piercing"));
    QCOMPARE(c().list4->toolTip(), QStringLiteral("Dam: -1 - Reduces body armour by half"));
}

// A firearm named a shotgun in another group: its lists hold the calibres of its class, while the tool
// tips and the damage both read the chosen rows from the shotgun tables, and a row beyond them counts
// for nothing. Chosen as a user does: marked in the weapons window, the attack, then the lists by key.
void TestWeaponWindow::shotgunNamedOutsideItsGroup()
{
    startWith("Name,diff,Dam,weapmod,rate,clip,init\r\nRifle, 0, 0, 0,0,0,0\r\n"
              "Shotgun Special, 7, 5, 0, 1, 5, 0\r\n");
    weap().show();
    QVERIFY(QTest::qWaitForWindowExposed(&weap()));
    click(0, 1, 0);
    QTest::mouseClick(weap().cmdWeap, Qt::LeftButton);
    QCOMPARE(items(c().cmbW), QStringList({ " Rifle:  Shotgun Special" }));
    choose("1  Attack:   Firearms");
    QCOMPARE(items(c().list3),
        QStringList({ "<None>", ".22 cal.", ".22 LR/5.7mm cal.", ".223/5.56mm cal.", ".30-06 cal.", "7.62mm cal." }));
    QCOMPARE(c().Txtt[FirearmDamageBox]->text(), QStringLiteral(" 5"));

    // ".30-06" is row 4 of the ammunition table; row 4 of the gauges is ".410", damage 6.
    c().list3->setFocus();
    for (int k = 0; k < 4; ++k)
        QTest::keyClick(c().list3, Qt::Key_Down);
    QCOMPARE(c().list3->currentText(), QStringLiteral(".30-06 cal."));
    QCOMPARE(c().list3->toolTip(), QStringLiteral("Damage: 6"));
    QCOMPARE(c().Txtt[FirearmDamageBox]->text(), QStringLiteral(" 6"));

    // Every special load lies beyond the fourteen shells: no tip, no change to the damage.
    c().list4->setFocus();
    QTest::keyClick(c().list4, Qt::Key_Down);
    QCOMPARE(c().list4->currentText(), QStringLiteral("Armor Piercing"));
    QCOMPARE(c().list4->toolTip(), QString());
    QCOMPARE(c().Txtt[FirearmDamageBox]->text(), QStringLiteral(" 6"));
}

void TestWeaponWindow::meleeChoiceSwitchesPanel()
{
    startWith();
    c().Frame10->show();
    setCarriedWeapons(w(), {}, { " Sword:  Katana", " Ranged:  Longbow", " Thrown:  Knife" });
    chooseMeleeWeapon(w(), 1);
    QVERIFY(c().chkMm[MeleeAimingCheck]->isVisible() && c().chkMm[MeleeTargetingCheck]->isVisible());
    QVERIFY(!c().Label1_22->isVisible() && !c().List2->isVisible());
    QCOMPARE(w().M.MeleeIndex, qint16(1));
    c().chkMm[MeleeAimingCheck]->setChecked(true);

    chooseMeleeWeapon(w(), 0);
    QVERIFY(!c().chkMm[MeleeAimingCheck]->isChecked() && !c().chkMm[MeleeAimingCheck]->isVisible()
        && !c().chkMm[MeleeTargetingCheck]->isVisible());
    QVERIFY(c().Label1_22->isVisible() && c().List2->isVisible());
    QCOMPARE(w().M.MeleeIndex, qint16(0));

    chooseMeleeWeapon(w(), 2);
    QVERIFY(c().chkMm[MeleeAimingCheck]->isVisible());
    QCOMPARE(w().M.MeleeIndex, qint16(2));
    QCOMPARE(w().M.KeepFocus, qint16(0));
}

void TestWeaponWindow::attackActionsChooseWeapons()
{
    startWith();
    setCarriedWeapons(w(), { " Revolver:  Colt Python (.357M)", " Rifle:  Ruger 10/22 (.22LR)" },
        { " Sword:  Katana", " Ranged:  Longbow" });
    // A firearm attack with no firearm chosen chooses the first.
    w().M.FirearmIndex = -1;
    choose("1  Attack:   Firearms");
    QCOMPARE(c().cmbW->currentIndex(), 0);
    QCOMPARE(w().M.FirearmIndex, qint16(0));
    QVERIFY(items(c().list3).contains(".357M cal."));

    // Another action, then the attack again: the remembered firearm is chosen.
    chooseFirearm(w(), 1);
    choose("Sneak");
    c().cmbW->setCurrentIndex(0);
    w().M.FirearmIndex = 1;
    choose("1  Attack:   Firearms");
    QCOMPARE(c().cmbW->currentIndex(), 1);
    // A remembered index outside the list changes nothing.
    choose("Sneak");
    w().M.FirearmIndex = 9;
    choose("1  Attack:   Firearms");
    QCOMPARE(c().cmbW->currentIndex(), 1);

    w().M.MeleeIndex = 1;
    choose("1  Attack:  Melee");
    QCOMPARE(c().cmbM->currentIndex(), 1);
    QVERIFY(c().chkMm[MeleeAimingCheck]->isVisible());
    QCOMPARE(w().M.MeleeIndex, qint16(1));
}

void TestWeaponWindow::sheetFileLists()
{
    startWith();
    const QStringList fire = { " Revolver:  Colt Python (.357M)", "odd entry" };
    const QStringList melee = { " Sword:  Katana" };
    w().M.FirearmIndex = -1;
    setCarriedWeapons(w(), fire, melee);
    QCOMPARE(carriedFirearms(w()), fire);
    QCOMPARE(carriedMeleeWeapons(w()), melee);
    QCOMPARE(c().cmbW->currentIndex(), -1);
    QCOMPARE(c().list3->count(), 0); // no handler ran
    QCOMPARE(w().M.FirearmIndex, qint16(-1));
    QCOMPARE(chooseFirearm(w(), 5), -1);
    QCOMPARE(chooseFirearm(w(), -2), -1);
    // An entry without a colon: a firearm of no class, offered every calibre and load.
    QCOMPARE(chooseFirearm(w(), 1), 1);
    QCOMPARE(w().M.FirearmIndex, qint16(1));
    QCOMPARE(c().list3->count(), 1 + 17);
    QCOMPARE(c().list4->count(), 1 + 23);
    QCOMPARE(chooseMeleeWeapon(w(), 0), 0);
    QCOMPARE(w().M.MeleeIndex, qint16(0));
}

void TestWeaponWindow::escapeTakesTheOkStep()
{
    startWith();
    bool marked = false;
    QTimer::singleShot(0, &weap(), [this, &marked] {
        click(1, 1, 2);
        marked = weap().isMarked(1, 1);
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == &weap() ? focused : &weap(), Qt::Key_Escape);
    });
    QTest::mouseClick(cmdWW(w()), Qt::LeftButton);
    QVERIFY(marked);
    QVERIFY(!weap().isVisible());
    // The marked weapon was handed over and chosen, as "OK" does.
    QCOMPARE(items(c().cmbM), QStringList({ " Axe/Pick:  Axe" }));
    QCOMPARE(c().cmbM->currentIndex(), 0);
    QCOMPARE(w().M.MeleeIndex, qint16(0));
    QVERIFY(weap().isMarked(1, 1));
}

void TestWeaponWindow::builtWhenFirstShownWithWhatStartUpGave()
{
    constexpr qint32 kText = 0x112233, kHigh = 0x000080, kInput = 0xE0F0FF;
    f = std::make_unique<ProgramFixture>();
    f->writeProgramFile("Quorrel.sys", settingsWithColours(kText, kHigh, kInput));
    f->writeProgramFile("background.jpg", jpeg(40, 30));
    f->writeProgramFile("melee.txt", "Axe, 6, 4, 1,0\r\nClub, 4, 2, 0,0\r\n");
    f->start();
    frmWeap &window = f->program->weap();
    // A sheet's carried firearm marks its row while the window has no controls yet.
    const QString colt = QStringLiteral(" Revolver:  Colt Anaconda (.44M)");
    setCarriedWeapons(w(), { colt }, {});
    AssignWeapons(w());
    QVERIFY(!window.built());
    QVERIFY(window.LstFire[0] == nullptr);

    struct Shown
    {
        QString firstFirearm, header, club, labelPicture;
        QColor cell, markedCell, headerText, ground, caption;
    } shown;
    QTimer::singleShot(0, &window, [&] {
        const QAbstractItemModel *fire = grid(0)->model();
        const QAbstractItemModel *melee = grid(1)->model();
        shown.firstFirearm = fire->index(0, 0).data().toString();
        shown.header = fire->headerData(3, Qt::Horizontal).toString();
        shown.club = melee->index(1, 0).data().toString();
        shown.markedCell = fire->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color();
        shown.cell = fire->index(1, 1).data(Qt::ForegroundRole).value<QBrush>().color();
        shown.headerText = melee->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color();
        shown.ground = melee->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        shown.caption = window.Label1_24->palette().color(QPalette::WindowText);
        const QSize picture = window.cmdWeap->palette().brush(QPalette::Window).texture().size();
        shown.labelPicture = QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
        click(0, 3, 0);
        click(1, 2, 1);
        QTest::mouseClick(window.cmdWeap, Qt::LeftButton);
    });
    QTest::mouseClick(cmdWW(w()), Qt::LeftButton);
    QVERIFY(window.built() && !window.isVisible());
    QCOMPARE(shown.firstFirearm, colt);
    QCOMPARE(shown.header, QStringLiteral("Accuracy"));
    QCOMPARE(shown.club, QStringLiteral(" :  Club"));
    QCOMPARE(shown.cell, vbColor(kText));
    QCOMPARE(shown.markedCell, vbColor(kHigh));
    QCOMPARE(shown.headerText, vbColor(kHigh));
    QCOMPARE(shown.ground, vbColor(kInput));
    QCOMPARE(shown.caption, vbColor(kText));
    QCOMPARE(shown.labelPicture, QStringLiteral("40x30"));
    QCOMPARE(items(c().cmbW), QStringList({ colt, grid(0)->TextMatrix(3, 0) }));
    QCOMPARE(items(c().cmbM), QStringList({ QStringLiteral(" :  Club") }));
}

void TestWeaponWindow::aTypedWeaponNameChoosesIt_data()
{
    QTest::addColumn<bool>("melee");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    QTest::newRow("a firearm's entry") << false << " Rifle:  Ruger 10/22 (.22LR)" << 1;
    QTest::newRow("without its leading blank") << false << "Rifle:  Ruger 10/22 (.22LR)" << 1;
    QTest::newRow("the start of an entry") << false << " Rifle:  Ruger" << 0;
    QTest::newRow("another case") << false << " rifle:  ruger 10/22 (.22lr)" << 0;
    QTest::newRow("a melee weapon's entry") << true << " Ranged:  Longbow" << 1;
}

void TestWeaponWindow::aTypedWeaponNameChoosesIt()
{
    QFETCH(bool, melee);
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    startWith();
    w().activateWindow();
    QApplication::setActiveWindow(&w());
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    setCarriedWeapons(w(), { " Revolver:  Colt Python (.357M)", " Rifle:  Ruger 10/22 (.22LR)" },
        { " Sword:  Katana", " Ranged:  Longbow" });
    w().M.FirearmIndex = 0;
    w().M.MeleeIndex = 0;
    choose(melee ? "1  Attack:  Melee" : "1  Attack:   Firearms");
    QComboBox *list = melee ? c().cmbM : c().cmbW;
    QCOMPARE(list->currentIndex(), 0);

    // Typed over the entry shown, then left with Tab as a user moves on.
    list->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(list, typed);
    QCOMPARE(list->lineEdit()->text(), typed);
    QTest::keyClick(list, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != list);

    QCOMPARE(list->currentIndex(), chosen);
    QCOMPARE(melee ? w().M.MeleeIndex : w().M.FirearmIndex, qint16(chosen));
    if (melee) {
        // A ranged weapon: the aiming boxes in the maneuver list's place.
        QCOMPARE(c().chkMm[MeleeAimingCheck]->isVisible(), chosen == 1);
    } else {
        // The pool was built again for the weapon chosen, with its calibres.
        QCOMPARE(c().Text3->text().contains(QStringLiteral("Ruger")), chosen == 1);
        QCOMPARE(items(c().list3).contains(QStringLiteral(".223/5.56mm cal.")), chosen == 1);
    }
}

// "OK" in the weapons window while a firearm attack is chosen chooses the carried melee weapon too;
// the melee maneuver chosen before does not make its way into the firearm attack: the roll records
// the firearm's description and pool alone.
void TestWeaponWindow::okDuringAFirearmAttackKeepsItsDescription()
{
    using namespace vantry::trait;
    startWith();
    auto die = std::make_unique<ScriptedDie>();
    die->setFallback(2);
    f->program->die = std::move(die);
    w().sheet.Txt[Dexterity]->setText(QStringLiteral("3"));
    w().sheet.Txt[Firearms]->setText(QStringLiteral("2"));
    w().sheet.Txt[Melee]->setText(QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
    const auto weaponsThenOk = [this](const std::function<void()> &marks) {
        QTimer::singleShot(0, &weap(), [this, marks] {
            marks();
            QTest::mouseClick(weap().cmdWeap, Qt::LeftButton);
        });
        QTest::mouseClick(cmdWW(w()), Qt::LeftButton);
        QVERIFY(!weap().isVisible());
    };
    weaponsThenOk([this] {
        click(0, findRow(grid(0), " Semi-Auto:  Glock 17L (9mm)"), 0);
        click(1, findRow(grid(1), " Blunt:  Club"), 0);
    });
    QCOMPARE(items(c().cmbW), QStringList({ " Semi-Auto:  Glock 17L (9mm)" }));
    QCOMPARE(items(c().cmbM), QStringList({ " Blunt:  Club" }));

    // The melee attack with the Bash maneuver, then the firearm attack ("1" runs through them).
    QComboBox *actions = w().roller.cmbAct;
    QTest::keyClick(actions, '1');
    QTest::keyClick(actions, '1');
    QCOMPARE(actions->currentText(), QStringLiteral("1  Attack:  Melee"));
    QListWidget *maneuvers = c().List2;
    const QList<QListWidgetItem *> bash = maneuvers->findItems(QStringLiteral("Bash"), Qt::MatchExactly);
    QCOMPARE(bash.size(), 1);
    maneuvers->scrollToItem(bash.front());
    QTest::mouseClick(maneuvers->viewport(), Qt::LeftButton, {}, maneuvers->visualItemRect(bash.front()).center());
    QVERIFY(w().M.ActionText.startsWith(QStringLiteral("Melee Maneuver: Bash with a  Club")));
    QTest::keyClick(actions, '1');
    QTest::keyClick(actions, '1');
    QCOMPARE(actions->currentText(), QStringLiteral("1  Attack:   Firearms"));

    weaponsThenOk([] { });
    QCOMPARE(c().cmbM->currentIndex(), 0);
    QTest::mouseClick(w().roller.ChkRoll, Qt::LeftButton);
    const QString firearm = QStringLiteral("Firing a  Glock 17L (9mm) ");
    QCOMPARE(w().roller.Results->toPlainText().section(QLatin1Char('\n'), 0, 1),
        firearm + QStringLiteral("\nDicepool (6): {Dexterity3+Firearms2}  Diff 6: , 0 Botched!"));
    const QByteArray history = fileBytes(QDir(f->programFolder()).filePath(QStringLiteral("RollHist.txt")));
    QVERIFY2(history.contains(firearm.toLatin1() + "\r\nDicepool (6): {Dexterity3+Firearms2}"), history.constData());
    QVERIFY(!history.contains("Melee Maneuver"));
}

QTEST_MAIN(TestWeaponWindow)
#include "tst_weaponwindow.moc"
