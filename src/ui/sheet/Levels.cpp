// The age-level table and its listing in the benchmark window.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::BuildLevels() { }

} // namespace vantry
