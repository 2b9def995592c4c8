/*
 * Checks where a window rectangle lands in a room: one that fits stays put, one that sticks out is
 * pushed inside, and one too large starts at the room's left or top edge. Qt Test runs
 * placeOnScreen() once per row of placeOnScreen_data(), pairing them by name. The slot tries each
 * row in two rooms.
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
        QTest::newRow("touching the far corner stands") << QRect(680, 600, 600, 400) << QPoint(680, 600);
        QTest::newRow("a little off the left") << QRect(-30, 100, 600, 400) << QPoint(0, 100);
        // The right edge would be 900 + 600 = 1500, past 1280, so x becomes 1280 - 600 = 680.
        QTest::newRow("mostly on, right edge off") << QRect(900, 100, 600, 400) << QPoint(680, 100);
        QTest::newRow("mostly on, bottom edge off") << QRect(100, 620, 600, 400) << QPoint(100, 600);
        QTest::newRow("far off to the bottom right") << QRect(5000, 4000, 600, 400) << QPoint(680, 600);
        QTest::newRow("a corner of it on the screen") << QRect(1025, 850, 600, 400) << QPoint(680, 600);
        QTest::newRow("caption above the screen") << QRect(100, -20, 600, 400) << QPoint(100, 0);
        QTest::newRow("far off to the top left") << QRect(-5000, -4000, 600, 400) << QPoint(0, 0);
        QTest::newRow("wider than the screen: left edge at its start") << QRect(-3000, 50, 2000, 400) << QPoint(0, 50);
        QTest::newRow("wider than the screen, on it") << QRect(200, 50, 2000, 400) << QPoint(0, 50);
        // Aligning the bottom would give y = 1000 - 1200 = -200; the top edge wins, so y is 0.
        QTest::newRow("taller than the screen") << QRect(100, 300, 600, 1200) << QPoint(100, 0);
    }
    void placeOnScreen()
    {
        QFETCH(QRect, place);
        QFETCH(QPoint, expected);
        // Qualified, because the plain name would find this slot, which takes no arguments.
        QCOMPARE(vantry::placeOnScreen(place, QRect(0, 0, 1280, 1000)), expected);
        // A room that does not start at the screen's corner (a panel at the top and left).
        QCOMPARE(vantry::placeOnScreen(place.translated(40, 30), QRect(40, 30, 1280, 1000)), expected + QPoint(40, 30));
    }
};

QTEST_GUILESS_MAIN(tst_ScreenPlace)
#include "tst_screenplace.moc"
