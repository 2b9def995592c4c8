#include "ui/app/Startup.h"

#include <QApplication>
#include <QMainWindow>

namespace vantry {
int runProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Ombrel's Vantry"));
    w.show();
    return app.exec();
}
}
