// The sheet opener.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::cmdOK_Click() { }

} // namespace vantry
