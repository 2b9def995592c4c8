// The weapon choice's plain rules: the carried-weapon text, the grid rows built from the weapon
// tables with their groups, the class of a firearm, and the calibre and load lists with their tips.
#include <QTest>

#include "core/combat/WeaponChoice.h"
#include "support/BuiltInTables.h"

using namespace vantry;

namespace {

WeaponTables defaultTables()
{
    WeaponTables t;
    readFirearmRecords(defaultFirearmsFile(), t);
    readMeleeRecords(defaultMeleeFile(), t);
    return t;
}

QStringList cells(const WeaponGridRow &r)
{
    return { r.item, r.difficulty, r.damage, r.accuracy };
}

QStringList texts(const std::vector<ListEntry> &entries)
{
    QStringList out;
    for (const ListEntry &e : entries)
        out << e.text;
    return out;
}

} // namespace

class TestWeaponChoice : public QObject
{
    Q_OBJECT

private slots:
    void itemText();
    void defaultGridRows();
    void groupRules();
    void classes_data();
    void classes();
    void ammunition();
    void toolTips();
};

void TestWeaponChoice::itemText()
{
    QCOMPARE(
        weaponItem(u"Light Submachine Guns ", u" Uzi (9mm)"), QStringLiteral(" Light Submachine Guns:  Uzi (9mm)"));
    QCOMPARE(weaponItem(u"", u"Axe"), QStringLiteral(" :  Axe"));
    QCOMPARE(weaponItemGroup(u" Revolver:  Colt Python (.357M)"), QStringLiteral("Revolver"));
    QCOMPARE(weaponItemName(u" Revolver:  Colt Python (.357M)"), QStringLiteral("Colt Python (.357M)"));
    // The name is what follows the first ": ", so a colon inside the name stays.
    QCOMPARE(weaponItemName(u" Odd:  Gun: Mk 2"), QStringLiteral("Gun: Mk 2"));
    QCOMPARE(weaponItemGroup(u"Katana"), QString());
    QCOMPARE(weaponItemName(u" Katana "), QStringLiteral("Katana"));
}

void TestWeaponChoice::defaultGridRows()
{
    const WeaponTables t = defaultTables();
    QString group;
    const auto fire = firearmGridRows(t, group);
    QCOMPARE(int(fire.size()), 84);
    // The firearm pass ends in the empty row after the last record: the group is empty then.
    QCOMPARE(group, QString());
    const auto melee = meleeGridRows(t, group);
    QCOMPARE(int(melee.size()), 82);
    QCOMPARE(group, QString()); // and so does the melee pass

    QCOMPARE(cells(fire.front()), QStringList({ " Revolver:  Colt Anaconda (.44M)", " 6", " 6", " +0" }));
    QCOMPARE(cells(fire[2]), QStringList({ " Revolver:  Derringer .38", " 6", " 4", "  -1" }));
    QCOMPARE(cells(fire.back()), QStringList({ " Heavy / Misc. Weapon:  Tear Gas", " 4", " 0", " +0" }));
    auto find = [](const std::vector<WeaponGridRow> &rows, const QString &item) {
        for (const WeaponGridRow &r : rows)
            if (r.item == item)
                return cells(r);
        return QStringList();
    };
    QCOMPARE(find(fire, " Light Submachine Guns:  Uzi (9mm)"),
        QStringList({ " Light Submachine Guns:  Uzi (9mm)", " 6", " 4", " +1" }));
    QCOMPARE(find(fire, " Rifle:  Weatherby Mark V (.460WM)").value(2), QStringLiteral(" 10"));
    QCOMPARE(cells(melee.front()), QStringList({ " Axe/Pick:  Axe", " 6", "Str +4", " +1" }));
    QCOMPARE(find(melee, " Blunt:  Baseball Bat"), QStringList({ " Blunt:  Baseball Bat", " 4", "Str +1", " +0" }));
    QCOMPARE(find(melee, " Power Tool:  Industrial Drill"),
        QStringList({ " Power Tool:  Industrial Drill", " 6", "Str +4", " -2" }));
    QCOMPARE(find(melee, " Ranged:  Blowgun").value(2), QStringLiteral("Str +0"));
    QCOMPARE(cells(melee.back()), QStringList({ " Thrown:  Throwing Axe", " 5", "Str +0", " +0" }));
    // A weapon named like its group is listed under it; the group line itself is not.
    QVERIFY(!find(melee, " Thrown:  Knife").isEmpty());
    QVERIFY(!find(melee, " Staff:  Staff").isEmpty());
}

