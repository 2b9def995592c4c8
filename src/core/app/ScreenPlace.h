// Where a window stored at a place from another screen or scale goes on the screen it now has.
#pragma once

#include <QPoint>
#include <QRect>

namespace vantry {

// The window's top-left corner. A window whose top edge (its caption) lies off the room, or less
// than half of which is on it, is pulled back into the room, whole where it fits; any other place
// stands as stored.
QPoint placeOnScreen(const QRect &place, const QRect &room);

} // namespace vantry
