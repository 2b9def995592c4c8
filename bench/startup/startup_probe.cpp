// Runs the program's start-up (splash, Load steps, the shown main window) and quits as soon as the
// main window has been shown and painted once.
#include "ui/app/Program.h"
#include "ui/app/Startup.h"
#include "ui/platform/Fonts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(vantry::designFont(QStringLiteral("DejaVu Sans"), 7.5));
    vantry::Program program;
    program.endProgram = [] { };
    vantry::Main(program);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