void TestWeaponChoice::groupRules()
{
    WeaponTables t;
    readMeleeRecords("Orphan, 5, 1, 0,0\r\n"
                     "Blades,0,0,0,0\r\n"
                     "Cursed, -1, 9, 9,9\r\n"
                     "Sabre, 6, 3, 0,0\r\n"
                     "Odd, x, 0, 0,0\r\n"
                     "Saw, 6, -2, -1,0\r\n"
                     "Saw, 6, -2, -1,0\r\n",
        t);
    QString group = QStringLiteral("Ignored");
    readFirearmRecords(QByteArray(), t);
    firearmGridRows(t, group); // the firearm pass over an empty table ends in an empty row
    QCOMPARE(group, QString());
    const auto rows = meleeGridRows(t, group);
    QStringList items;
    for (const WeaponGridRow &r : rows)
        items << r.item;
    // Below 0 is neither listed nor a group; a difficulty that is no number heads a group.
    QCOMPARE(items, QStringList({ " :  Orphan", " Blades:  Sabre", " Odd:  Saw", " Odd:  Saw" }));
    QCOMPARE(cells(rows[2]), QStringList({ " Odd:  Saw", " 6", "-2", " -1" }));
    // The melee pass ends in the empty row after the last record, too.
    QCOMPARE(group, QString());

    // The melee pass starts in the group the firearm pass ended with.
    WeaponTables u;
    readFirearmRecords("Name,diff\r\nPistols,0\r\nP1, 6\r\n", u);
    u.FirearmTable[3] = { "Tail", "0", "", "", "", "", "" }; // the row after the last record, edited
    readMeleeRecords("Club, 4, 2, 0,0\r\n", u);
    QString g;
    QCOMPARE(firearmGridRows(u, g).front().item, QStringLiteral(" Pistols:  P1"));
    QCOMPARE(g, QStringLiteral("Tail"));
    QCOMPARE(meleeGridRows(u, g).front().item, QStringLiteral(" Tail:  Club"));
}

void TestWeaponChoice::classes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("cls");
    QTest::newRow("revolver") << " Revolver:  Colt Python (.357M)"
                              << "Handgun";
    QTest::newRow("semi") << " Semi-Auto:  Beretta 92 (9mm)"
                          << "Handgun";
    QTest::newRow("light pistol") << " Light Pistol:  Heckler & Koch USP (9mm)"
                                  << "Handgun";
    QTest::newRow("heavy pistol") << " Heavy Pistol:  Glock 22 (.40S&W)"
                                  << "Handgun";
    QTest::newRow("smg") << " Submachine Guns:  H & K MP5 (9mm)"
                         << "SMG";
    QTest::newRow("light smg") << " Light Submachine Guns:  Uzi (9mm)"
                               << "SMG";
    QTest::newRow("rifle") << " Rifle:  Ruger 10/22 (.22LR)"
                           << "Rifle";
    QTest::newRow("assault") << " Assault Rifle:  AK-47 (7.62mm R)"
                             << "Assault Rifle";
    QTest::newRow("shotgun") << " Shotgun:  USAS-12 (12ga)"
                             << "Shotgun";
    QTest::newRow("archaic") << " Archaic Firearm:  Dueling Pistol (1770)"
                             << "Archaic Firearm";
    QTest::newRow("heavy") << " Heavy / Misc. Weapon:  Stinger SAM"
                           << "Heavy / Misc. Weapon";
    QTest::newRow("case matters") << " revolver:  X"
                                  << "revolver";
    QTest::newRow("no colon") << "Colt Python"
                              << "";
}

void TestWeaponChoice::classes()
{
    QFETCH(QString, item);
    QFETCH(QString, cls);
    QCOMPARE(firearmClass(item), cls);
}

