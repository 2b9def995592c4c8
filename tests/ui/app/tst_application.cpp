// The application object as the program makes it: Qt's own event loop, the user's environment left
// as it was found (programs started from this one inherit it), the program's name and design font.
#include "ui/app/Startup.h"
#include "ui/platform/Fonts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>

class tst_Application : public QObject
{
    Q_OBJECT
private slots:
    void theEnvironmentIsLeftAsFound() { QVERIFY(!qEnvironmentVariableIsSet("QT_NO_GLIB")); }

    void qtsOwnEventLoop()
    {
        const QByteArray loop = QAbstractEventDispatcher::instance()->metaObject()->className();
        QVERIFY2(!loop.contains("Glib"), loop.constData());
    }

    void nameAndFont()
    {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Ombrel's Vantry"));
        QCOMPARE(QApplication::font(), vantry::designFont(QStringLiteral("DejaVu Sans"), 7.5));
    }
};

int main(int argc, char **argv)
{
    qunsetenv("QT_NO_GLIB");
    const vantry::Application app(argc, argv);
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
