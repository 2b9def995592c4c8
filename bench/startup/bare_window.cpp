// A bare Qt main window of the same size, shown and quit once painted: the yardstick for start-up.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare window"));
    w.menuBar()->addMenu(QStringLiteral("&File"));
    w.resize(597, 443);
    w.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
