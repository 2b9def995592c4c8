// The weapons grids of the weapons window.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::LoadWeapons() { }

} // namespace vantry
