/*
 * Handles the horizontal and vertical axes independently with one shared rule.
 */
#include "core/app/ScreenPlace.h"

#include <algorithm>

namespace vantry {

namespace {

int placeAlong(int start, int length, int roomStart, int roomLength)
{
    // Checked first because std::clamp needs its lower bound not above its upper one.
    if (length > roomLength)
        return roomStart;
    return std::clamp(start, roomStart, roomStart + roomLength - length);
}

} // namespace

QPoint placeOnScreen(const QRect &place, const QRect &room)
{
    return QPoint(placeAlong(place.left(), place.width(), room.left(), room.width()),
                  placeAlong(place.top(), place.height(), room.top(), room.height()));
}

} // namespace vantry
