// Where a window goes on the screen it now has, placed from a stored place or by the program.
#pragma once

#include <QPoint>
#include <QRect>

namespace vantry {

// The window's top-left corner, for its place `place` (frame included) in the room the screen
// leaves free. A window that fits the room is moved as little as it takes to stand wholly in it;
// along an edge it does not fit, its top-left corner goes to the room's start, so as much of it
// shows as can.
QPoint placeOnScreen(const QRect &place, const QRect &room);

} // namespace vantry
