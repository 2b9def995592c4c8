// Windows stand wholly on the screen, frame included. A window manager puts a frame around each
// window once it is mapped; until then the frame of a window already framed stands for it.
#pragma once

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace vantry {

// The frame around `window`: its own once the window manager has given it one, else the frame of
// the windows framed so far (none for a window without a frame).
QMargins frameOf(const QWidget &window);

// The room the window manager leaves free on the screen that holds most of `outer`.
QRect roomFor(const QRect &outer);

// Moves `window` onto the room of its screen: whole when it fits, moved as little as it takes;
// its top-left corner on the room when it does not (core/app/ScreenPlace).
void fitOnScreen(QWidget &window);

// Watches every window of the application: each one shown is fitted onto the screen before it
// maps and again once its frame is known. Installed once, by the program.
void keepWindowsOnScreen();

// Runs `framed` once, the first time `window` is shown with the frame the window manager gives
// it (given the frame), before the window is fitted. Without a window manager it never runs.
void whenFramed(QWidget &window, std::function<void(const QMargins &)> framed);

} // namespace vantry
