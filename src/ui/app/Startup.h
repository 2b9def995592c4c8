// The program's entry: builds the application object and runs Main, which shows the splash and then
// the main window.
#pragma once

#include <memory>

class QApplication;

namespace vantry {

class Program;

void Main(Program &program);
int runProgram(int argc, char **argv);

// The application object as the program makes it: its name, the design font, the font
// configuration read beside it on a thread of its own, and Qt's own event loop rather than the
// GLib one. Start-up builds several hundred controls, each of which posts an
// event as it is made, and the GLib loop makes a system call for every post. The environment is
// left as it was found, so programs started from this one inherit the user's.
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);

} // namespace vantry
