/*
 * Checks where the boxes of the blood and willpower tracks are placed for a given pool or rating.
 * Each row gives the number of boxes that should show and a few Spots, and the test compares these
 * with the array the layout function returns. A box can be shown, parked at -500, moved but
 * hidden, or left untouched, and the tables visit the edges between these states.
 */
#include <QTest>

#include "core/sheet/PointTracks.h"

using namespace vantry;

namespace {

// A box that shows in the window: visible and not parked outside it.
bool onWindow(const TrackBox &b)
{
    // Parked boxes still have visible set, so the flag alone is not enough; the negative left edge
    // tells them apart.
    return b.moved && b.visible && b.rect.left() >= 0;
}

template <std::size_t N> int shownBoxes(const std::array<TrackBox, N> &track)
{
    int n = 0;
    for (const TrackBox &b : track)
        n += onWindow(b) ? 1 : 0;
    return n;
}

// One box to look at: its index, and where it should stand (left -500: parked; moved false: untouched).
struct Spot
{
    int box;
    bool moved;
    bool visible;
    int left;
    int top;
};

} // namespace

// The column type is the list, so the list is declared. This stands outside the unnamed namespace
// because the macro needs global scope.
Q_DECLARE_METATYPE(QList<Spot>)

class tst_PointTracks : public QObject
{
    Q_OBJECT
private slots:
    void bloodTrack_data()
    {
        QTest::addColumn<double>("pool");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<Spot>>("spots");
        // Box 0 counts too, so a pool of 15 shows boxes 0 to 14 and parks box 15. Left edges in
        // the first row are 1100 + 130 * index: box 14 stands at 2920.
        QTest::newRow("15, one row") << 15.0 << 15
                                     << QList<Spot> { { 1, true, true, 1230, 1575 }, { 14, true, true, 2920, 1575 },
                                            { 15, true, true, -500, -500 } };
        // Box 25 starts the second row, where left is 1100 + 130 * (index - 25): box 29 stands at
        // 1620.
        QTest::newRow("30, two rows") << 30.0 << 30
                                      << QList<Spot> { { 24, true, true, 4220, 1575 }, { 25, true, true, 1100, 1790 },
                                             { 29, true, true, 1620, 1790 }, { 30, true, true, -500, -500 } };
        QTest::newRow("70") << 70.0 << 70
                            << QList<Spot> { { 69, true, true, 6820, 1790 }, { 70, true, true, -500, -500 } };
        // From box 71 on, boxes are still placed but hidden, so the count stays at 71, boxes 0 to
        // 70. Box 90 lies beyond the pool and is not touched.
        QTest::newRow("90, 71..89 hidden")
            << 90.0 << 71
            << QList<Spot> { { 70, true, true, 6950, 1790 }, { 71, true, false, 7080, 1790 },
                   { 89, true, false, 9420, 1790 }, { 90, false, false, 0, 0 } };
        QTest::newRow("200 stops at 144") << 200.0 << 71 << QList<Spot> { { 144, true, false, 16570, 1790 } };
        QTest::newRow("1") << 1.0 << 1 << QList<Spot> { { 1, true, true, -500, -500 } };
        // Box 0 shows even for an empty pool, hence a count of 1.
        QTest::newRow("0") << 0.0 << 1 << QList<Spot> { { 1, true, true, -500, -500 }, { 71, false, false, 0, 0 } };
        QTest::newRow("negative") << -20.0 << 1 << QList<Spot> { { 70, true, true, -500, -500 } };
        QTest::newRow("huge") << 1e9 << 71 << QList<Spot> { { 144, true, false, 16570, 1790 } };
    }
    void bloodTrack()
    {
        QFETCH(double, pool);
        QFETCH(int, shown);
        QFETCH(QList<Spot>, spots);
        const BloodTrack track = bloodTrackLayout(pool);
        QCOMPARE(shownBoxes(track), shown);
        // Box 0 has its own left edge, 1095, where the row formula would give 1100. It is
        // therefore checked apart from the spots.
        QCOMPARE(track[0].rect, QRect(1095, 1575, 130, 210));
        QVERIFY(track[0].visible);
        for (const Spot &s : spots) {
            const TrackBox &b = track[std::size_t(s.box)];
            QCOMPARE(b.moved, s.moved);
            // For an untouched box the other values carry no meaning, so the zeros in the table
            // are not compared.
            if (!s.moved)
                continue;
            QCOMPARE(b.visible, s.visible);
            QCOMPARE(b.rect, QRect(s.left, s.top, 130, 210));
        }
    }

    void willpowerTrack_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<Spot>>("spots");
        QTest::newRow("0") << 0.0 << 1 << QList<Spot> { { 1, true, true, -500, -500 }, { 10, false, false, 0, 0 } };
        QTest::newRow("1") << 1.0 << 1 << QList<Spot> { { 1, true, true, -500, -500 } };
        // Left edges here are 1100 + 150 * index, so box 6 stands at 2000. Box 0 again has its own
        // place at 1095.
        QTest::newRow("7") << 7.0 << 7
                           << QList<Spot> { { 1, true, true, 1250, 1365 }, { 6, true, true, 2000, 1365 },
                                  { 7, true, true, -500, -500 } };
        QTest::newRow("10, one row") << 10.0 << 10
                                     << QList<Spot> { { 9, true, true, 2450, 1365 }, { 10, false, false, 0, 0 } };
        // Ten boxes, 0 to 9, are the most that show; a rating of 12 places box 10 but keeps it
        // hidden.
        QTest::newRow("12, box 10 never shows") << 12.0 << 10 << QList<Spot> { { 10, true, false, 2600, 1365 } };
        QTest::newRow("6.5 rounds") << 6.5 << 7 << QList<Spot> { { 7, true, true, -500, -500 } };
        QTest::newRow("huge") << 1e9 << 10 << QList<Spot> { { 9, true, true, 2450, 1365 } };
    }
    void willpowerTrack()
    {
        QFETCH(double, rating);
        QFETCH(int, shown);
        QFETCH(QList<Spot>, spots);
        const WillpowerTrack track = willpowerTrackLayout(rating);
        QCOMPARE(shownBoxes(track), shown);
        QCOMPARE(track[0].rect, QRect(1095, 1365, 150, 210));
        for (const Spot &s : spots) {
            const TrackBox &b = track[std::size_t(s.box)];
            QCOMPARE(b.moved, s.moved);
            if (!s.moved)
                continue;
            QCOMPARE(b.visible, s.visible);
            QCOMPARE(b.rect, QRect(s.left, s.top, 150, 210));
        }
    }

    void unspentColours()
    {
        QCOMPARE(bloodBoxUnspentColor(0), 0x0000FF);
        QCOMPARE(bloodBoxUnspentColor(108), 0x0000FF);
        // 108 and 109 are the two sides of the edge where the colour changes.
        QCOMPARE(bloodBoxUnspentColor(109), 0x0000C0);
        QCOMPARE(kWillpowerUnspentColor, 0x00C000);
    }
};

QTEST_GUILESS_MAIN(tst_PointTracks)
#include "tst_pointtracks.moc"
