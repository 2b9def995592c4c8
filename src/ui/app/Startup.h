// The program's entry: builds the application object and runs Main, which shows the splash and then
// the main window.
#pragma once

#include <future>
#include <memory>
#include <thread>

class QApplication;

namespace vantry {

class Program;

void Main(Program &program);
int runProgram(int argc, char **argv);

// The application object as the program makes it: its name, the design font and Qt's own event
// loop rather than the GLib one (start-up builds several hundred controls, each of which posts an
// event as it is made, and the GLib loop makes a system call for every post). The fonts the first
// text needs are looked up on a thread of their own while the program does other work: the font
// configuration as the application connects to the display, the application's list of fonts as
// the first windows are built; the first text waits for what is not ready yet. The environment is
// left as it was found, so programs started from this one inherit the user's.
class Application
{
public:
    Application(int &argc, char **argv);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

private:
    std::promise<bool> m_made; // true once the application object stands
    std::unique_ptr<QApplication> m_app;
    std::jthread m_fonts;
};

} // namespace vantry
