// The appearance's commands on the main window: the Options menu's "&HTML Header/Footer" and
// "&Screen" entries (with the main window's "&Save to Clipboard" button) and the picture chooser
// of "Background". The colour and picture steps themselves are frmMain's (Colors, ApplyBackground,
// SetDownColors).
#pragma once

namespace vantry {

class frmMain;

// Adds, after the Options menu's entries so far: "&HTML Header/Footer", a separator and "&Screen"
// ("Background"; "Text" > "Font", "Color", "Highlight Color", "Background Color"); and the
// "&Save to Clipboard" button. Called once while the main window builds its menus.
void buildAppearanceMenu(frmMain &w);

// "Background": asks for a picture file; a chosen name becomes BackgroundPath; the background is
// applied again in any case, after a cancel too.
void PickBackground(frmMain &w);

} // namespace vantry
