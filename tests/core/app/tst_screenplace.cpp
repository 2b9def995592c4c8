/*
 * Runs placeOnScreen over a table of window rectangles and compares the top left corner it
 * returns. A window slightly off the left side stays put, while one that is out of reach or has
 * its caption above the screen is pulled back in.
 */
#include <QTest>

#include "core/app/ScreenPlace.h"

using namespace vantry;

class tst_ScreenPlace : public QObject
{
    Q_OBJECT
private slots:
    void placeOnScreen_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QPoint>("expected");
        // The room is a 1280 x 1000 screen; the window 600 x 400.
        QTest::newRow("whole on the screen") << QRect(100, 100, 600, 400) << QPoint(100, 100);
        QTest::newRow("a little off the left stands") << QRect(-30, 100, 600, 400) << QPoint(-30, 100);
        QTest::newRow("far off to the bottom right") << QRect(5000, 4000, 600, 400) << QPoint(680, 600);
        // Only 255 x 150 of the window shows here, so it is brought in whole: 1280 - 600 = 680
        // across and 1000 - 400 = 600 down.
        QTest::newRow("a corner of it on the screen") << QRect(1025, 850, 600, 400) << QPoint(680, 600);
        QTest::newRow("caption above the screen") << QRect(100, -20, 600, 400) << QPoint(100, 0);
        QTest::newRow("far off to the top left") << QRect(-5000, -4000, 600, 400) << QPoint(0, 0);
        QTest::newRow("larger than the screen, off it") << QRect(-3000, 50, 2000, 400) << QPoint(0, 50);
    }
    void placeOnScreen()
    {
        QFETCH(QRect, place);
        QFETCH(QPoint, expected);
        QCOMPARE(vantry::placeOnScreen(place, QRect(0, 0, 1280, 1000)), expected);
    }
};

QTEST_GUILESS_MAIN(tst_ScreenPlace)
#include "tst_screenplace.moc"
