// Start-up's game tables: the built-in tables, the weapon files and the action list.
#include "core/roller/SortedLists.h"
#include "ui/app/frmMain.h"
#include "ui/combat/Weapons.h"

namespace vantry {

void frmMain::Dataa()
{
    buildActionList(M.Tables);
    // The weapon files (written with their defaults when missing) come between the action list and
    // the rest of the tables.
    readWeaponFiles(*this);
    buildCombatTables(M.Tables);
}

void frmMain::FillActionList() { roller.setActionEntries(actionListEntries(M.Tables)); }

} // namespace vantry
