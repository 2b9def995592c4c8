// Start-up's game tables: the built-in tables, the weapon files and the action list.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::Dataa() { }
void frmMain::FillActionList() { }

} // namespace vantry
