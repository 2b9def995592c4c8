/*
 * Computes the place and visibility of the point boxes without touching any control. Each layout
 * first shows box 0 and parks the others in the shown range, then overwrites those the rating
 * reaches, so the parking must come first.
 */
#include "core/sheet/PointTracks.h"

#include "core/text/Numbers.h"

namespace vantry {

namespace {

// The last box a rating reaches: the rating less one, rounded; below 1 no box past box 0.
int lastBox(double rating, int highest)
{
    return qMin<int>(toInt16(rating - 1.0), highest);
}

QRect parked(const QRect &zero)
{
    return QRect(kParkedPlace, kParkedPlace, zero.width(), zero.height());
}

} // namespace

BloodTrack bloodTrackLayout(double pool)
{
    BloodTrack track;
    const QRect &zero = kBloodBoxZero;
    track[0] = { true, true, zero };
    // Parked boxes count as visible; only their position keeps them out of sight.
    for (int i = 1; i < kBloodBoxesShown; ++i)
        track[std::size_t(i)] = { true, true, parked(zero) };

    const int last = lastBox(pool, kBloodBoxCount - 1);
    for (int i = 1; i <= last; ++i) {
        TrackBox &box = track[std::size_t(i)];
        box.moved = true;
        box.visible = i < kBloodBoxesShown;
        // Box 24 stands at left 1095 + 24 x 130 + 5 = 4220; box 25 starts the second row at left
        // 1100, top 1790.
        if (i <= 24) {
            box.rect = QRect(zero.left() + i * zero.width() + 5, zero.top(), zero.width(), zero.height());
        } else {
            // No third row: every box from 25 on goes into the second one.
            box.rect = QRect(
                zero.left() + (i - 25) * zero.width() + 5, zero.top() + zero.height() + 5, zero.width(), zero.height());
        }
    }
    return track;
}

WillpowerTrack willpowerTrackLayout(double rating)
{
    WillpowerTrack track;
    const QRect &zero = kWillpowerBoxZero;
    track[0] = { true, true, zero };
    for (int i = 1; i < kWillpowerBoxCount - 1; ++i)
        track[std::size_t(i)] = { true, true, parked(zero) };

    const int last = lastBox(rating, kWillpowerBoxCount - 1);
    for (int i = 1; i <= last; ++i) {
        TrackBox &box = track[std::size_t(i)];
        box.moved = true;
        // Rating 11 reaches box 10, which is placed but stays hidden.
        box.visible = i < kWillpowerBoxCount - 1;
        box.rect = QRect(zero.left() + i * zero.width() + 5, zero.top(), zero.width(), zero.height());
    }
    return track;
}

} // namespace vantry
