// Menu keys from a window's boxes. A box takes some Ctrl keys for editing of its own (the line box
// takes Ctrl+E as "end of line"), which would keep the menu entry of that key from being chosen while
// a box has the focus. In a window given here a key of an entry of its menu bar goes to the menu from
// every control, unless it is one of a box's standard edit keys (Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Z,
// Ctrl+A: cut, copy, paste, undo, select all), which stay the box's.
#pragma once

class QMainWindow;

namespace vantry {

void letMenuKeysPass(QMainWindow *window);

} // namespace vantry
