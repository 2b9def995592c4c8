/*
 * Builds the weapon grids from the tables, reads group and name back out of an item's text, and
 * offers the ammunition that suits a firearm. An item's group becomes a firearm class, the class
 * selects the calibres and loads, and each of those keeps its table row for the later cell and
 * tool tip lookups. Shotguns use tables of their own, so a row number means something only
 * together with the shotgun flag it was listed under.
 */
#include "core/combat/WeaponChoice.h"

#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

namespace {

// A minus anywhere in the cell counts as negative and brings the caller's prefix; otherwise a plus
// is added. "1" becomes " +1", and "-1" becomes "  -1" for firearms but " -1" for melee weapons.
QString signedAccuracy(const QString &accuracy, QLatin1String negativePrefix)
{
    const QString a = trimBlanks(accuracy);
    return (a.contains(QLatin1Char('-')) ? QString(negativePrefix) : QStringLiteral(" +")) + a;
}

// The group is both input and output: a group row replaces it, and the weapon rows after it are
// labelled with it. Weapons ahead of the first group row take the caller's value, and the last
// group found stays with the caller.
template <typename Row, std::size_t N, typename Make>
std::vector<WeaponGridRow> gridRows(
    const std::array<Row, N> &table, int count, QStringView (*difficulty)(const Row &), QString &group, Make make)
{
    std::vector<WeaponGridRow> rows;
    // The count is used as the last row's index, not as a number of rows, so the loop includes it.
    // The cap keeps it inside the array, and a negative count gives no rows.
    const int last = std::min<int>(count, int(N) - 1);
    for (int r = 0; r <= last; ++r) {
        const Row &row = table[size_t(r)];
        switch (weaponRowKind(difficulty(row))) {
        case WeaponRowKind::Group:
            group = trimBlanks(row.name);
            break;
        case WeaponRowKind::Weapon:
            rows.push_back(make(row, group));
            break;
        case WeaponRowKind::Skipped:
            break;
        }
    }
    return rows;
}

} // namespace

QString weaponItem(QStringView group, QStringView name)
{
    // The two functions below take this text apart again, so the colon and the blank after it must
    // stay. "Sword" and "Katana" give " Sword:  Katana"; the second blank falls to the trimming
    // when the name is read back.
    return QLatin1Char(' ') + trimBlanks(group) + QLatin1String(":  ") + trimBlanks(name);
}

QString weaponItemGroup(QStringView item)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : trimBlanks(item.left(colon));
}

QString weaponItemName(QStringView item)
{
    const qsizetype at = item.indexOf(QLatin1String(": "));
    return trimBlanks(at < 0 ? item : item.mid(at + 2));
}

std::vector<WeaponGridRow> firearmGridRows(const WeaponTables &tables, QString &group)
{
    // The plus turns the lambda into a plain function pointer, without which the template could
    // not deduce the row type. The view it returns points into the row's own string, which
    // outlives the call.
    return gridRows(
        tables.FirearmTable, tables.FirearmCount, +[](const FirearmRow &r) { return QStringView(r.diff); }, group,
        [](const FirearmRow &r, const QString &g) {
            return WeaponGridRow { weaponItem(g, r.name), QLatin1Char(' ') + trimBlanks(r.diff),
                QLatin1Char(' ') + trimBlanks(r.damage), signedAccuracy(r.accuracy, QLatin1String("  ")) };
        });
}

std::vector<WeaponGridRow> meleeGridRows(const WeaponTables &tables, QString &group)
{
    return gridRows(
        tables.MeleeTable, tables.MeleeCount, +[](const MeleeRow &r) { return QStringView(r.difficulty); }, group,
        [](const MeleeRow &r, const QString &g) {
            const QString damage = trimBlanks(r.damage);
            return WeaponGridRow { weaponItem(g, r.name), QLatin1Char(' ') + trimBlanks(r.difficulty),
                damage.contains(QLatin1Char('-')) ? damage : QStringLiteral("Str +") + damage,
                signedAccuracy(r.accuracy, QLatin1String(" ")) };
        });
}

