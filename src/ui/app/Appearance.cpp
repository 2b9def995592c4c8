// The appearance of the windows: the background picture and the pressed-state picture.
#include "ui/app/frmMain.h"

namespace vantry {

void frmMain::ApplyBackground() { }
void frmMain::SetDownColors() { }
void frmMain::Colors(int) { }

} // namespace vantry
