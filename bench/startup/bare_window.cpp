// A bare Qt main window of the same size, shown and quit after its first paint: the yardstick for
// start-up.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare window"));
    w.menuBar()->addMenu(QStringLiteral("&File"));
    w.resize(597, 443);
    QuitAfterFirstPaint quit;
    w.show();
    return app.exec();
}
