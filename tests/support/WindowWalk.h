// Walks every window of a started program in the states a user brings it into: each sheet page,
// each combat panel chosen by its action, the Monitor with its stats panel, and every window that
// a button or a menu item opens (modal ones while they are up). Windows are reached through the
// program's own getters and launchers, so a window or a caption added later is walked too.
#pragma once

#include "support/TestSupport.h"

#include <QString>
#include <functional>

class QWidget;

namespace vantry::test {

// Called once for each window state; `where` names it ("main: page 2", "weapons").
using WindowVisit = std::function<void(const QString &where, QWidget *window)>;

// Puts the shipped program files (pictures, settings, data files) of `assetsFolder` into the
// fixture's program folder; `withSettings` false leaves the settings file out (the defaults).
void installShippedFiles(ProgramFixture &f, const QString &assetsFolder, bool withSettings);

// Starts the program without a sheet and visits the main window on each page as it came up;
// then starts it again with the sheet file `sheet` open and visits every window.
void walkWindows(ProgramFixture &f, const QString &sheet, const WindowVisit &visit);

} // namespace vantry::test
