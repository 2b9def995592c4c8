/*
 * Loads the firearm and melee tables from two comma-separated text files and answers lookups on
 * them. On loading, each file is first created from its built-in list if nothing of that name
 * exists, then read back, cut into lines and split into trimmed fields that fill the rows from 0
 * upward. The defaults reach the tables only through the file, so an existing file decides the
 * whole table, even when it is empty. The loaded tables and their record counts are the shared
 * state: the lookups walk row 0 through the count, so the tables must be loaded first.
 */
#include "core/combat/WeaponTables.h"

#include "core/files/FileIo.h"
#include "core/text/LineEnds.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace vantry {

namespace {

// The built-in firearm list, line for line.
constexpr const char *DefaultFirearmLines[] = {
    "Name,diff,Dam,weapmod,rate,clip,init",
    "Revolver, 0, 0, 0,0,0,0",
    "Colt Anaconda (.44M), 6, 6, 0, 2, 6, 0",
    "Colt Python (.357M), 6, 5, 0, 2, 6, 0",
    "Derringer .38, 6, 4, -1,2,2,1",
    "Llama Comanche .38, 6, 4, 0, 2, 6, 0",
    "Ruger Super Redhawk (.44), 6, 6, 0, 2, 6, -1",
    "Smith & Wesson M640 (.38), 6, 4, 0, 2, 5, 1",
    "Smith & Wesson M686 (.357M), 6, 5, 0,2,6,0",
    "S & W Model 57 (.41M), 6, 5, 0, 2, 6, 0",
    "Voss BC (.22M), 6, 4, 1, 2, 6, 1",
    "Semi-Auto, 0, 0, 0,0,0,0",
    "AMT Automag (.45M), 6, 6, 0, 3, 7, -1",
    "Beretta 92 (9mm), 6, 4, 0, 3, 15, 0",
    "Beretta 93R (9mm), 6, 3, 0, -15, 21, -2",
    "Calico M-950 (9mm), 6, 4, 0,4,100,0",
    "Colt M1911A (.45), 6, 5, 0, 3, 7, 0",
    "Desert Eagle (.50), 7, 6, 0, 2, 7, -1",
    "Glock 17L (9mm), 6, 4, 1, 3, 17, 1",
    "Glock 20 (10mm), 6, 5, 0, 3, 15, 0",
    "H & K P9S (9mm), 6, 4, 0, 3, 9, 0",
    "L.A.R. Grizzly (.45), 6, 5, 0, 3, 7, 0",
    "MBA Gyrojet Pistol (13mm Gy), 7, 5, -1, 2, 6, -1",
    "Ruger Mk. II (.22), 5, 3, 1, 3, 10, 1",
    "SIG/SAUER P226 (9mm), 6, 4, 1, 3, 15, 0",
    "SIG/SAUER P229 (.40), 6, 5, 0, 3, 12, 0",
    "S & W ASP (9mm), 6, 4, 0, 3, 7, 1",
    "S & W Model 1006 (10mm), 6, 5, 0, 3, 9, 0",
    "Walther PPK-S (.380), 6, 4, 0, 3, 7, 1",
    "Light Pistol, 0, 0, 0,0,0,0",
    "Hammerli M280 Target (.22LR), 5, 3, 2, 2, 6, 0",
    "Heckler & Koch P7M13 (9mm), 6, 4, 1, 3, 13, 1",
    "Heckler & Koch USP (9mm), 6, 4, 0, 3, 15, 0",
    "Heavy Pistol, 0, 0, 0,0,0,0",
    "Glock 22 (.40S&W), 6, 5, 0, 3, 15, 0",
    "Heckler & Koch P7M10 (.40), 6, 5, 0, 3, 10, 0",
    "Submachine Guns, 0, 0, 0,0,0,0",
    "H & K MP5 (9mm), 6, 4, 1,-3,30,1",
    "Ingram MAC-10 (.45), 7, 5, -1, -3, 30, 0",
    "Intratec TEC 9 (9mm), 7, 4, -1, -3, 32, 0",
    "Skorpion M-61(.32 Cz), 6, 4, 0, -3, 20, 1",
    "Spectre M-4 (9mm), 6, 4, 0, -3, 50, 0",
    "Light Submachine Guns , 0, 0, 0,0,0,0",
    "Uzi (9mm), 6, 4, 1, 3FA, 32, 0",
    "Uzi-Mini (9mm), 6, 4, 0, 3FA, 25, 1",
    "Uzi-Micro (9mm), 6, 4, 0, 3FA, 20, 1",
    "Rifle, 0, 0, 0,0,0,0",
    "Calico M-105 (.22), 6, 4, 0, 1, 100, 0",
    "Colt Sporter Delta (5.56mm), 7, 7, 1, 1, 20, 0",
    "Galil Sniper Rifle (7.62mm), 8, 8, 2, 1, 20, -1",
    "H & H African (.45M), 8, 9, 0, 1, 2, -2",
    "McMillan M-87 (.50), 8, 10, 1, 1, 5, -2",
    "Remington M700 (.30-06), 8, 8, 1, 1, 5, -1",
    "Remington M740 (.223), 7, 7, 1, 1, 4, 0",
    "Ruger 10/22 (.22LR), 6, 4, 1, 1, 10, 0",
    "Steyr SSG-69 (7.62mm), 8, 8, 2, 1, 5, -1",
    "SVD Dragunov (7.62mm RL), 8, 8, 1, 1, 10, -1",
    "Walther WA-2000 (7.62mm), 8, 8, 2, 1, 6, -1",
    "Weatherby Mark V (.460WM), 8, 10, 0,1,3,0",
    "Assault Rifle, 0, 0, 0, 0, 0, 0",
    "AK-47 (7.62mm R), 7, 7, 1, 3FA, 30, 0",
    "Colt M-16A1 (5.56mm), 7, 7, 1, 3FA, 30, 0",
    "FN-FAL (7.62), 7, 8, 0, 3FA, 20, -1",
    "L85A1 (5.56mm), 7, 7, 1, 3FA, 30, 0",
    "Steyr AUG (5.56mm), 7, 7, 2, 3FA, 30, 0",
    "Shotgun, 0, 0, 0,0,0,0",
    "AAI CA WS Flechette, 6 ,8, 0,2,12,0",
    "Entry Team Striker (12ga), 6, 8, 0, -2, 12, -1",
    "Franchi SPAS-12 (12ga), 6, 8, 1,-2,8,0",
    "Ithaca MAG-10 (10ga), 6, 8, 0, 2, 3, -1",
    "Jackhammer MK 3A-2 (12ga), 6, 8, 0, 3FA, 10, -1",
    "MossbergM500 (12ga), 6, 8, 0, 1, 6, 0",
    "Remington 87OP (12ga), 6, 8, 0, 2, 7, 0",
    "Street Sweeper (12ga), 6, 8, 0, 3, 12, -1",
    "USAS-12 (12ga), 6, 8, 0, 3FA, 20, -1",
    "Archaic Firearm, 0, 0, 0,0,0,0",
    "Matchlock Pistol (1400's), 8, 4, -2, 1, 1, -3",
    "Matchlock Rifle (1400's), 8, 5, -2, 1, 1, -3",
    "Wheellock Pistol (1500's), 7, 4, -1, 1, 1, -2",
    "Wheellock Rifle (1500's), 7, 5, -1, 1, 1, -2",
    "Flintlock Pistol (1600's), 7, 4, -1, 1, 1, -2",
    "Flintlock Rifle (1600's), 7, 5, 0, 1, 1, -2",
    "Dueling Pistol (1770), 6, 4, 1, 1, 1, -1",
    "'Brown Bess' Rifle (1700's), 7, 6, -1, 1, 1, -2",
    "Percussion Pistol (1800's), 6, 4, 0, 1, 1, -1",
    "Percussion Rifle (1800's), 6, 6, 0, 1, 1, -1",
    "Heavy / Misc. Weapon, 0, 0, 0,0,0,0",
    "Flamethrower, 6, 10, 0,1,10,-1",
    "M-19 Grenade Launcher, 7, 10, 0, 3FA, 48, -2",
    "M-60 Machine Gun (7.62mm), 7, 7, 0,5FA,100,0",
    "Recoilless Rifle (57mm), 8, 10, 0,1,1,-2",
    "Stinger SAM, 8, 10, 0,1,1,-1",
    "Fragmentation Grenade, 6, 10, 0,1,1,0",
    "Concussion Grenade, 6, 8, 0,1,1,0",
    "Smoke Grenade, 4, 0, 0,1,1,0",
    "Tear Gas, 4, 0, 0,1,1,0",
};

// The built-in melee list, line for line.
constexpr const char *DefaultMeleeLines[] = {
    "Axe/Pick, 0, 0, 0,0",
    "Axe, 6, 4, 1,0",
    "Battle Pick, 6, 4, 0,-1",
    "Hand Axe, 6, 2, 0,0",
    "Kama, 6, 2, 1,1",
    "Sword,0,0,0,0",
    "Bastard, 6, 4, 0,-1",
    "Broadsword, 6 , 3, 1,-1",
    "Butterfly, 6, 2, 0,1",
    "Cavalry Saber, 6, 3, 0,0",
    "Fencing, 6, 2, 1,2",
    "Falchion,  6, 2, 1,1",
    "Hook, 6, 2, 0,0",
    "Katana, 6, 3, 1,1",
    "Longsword, 6, 3, 0,0",
    "Ninja-to, 6, 2, 1,1",
    "Rapier, 6, 2, 1,2",
    "Scimitar, 6, 3, 0,0",
    "Shortsword, 6, 2, 0,1",
    "Two-handed, 7, 5, 0,-2",
    "Urumi, 7, 2, -1,0",
    "Wakizashi, 6, 2, 1,1",
    "Knife,0,0,0,0",
    "Steak Knife, 4,1,0,0",
    "Butcher Knife, 4, 1, 0,0",
    "Fighting Knife, 4, 2, 0,1",
    "Balisong, 4, 1, 0,1",
    "Bokken, 5, 2, 0,0",
    "Bundi-katar, 5, 2, 0,0",
    "Bayonet, 5, 2, 0,0",
    "Cinqueda, 5, 2, 0,0",
    "Dagger, 4, 1, 1,1",
    "Kris, 5, 1, 0,1",
    "Stiletto, 4, 1, 1,1",
    "Switchblade, 4, 1, 0,1",
    "Blunt,0,0,0,0",
    "Baton, 4, 1, 0,1",
    "Club, 4, 2, 0,0",
    "Baseball Bat ,4 ,1, 0,1",
    "Mace, 5, 3, 0,-1",
    "Sai, 5, 1, 1,1",
    "Tonfa, 5, 1, 1,1",
    "War Hammer, 6, 4, 0,-2",
    "Fist-Load,0,0,0,0",
    "Broken Bottle, 4, 1, 0,0",
    "Bagh nakh, 5, 1, 0,1",
    "Brass knuckles, 4, 1, 0,1",
    "Cestus, 5, 1, 0,0",
    "Stake, 6, 1, 0,0",
    "Flex Weapon,0,0,0,0",
    "Chain, 6, 2, -1,0",
    "Flail, 6, 3, -1,-1",
    "Garrote, 6 , 3, 0,-3",
    "Kusari, 6, 2, 0,0",
    "Kusarigama, 7, 3, 0,-1",
    "Manriki-gusari, 6, 2, 0,0",
    "Morningstar, 6, 4, -1,-1",
    "Nunchaku, 6, 2, 0,1",
    "Steel Whip, 7, 2, -1,0",
    "Three-section Staff, 7, 2, 0,0",
    "Whip, 6, 1, -1,0",
    "Polearm,0,0,0,0",
    "Polearm, 6, 4, 0,-2",
    "Glaive, 6, 4, 0,-2",
    "Guisarme, 6, 4, 0,-2",
    "Halberd, 7, 5, 0,-2",
    "Lance, 6, 5, 0,-2",
    "Naginata, 6, 4, 1,-1",
    "Spear, 6, 3, 0,0",
    "Trident, 6, 3, 0,-1",
    "Power Tool,0,0,0,0",
    "Chainsaw, 7 , 6, -1,-2",
    "Industrial Drill, 6 , 4, -2,-2",
    "Jackhammer, 7 , 5, -2,-3",
    "Staff,0,0,0,0",
    "Shikomi-zue, 6, 2, 0,1",
    "Staff, 6, 2, 0,0",
    "Quarterstaff, 6, 3, 1,0",
    "Ranged,0,0,0,0",
    "Blowgun,  6,0, 1,0",
    "Fukimi-bari, 7, 0, 0,1",
    "Longbow, 6, 3, 0,-1",
    "Shortbow, 6, 2, 0,0",
    "Crossbow, 6, 4, 0,-2",
    "Javelin, 6, 3, 0,0",
    "Slings,0,0,0,0",
    "Hand Sling, 7, 1, -1,0",
    "Staff Sling, 7, 2, -1,-1",
    "Thrown,0,0,0,0",
    "Boomerang, 7, 1, 0,0",
    "Knife, 7 , 1, 0,1",
    "Shuriken, 6 , 0, 0,1",
    "War Dart, 6 , 1, 0,0",
    "Throwing Axe, 5 ,0, 0,0",
};

// No weapon file the program or a user writes comes near this; a larger file is read up to it.
constexpr qint64 kMaxWeaponFileBytes = 1024 * 1024;

// The column methods return references, so their answer for an unknown column must outlive the
// call; one static empty string serves both row types.
const QString &emptyText()
{
    static const QString empty;
    return empty;
}

// N is deduced from the array, so lines can be added to a built-in list without a count to keep in
// step. The last line gets its CR LF too, so a record appended to the written file starts on a
// line of its own.
template <std::size_t N> QByteArray joinLines(const char *const (&lines)[N])
{
    QByteArray bytes;
    for (const char *line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// Returns its own copy of the characters, because the views it gets point into text that is gone
// once the file has been read. A field of blanks only ends with b equal to e and gives an empty
// string.
QString trimField(QStringView field)
{
    // Blanks and tabs around a field carry no meaning.
    qsizetype b = 0, e = field.size();
    while (b < e && (field[b] == QLatin1Char(' ') || field[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (field[e - 1] == QLatin1Char(' ') || field[e - 1] == QLatin1Char('\t')))
        --e;
    return field.mid(b, e - b).toString();
}

// Splits one record into up to count fields; fields past the last are left out, missing ones stay
// empty.
template <std::size_t Count> std::array<QString, Count> splitRecord(QStringView line)
{
    // Starts with every field empty, which is what a short record keeps in its missing places.
    std::array<QString, Count> fields;
    std::size_t i = 0;
    qsizetype start = 0;
    while (i < Count) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), start);
        const qsizetype end = comma < 0 ? line.size() : comma;
        // A comma ends a field wherever it stands; quotes have no special meaning here, so a
        // weapon name cannot hold a comma. For "Axe, 6, 4, 1,0" the first comma is at 3, giving
        // "Axe"; the next field starts at 4 and " 6" is trimmed to "6".
        fields[i++] = trimField(line.mid(start, end - start));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return fields;
}

// Blank means the same here as in trimField: only spaces and tabs. A line of bare commas is not
// blank and takes a row with empty fields.
bool isBlankLine(QStringView line)
{
    for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return false;
    return true;
}

// Calls take(line) for each record of the file, at most limit records; returns how many were taken.
template <typename Take> qint16 forEachRecord(const QByteArray &bytes, int limit, Take take)
{
    // The lines handed to take are views into this string, so it has to stay alive for the whole
    // loop, and take must copy whatever it keeps.
    const QString text = fromFileText(bytes);
    qint16 count = 0;
    for (QStringView line : splitLines(text)) {
        // Tested before take runs, so the row number passed on is always below limit and the
        // caller can index its table with it.
        if (count >= limit)
            break;
        // A blank line is passed over without raising count, so it leaves no gap between the rows.
        if (isBlankLine(line))
            continue;
        take(count, line);
        ++count;
    }
    return count;
}

// The file's bytes, at most kMaxWeaponFileBytes of them; a longer file loses its cut-off last line.
// Only a regular file is opened, so a pipe or device of that name never blocks start-up.
QByteArray readWeaponFile(const QString &path)
{
    QFile f;
    if (!openRegularFile(f, path, OpenFor::Read))
        return {};
    QByteArray bytes = f.read(kMaxWeaponFileBytes);
    // True only when the file goes on after the bytes read; a file of exactly the maximum size is
    // kept whole.
    if (!f.atEnd()) {
        // The later of the two line ends is used, so files with LF, CR LF or CR alone are all cut
        // after their last complete line. Without this the cut could leave half a record, such as
        // a damage of 1 from a 10. When the bytes hold no line end at all, nothing is kept.
        const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        bytes.truncate(lastEnd < 0 ? 0 : lastEnd + 1);
    }
    return bytes;
}

// The link test is needed beside exists(), which follows links and is false for one whose target
// is gone. A folder of that name also counts as present; it is then not opened as a regular file,
// and the table stays empty.
void ensureFile(const QString &path, const QByteArray &defaults)
{
    // Anything of that name counts as present, so nothing a user put there is ever replaced.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return;
    writeFileSafely(path, defaults);
}

} // namespace

// The numbers follow the order of the fields in the file. Columns 0 to 3 mean the same as in a
// melee row, but column 4 is the rate here and the initiative there. The reference points into the
// row, so it shows new text once the table is read again.
const QString &FirearmRow::column(int col) const
{
    switch (col) {
    case 0:
        return name;
    case 1:
        return diff;
    case 2:
        return damage;
    case 3:
        return accuracy;
    case 4:
        return rate;
    case 5:
        return clip;
    case 6:
        return init;
    default:
        return emptyText();
    }
}

// Five columns in file order; the initiative is column 4, where a firearm row has it in column 6.
const QString &MeleeRow::column(int col) const
{
    switch (col) {
    case 0:
        return name;
    case 1:
        return difficulty;
    case 2:
        return damage;
    case 3:
        return accuracy;
    case 4:
        return initiative;
    default:
        return emptyText();
    }
}

// The difficulty field alone tells the kinds of line apart: "Katana, 6, 3, 1,1" is a weapon,
// "Sword,0,0,0,0" names the group for the weapons below it, and a negative difficulty marks a row
// as skipped. A weapon entered with difficulty 0 would therefore be taken for a group.
WeaponRowKind weaponRowKind(QStringView difficulty)
{
    const double d = val(difficulty);
    if (d > 0)
        return WeaponRowKind::Weapon;
    if (d < 0)
        return WeaponRowKind::Skipped;
    return WeaponRowKind::Group;
}

// The first line holds the column titles and is read back like any other record, so it takes row 0
// and "Revolver" row 1. The melee list has no such line and starts with its first group.
QByteArray defaultFirearmsFile()
{
    return joinLines(DefaultFirearmLines);
}
QByteArray defaultMeleeFile()
{
    return joinLines(DefaultMeleeLines);
}

qint16 readFirearmRecords(const QByteArray &bytes, WeaponTables &tables)
{
    // Clears the rows of an earlier load, which would otherwise remain below a shorter file's
    // records.
    tables.FirearmTable.fill(FirearmRow {});
    // The limit is one less than the table's size, so the row at index FirearmCount exists and is
    // empty. Loops that run through the count inclusive, as findFirearmRow does, rely on that
    // spare row.
    tables.FirearmCount = forEachRecord(bytes, FirearmRows - 1, [&tables](int row, QStringView line) {
        auto f = splitRecord<FirearmFields>(line);
        // Fields are assigned by position, so the file's field order, these braces and the row's
        // member order must change together.
        tables.FirearmTable[size_t(row)] = { f[0], f[1], f[2], f[3], f[4], f[5], f[6] };
    });
    return tables.FirearmCount;
}

qint16 readMeleeRecords(const QByteArray &bytes, WeaponTables &tables)
{
    tables.MeleeTable.fill(MeleeRow {});
    // As with the firearms, one row is held back so that index MeleeCount stays inside the table.
    tables.MeleeCount = forEachRecord(bytes, MeleeRows - 1, [&tables](int row, QStringView line) {
        auto f = splitRecord<MeleeFields>(line);
        tables.MeleeTable[size_t(row)] = { f[0], f[1], f[2], f[3], f[4] };
    });
    return tables.MeleeCount;
}

// Each file is ensured before it is read, so a first start reads the defaults it has just written.
// If a file can be neither written nor read, its table is left empty with a count of 0 and nothing
// is reported.
void loadWeaponFiles(const QString &firearmsPath, const QString &meleePath, WeaponTables &tables)
{
    ensureFile(firearmsPath, defaultFirearmsFile());
    readFirearmRecords(readWeaponFile(firearmsPath), tables);
    ensureFile(meleePath, defaultMeleeFile());
    readMeleeRecords(readWeaponFile(meleePath), tables);
}

// The first row with the name wins, compared with regard to case. Group rows and the title row are
// not filtered out, so "Rifle" finds the group's row. An empty name matches the first row without
// one, at the latest the empty row after the last record, so -1 is not the answer to test for
// there.
int findFirearmRow(const WeaponTables &tables, QStringView name)
{
    const QString wanted = trimBlanks(name);
    for (int r = 0; r <= tables.FirearmCount && r < FirearmRows; ++r)
        if (trimBlanks(tables.FirearmTable[size_t(r)].name) == wanted)
            return r;
    return -1;
}

// Only weapon rows count, because the built-in list uses some names twice: "Knife", "Polearm" and
// "Staff" are each a group as well as a weapon. Without the kind test "Knife" would stop at the
// group row and give zeros instead of the thrown weapon's values.
int findMeleeWeaponRow(const WeaponTables &tables, QStringView name)
{
    const QString wanted = trimBlanks(name);
    for (int r = 0; r <= tables.MeleeCount && r < MeleeRows; ++r) {
        const MeleeRow &row = tables.MeleeTable[size_t(r)];
        if (weaponRowKind(row.difficulty) == WeaponRowKind::Weapon && trimBlanks(row.name) == wanted)
            return r;
    }
    return -1;
}

FireRate fireRate(QStringView rate)
{
    const double v = val(rate);
    // The sign only marks automatic fire, so it is dropped from the number of shots: "-15" gives
    // 15 shots.
    const double shots = std::fabs(roundHalfEven(v));
    FireRate r;
    // The cap comes before the conversion, since turning a double too large for int into one is
    // undefined.
    r.shots = shots > 1e6 ? 1000000 : int(shots);
    // Automatic fire is written in two ways, a negative rate ("-3") or the letters FA in capitals
    // ("3FA"); both of these give 3 shots and automatic, while "3" gives 3 shots without it.
    r.automatic = v < 0 || rate.contains(QLatin1String("FA"));
    return r;
}

} // namespace vantry
