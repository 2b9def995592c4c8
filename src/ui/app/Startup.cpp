#include "ui/app/Startup.h"

#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Pictures.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"

#include <QApplication>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace vantry {

void Main(Program &program)
{
    // The pictures read while other work goes on: the splash's while the splash is made (its first
    // caption waits for the desktop's accessibility bus), those of the main window's Load while
    // the splash shows and the window is built.
    readPictureAhead(splashPictureFile());
    readPictureAhead(programFile(QStringLiteral("background.jpg")));
    readPictureAhead(programFile(QStringLiteral("Vantry.sys")));
    program.M.RollCounter = 0;
    program.splash().show();
    DoEvents();
    setHourglassPointer();
    program.main().Show();
    DoEvents();
}

Application::Application(int &argc, char **argv)
    : m_fonts([made = m_made.get_future()]() mutable {
        FcInit();
        if (made.get())
            QFontDatabase::families();
    })
{
    static const char kNoGlib[] = "QT_NO_GLIB";
    const bool chosenByUser = qEnvironmentVariableIsSet(kNoGlib);
    if (!chosenByUser)
        qputenv(kNoGlib, "1");
    try {
        m_app = std::make_unique<QApplication>(argc, argv);
    } catch (...) {
        m_made.set_value(false);
        throw;
    }
    m_made.set_value(true);
    if (!chosenByUser)
        qunsetenv(kNoGlib);
    QApplication::setApplicationName(QStringLiteral("Ombrel's Vantry"));
    QApplication::setFont(designFont(QStringLiteral("DejaVu Sans"), 7.5));
}

Application::~Application()
{
    // The font lookup ends before the application object goes.
    m_fonts.join();
}

int runProgram(int argc, char **argv)
{
    const Application app(argc, argv);
    Program program;
    program.commandLine = QApplication::arguments().mid(1);
    Main(program);
    if (program.ended())
        return 0;
    return QApplication::exec();
}

} // namespace vantry
