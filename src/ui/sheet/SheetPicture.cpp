// The character picture on the Image page, the blank sheet and the buttons that open the weapons and
// Thaumaturgy windows.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::buildPictureAndLaunchers() { }
void frmMain::Command9_Click() { }

} // namespace vantry