QString firearmClass(QStringView item)
{
    QString cls = weaponItemGroup(item);
    // This comes before the handgun test, so a submachine gun group that also contains "Semi"
    // stays "SMG".
    if (cls.contains(QLatin1String("Submachine Guns")))
        cls = QStringLiteral("SMG");
    if (cls.contains(QLatin1String("Revolver")) || cls.contains(QLatin1String("Pistol"))
        || cls.contains(QLatin1String("Semi")))
        cls = QStringLiteral("Handgun");
    return cls;
}

bool isShotgunClass(QStringView firearmClass)
{
    return firearmClass.contains(QLatin1String("Shotgun"));
}

AmmoChoices ammoChoices(const GameTables &tables, QStringView firearmClass)
{
    AmmoChoices c;
    if (isShotgunClass(firearmClass)) {
        c.shotgun = true;
        for (int r = 0; r < ShotgunGaugeCount; ++r)
            c.calibres.push_back({ tables.ShotgunGauges[size_t(r)].gauge + QLatin1String(" Guage"), r });
        for (int r = 0; r < ShotgunAmmoCount; ++r)
            c.loads.push_back({ tables.ShotgunAmmo[size_t(r)].name, r });
        return c;
    }
    // Calibres and loads share this table, so an entry's place in its list differs from its row;
    // that is why r is stored with it. The class filters only the calibres, and every load is
    // listed.
    for (int r = 0; r < AmmoRowCount; ++r) {
        const AmmoRow &a = tables.AmmoTable[size_t(r)];
        if (a.isCalibre()) {
            if (containsText(a.text, firearmClass))
                c.calibres.push_back({ a.name + QLatin1String(" cal."), r });
        } else {
            c.loads.push_back({ a.name, r });
        }
    }
    return c;
}

bool readsShotgunAmmunition(QStringView firearmItem)
{
    return containsText(firearmItem, u"Shotgun");
}

// Gives a pointer to the cell rather than a copy, so it must not outlive the tables. Without the
// shotgun flag the list kind is ignored, as one table serves both. Only the row is checked here,
// not the column.
const QString *ammoCell(const GameTables &tables, AmmoList list, bool shotgun, int row, int col)
{
    if (row < 0)
        return nullptr;
    if (!shotgun)
        return row < AmmoRowCount ? &tables.AmmoTable[size_t(row)].column(col) : nullptr;
    if (list == AmmoList::Calibre)
        return row < ShotgunGaugeCount ? &tables.ShotgunGauges[size_t(row)].column(col) : nullptr;
    return row < ShotgunAmmoCount ? &tables.ShotgunAmmo[size_t(row)].column(col) : nullptr;
}

QString calibreToolTip(const GameTables &tables, int row, bool shotgun)
{
    const QString *damage = ammoCell(tables, AmmoList::Calibre, shotgun, row, 1);
    return damage ? QStringLiteral("Damage: ") + *damage : QString();
}

QString loadToolTip(const GameTables &tables, int row, bool shotgun)
{
    const QString *damage = ammoCell(tables, AmmoList::Load, shotgun, row, 1);
    if (!damage)
        return QString();
    // Needs no null test: the same row and flag have just given a cell, and the column plays no
    // part in that check.
    const QString &effect = *ammoCell(tables, AmmoList::Load, shotgun, row, 2);
    // An ordinary load's damage is shown as a modifier: "2" reads "Dam: +2", while "-1" keeps its
    // own sign. Shotgun damage is shown as stored.
    const bool plus = !shotgun && val(*damage) >= 0;
    return (plus ? QStringLiteral("Dam: +") : QStringLiteral("Dam: ")) + *damage + QLatin1String(" - ") + effect;
}

} // namespace vantry
