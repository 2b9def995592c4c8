#include "ui/app/Startup.h"

#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Services.h"

#include <QApplication>

namespace vantry {

void Main(Program &program)
{
    program.M.RollCounter = 0;
    program.splash().show();
    DoEvents();
    setHourglassPointer();
    program.main().Show();
    DoEvents();
}

int runProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ombrel's Vantry"));
    QApplication::setFont(designFont(QStringLiteral("DejaVu Sans"), 7.5));
    Program program;
    program.commandLine = QApplication::arguments().mid(1);
    Main(program);
    if (program.ended())
        return 0;
    return app.exec();
}

} // namespace vantry
