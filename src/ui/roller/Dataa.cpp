// Start-up's game tables: the built-in tables, the weapon files and the action list.
#include "core/roller/SortedLists.h"
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::Dataa()
{
    buildActionList(M.Tables);
    // The weapon tables are read from the weapon files here, between the action list and the rest.
    buildCombatTables(M.Tables);
}

void frmMain::FillActionList() { roller.setActionEntries(actionListEntries(M.Tables)); }

} // namespace vantry
