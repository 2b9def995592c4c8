// Runs the program's start-up (splash, Load steps, the shown main window) and quits as soon as the
// main window has been shown and painted once. It lives apart from the program, so it starts on the
// program's folder, where the pictures and the settings file are.
#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/ProgramFolder.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vantry::setProgramFolderOverride(QStringLiteral(VANTRY_PROGRAM_DIR));
    QApplication::setFont(vantry::designFont(QStringLiteral("DejaVu Sans"), 7.5));
    vantry::Program program;
    program.endProgram = [] { };
    vantry::Main(program);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
