// The start-up step of the age levels: the table is built into the program, so the step lists it
// in the benchmark window (which loads the window) and offers the window on the Options menu.
#include "ui/app/frmMain.h"

#include "core/sheet/AgeLevels.h"
#include "ui/app/Program.h"
#include "ui/sheet/frmBench.h"

namespace vantry {

void frmMain::BuildLevels()
{
    P.bench().setListing(levelListing());
    sheet.buildMenu(mnuOptions);
}

} // namespace vantry
