// The recording switch ("Monitor").
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::Record_Click() { }

} // namespace vantry
