// The two rows of point boxes on the main window, one box per blood point and per willpower point:
// which boxes show and where they stand, in twips, for a blood pool and a willpower rating.
#pragma once

#include <QRect>
#include <QtGlobal>

#include <array>

namespace vantry {

inline constexpr int kBloodBoxCount = 145; // Check4 0..144
inline constexpr int kBloodBoxesShown = 71; // only 0..70 are ever made visible
inline constexpr int kWillpowerBoxCount = 11; // ChkWPP 0..10; 10 only holds the unspent colour
inline constexpr int kParkedPlace = -500; // left and top of a box moved out of the window

// Box 0 of each track, the anchor of the others (twips).
inline constexpr QRect kBloodBoxZero { 1095, 1575, 130, 210 };
inline constexpr QRect kWillpowerBoxZero { 1095, 1365, 150, 210 };

// Unspent colours (&HBBGGRR).
inline constexpr qint32 kWillpowerUnspentColor = 0x00C000;
inline constexpr qint32 bloodBoxUnspentColor(int box)
{
    return box >= 109 ? 0x0000C0 : 0x0000FF;
}

struct TrackBox
{
    bool moved = false; // false: the layout leaves the box where it was (it stays hidden)
    bool visible = false; // only meaningful when moved
    QRect rect; // twips; parked boxes keep box 0's size at (-500, -500)
};

using BloodTrack = std::array<TrackBox, kBloodBoxCount>;
using WillpowerTrack = std::array<TrackBox, kWillpowerBoxCount>;

// The blood track for a pool (the leading number of the pool box): boxes 0..pool-1 in two rows,
// 0..24 in the first and every box from 25 on in the second; boxes 1..70 that the pool does not
// reach are parked outside the window. Boxes 71..144 may be placed but are never visible.
BloodTrack bloodTrackLayout(double pool);

// The willpower track for a rating: boxes 0..rating-1 in one row, at most 0..9 visible; box 10
// may be placed but never shows.
WillpowerTrack willpowerTrackLayout(double rating);

} // namespace vantry