void TestWeaponChoice::ammunition()
{
    const GameTables g = test::builtInTables();
    const AmmoChoices shotgun = ammoChoices(g, u"Shotgun");
    QVERIFY(shotgun.shotgun);
    QCOMPARE(texts(shotgun.calibres), QStringList({ "8 Guage", "10 Guage", "12 Guage", "20 Guage", ".410 Guage" }));
    QCOMPARE(int(shotgun.loads.size()), ShotgunAmmoCount);
    QCOMPARE(shotgun.loads.front().text, QStringLiteral("Air Bomb"));
    QCOMPARE(shotgun.loads.back().row, ShotgunAmmoCount - 1);

    const AmmoChoices handgun = ammoChoices(g, u"Handgun");
    QVERIFY(!handgun.shotgun);
    QCOMPARE(handgun.calibres.front().text, QStringLiteral(".22 cal."));
    QVERIFY(texts(handgun.calibres).contains(".357M cal."));
    QVERIFY(!texts(handgun.calibres).contains(".30-06 cal."));
    int loads = 0;
    for (const AmmoRow &a : g.AmmoTable)
        loads += a.isCalibre() ? 0 : 1;
    QCOMPARE(int(handgun.loads.size()), loads);
    QCOMPARE(handgun.loads.front().text, QStringLiteral("Armor Piercing"));
    // Each entry keeps its table row.
    for (const ListEntry &e : handgun.calibres)
        QCOMPARE(g.AmmoTable[size_t(e.row)].name + " cal.", e.text);

    QCOMPARE(texts(ammoChoices(g, u"SMG").calibres), QStringList({ "9mm cal.", ".45 cal." }));
    // "Rifle" takes the assault rifles' calibres too.
    const QStringList rifle = texts(ammoChoices(g, u"Rifle").calibres);
    QVERIFY(rifle.contains(".30-06 cal.") && rifle.contains("7.62mm cal.") && rifle.contains(".223/5.56mm cal."));
    QCOMPARE(texts(ammoChoices(g, u"Assault Rifle").calibres),
        QStringList({ ".22 LR/5.7mm cal.", ".223/5.56mm cal.", "7.62mm cal." }));
    for (const char *none : { "Archaic Firearm", "Heavy / Misc. Weapon" }) {
        const AmmoChoices c = ammoChoices(g, QString::fromLatin1(none));
        QVERIFY(c.calibres.empty());
        QCOMPARE(int(c.loads.size()), loads);
    }
    // The empty class of an item without a colon takes every calibre.
    QCOMPARE(int(ammoChoices(g, u"").calibres.size()), AmmoRowCount - loads);
}

void TestWeaponChoice::toolTips()
{
    const GameTables g = test::builtInTables();
    QCOMPARE(calibreToolTip(g, 6, false), QStringLiteral("Damage: 5")); // .357M
    QCOMPARE(calibreToolTip(g, 2, true), QStringLiteral("Damage: 8")); // 12 gauge
    QCOMPARE(loadToolTip(g, 0, true), QStringLiteral("Dam: +2 - Stun-damage explosion"));
    QCOMPARE(loadToolTip(g, 5, true), QStringLiteral("Dam: N/A - Blinds target"));
    QCOMPARE(loadToolTip(g, 17, false), QStringLiteral("Dam: -1 - Reduces body armour by half"));
    QCOMPARE(loadToolTip(g, 18, false), QStringLiteral("Dam: +0 - Reduces body armour by half"));
    QCOMPARE(loadToolTip(g, 26, false), QStringLiteral("Dam: +2 - bullet contains small metal pellets"));
    // Rows outside the table the entry came from are never looked up.
    QCOMPARE(calibreToolTip(g, -1, false), QString());
    QCOMPARE(calibreToolTip(g, 5, true), QString());
    QCOMPARE(loadToolTip(g, 14, true), QString());
    QCOMPARE(loadToolTip(g, AmmoRowCount, false), QString());
}

QTEST_GUILESS_MAIN(TestWeaponChoice)
#include "tst_weaponchoice.moc"
