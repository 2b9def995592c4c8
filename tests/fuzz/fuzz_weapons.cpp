// A weapon file, read as the firearms file and as the melee file, and every row read looked up by
// its name and its rate as the attack rules do.
#include "FuzzSupport.h"

#include "core/combat/WeaponTables.h"
#include "core/text/TextRules.h"

#include <memory>

using namespace vantry;
using namespace vantry::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    static auto tables = std::make_unique<WeaponTables>();
    const qint16 firearms = readFirearmRecords(bytes, *tables);
    require(firearms >= 0 && firearms <= FirearmRows, "firearm rows stay in the table");
    const qint16 melee = readMeleeRecords(bytes, *tables);
    require(melee >= 0 && melee <= MeleeRows, "melee rows stay in the table");
    // Every row's rate and kind as the attack rules read them; the first and the last row read are
    // found by their names (blanks at both ends aside); a name found names that row.
    for (int i = 0; i < firearms; ++i) {
        fireRate(tables->FirearmTable[size_t(i)].rate);
        weaponRowKind(tables->FirearmTable[size_t(i)].diff);
    }
    for (int i : { 0, firearms - 1 }) {
        const QString name = i < 0 ? QString() : trimBlanks(tables->FirearmTable[size_t(i)].name);
        if (name.isEmpty())
            continue;
        const int found = findFirearmRow(*tables, name);
        require(found >= 0 && trimBlanks(tables->FirearmTable[size_t(found)].name) == name, "a firearm is found by its name");
    }
    for (int i : { 0, melee - 1 }) {
        if (i >= 0)
            findMeleeWeaponRow(*tables, tables->MeleeTable[size_t(i)].name);
    }
    return 0;
}
