// The settings file: read at start-up, written on Exit and around every open and save.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::ReadSettings() { }
void frmMain::SaveSettings() { }

} // namespace vantry
