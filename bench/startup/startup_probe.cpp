// Runs the program's start-up (splash, Load steps, the shown main window) and quits after the main
// window's first paint. It lives apart from the program, so it starts on the program's folder, where
// the pictures and the settings file are.
#include "FirstPaint.h"

#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/platform/ProgramFolder.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const vantry::Application app(argc, argv);
    vantry::setProgramFolderOverride(QStringLiteral(VANTRY_PROGRAM_DIR));
    vantry::Program program;
    program.endProgram = [] { };
    QuitAfterFirstPaint quit;
    vantry::Main(program);
    return QApplication::exec();
}
