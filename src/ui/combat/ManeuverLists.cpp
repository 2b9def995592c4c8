// The brawl and melee maneuver lists as start-up fills them.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::FillBrawlList() { }
void frmMain::FillMeleeList() { }

} // namespace vantry
