// The weapons a character can carry: the firearm and melee tables read at start-up from the two weapon
// files in the program folder, "Firearms.txt" and "melee.txt", which users may edit. A missing file is
// first written with the built-in list. The files are untrusted: every record is bounds-checked, a
// record with too few fields reads its missing fields as empty, lines beyond what a table serves are
// left out, and a file that cannot be read gives an empty table; reading never fails.
//
// A file is one record a line, fields separated by commas, blanks around a field without meaning (the
// tables hold the fields trimmed). A record whose difficulty reads 0 by its leading number is a group
// line whose name heads the weapons after it; the header line of "Firearms.txt" reads so as well.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace vantry {

// Rows of the tables; readers scan rows 0 through the count, so the row after the last record is
// always there and empty, and a table serves one record fewer than its rows.
inline constexpr int FirearmRows = 201;
inline constexpr int MeleeRows = 161;
inline constexpr int FirearmFields = 7;
inline constexpr int MeleeFields = 5;

// A record of "Firearms.txt": Name, diff, Dam, weapmod, rate, clip, init.
struct FirearmRow
{
    QString name; // weapon name, or the group name of a group line
    QString diff; // difficulty of the attack roll; 0 on a group line
    QString damage; // damage dice
    QString accuracy; // "weapmod": dice added to the attack pool
    QString rate; // shots per turn; negative or followed by "FA": full auto and bursts too
    QString clip; // rounds in the magazine
    QString init; // initiative modifier

    const QString &column(int col) const; // 0..6 in file order; any other column reads empty
};

// A record of "melee.txt": name, difficulty, damage over Strength, accuracy, initiative.
struct MeleeRow
{
    QString name;
    QString difficulty;
    QString damage;
    QString accuracy;
    QString initiative;

    const QString &column(int col) const; // 0..4 in file order; any other column reads empty
};

struct WeaponTables
{
    std::array<FirearmRow, FirearmRows> FirearmTable;
    qint16 FirearmCount = 0; // records read, header line included
    std::array<MeleeRow, MeleeRows> MeleeTable;
    qint16 MeleeCount = 0;
};

// What a table row is by its difficulty's leading number: 0 (no number, "diff", empty) a group line,
// above 0 a weapon, below 0 neither (it is skipped and starts no group).
enum class WeaponRowKind { Group, Weapon, Skipped };
WeaponRowKind weaponRowKind(QStringView difficulty);

// The built-in lists, as written when a file is missing: windows-1252 text, one CR LF after each line.
QByteArray defaultFirearmsFile(); // 96 lines: the header line, 11 group lines, 84 weapons
QByteArray defaultMeleeFile(); // 94 lines: 12 group lines, 82 weapons

// Parse a file's bytes into the table, replacing what it held; returns the count. Lines that hold
// nothing but blanks are no records.
qint16 readFirearmRecords(const QByteArray &bytes, WeaponTables &tables);
qint16 readMeleeRecords(const QByteArray &bytes, WeaponTables &tables);

// Start-up's step for both files, firearms first: a file that does not exist is written with its
// built-in list (through a temporary file, so no half-written list is ever left), then the file is
// read. An existing file, even an empty one, is never rewritten. A file that cannot be written or read
// leaves its table empty; the rest of start-up goes on.
void loadWeaponFiles(const QString &firearmsPath, const QString &meleePath, WeaponTables &tables);

// The lookups of the attack rules. Names are compared with blanks trimmed, exactly; -1 when no row in
// 0..count matches.
int findFirearmRow(const WeaponTables &tables, QStringView name); // any row of that name
int findMeleeWeaponRow(const WeaponTables &tables, QStringView name); // weapon rows only

// A firearm's rate: the shots per turn (the leading number without its sign, rounded) and whether it
// fires full auto and bursts as well (a negative number, or "FA" in the text). "3FA" and "-3" give
// 3 with automatic fire, "4" gives 4 without.
struct FireRate
{
    int shots = 0;
    bool automatic = false;
};
FireRate fireRate(QStringView rate);

} // namespace vantry
