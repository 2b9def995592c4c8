// The main window's "Monitor" button, which places the Monitor below the main window's top, centred
// on it, and shows it beside the main window; a click while the Monitor is shown hides it.
#pragma once

class QPushButton;

namespace vantry {

class frmMain;

// Builds the button on the main window; called once by its constructor.
QPushButton *buildMonitorButton(frmMain &w);
void cmdMon_Click(frmMain &w);

} // namespace vantry
