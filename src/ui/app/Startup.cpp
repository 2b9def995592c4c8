#include "ui/app/Startup.h"

#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Services.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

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

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv)
{
    // The font configuration is read once per run, when the first text is measured or drawn: read
    // it now, while the application connects to the display, so the first text finds it ready.
    std::jthread fontConfiguration([] { FcInit(); });
    static const char kNoGlib[] = "QT_NO_GLIB";
    const bool chosenByUser = qEnvironmentVariableIsSet(kNoGlib);
    if (!chosenByUser)
        qputenv(kNoGlib, "1");
    auto app = std::make_unique<QApplication>(argc, argv);
    if (!chosenByUser)
        qunsetenv(kNoGlib);
    QApplication::setApplicationName(QStringLiteral("Ombrel's Vantry"));
    QApplication::setFont(designFont(QStringLiteral("DejaVu Sans"), 7.5));
    return app;
}

int runProgram(int argc, char **argv)
{
    const std::unique_ptr<QApplication> app = makeApplication(argc, argv);
    Program program;
    program.commandLine = QApplication::arguments().mid(1);
    Main(program);
    if (program.ended())
        return 0;
    return QApplication::exec();
}

} // namespace vantry
