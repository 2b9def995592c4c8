/*
 * Keeps a stored corner that passes the caption and area tests; otherwise clamps each axis by
 * itself.
 */
#include "core/app/ScreenPlace.h"

#include <algorithm>

namespace vantry {

QPoint placeOnScreen(const QRect &place, const QRect &room)
{
    const QRect shown = place.intersected(room);
    // Widened to 64 bits before multiplying, so the area and its doubling below cannot overflow
    // int.
    const qint64 shownArea = qint64(shown.width()) * shown.height();
    const qint64 area = qint64(place.width()) * place.height();
    const bool topShown = place.top() >= room.top() && place.top() <= room.bottom();
    if (topShown && 2 * shownArea > area)
        return place.topLeft();
    // std::clamp needs its upper bound not below its lower one; the inner max ensures that when
    // the window is wider than the room, and the left edges then line up.
    const int left = std::clamp(place.left(), room.left(), std::max(room.left(), room.right() + 1 - place.width()));
    const int top = std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() + 1 - place.height()));
    return QPoint(left, top);
}

} // namespace vantry
