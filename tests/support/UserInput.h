// What a user does to reach a command: a press of its shortcut keys on the active window, or a click
// on its menu's title in the menu bar and then on the entry. Each step can be split from the next,
// so a test can get the window or the menu ready first and do only the last press under a
// condition it sets up (a full disk).
#pragma once

#include <QKeySequence>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace vantry::test {

// Shows and activates the window, so that its shortcuts answer; true once it is active.
bool activate(QWidget *window);
// Presses the first key combination of the sequence on the window's focused control (the window
// itself when nothing has the focus).
void pressKeys(QWidget *window, const QKeySequence &keys);
// Clicks the menu's title in the window's menu bar; true once the menu is shown.
bool openMenu(QMainWindow *window, QMenu *menu);
// Clicks the entry in the open menu.
void clickEntry(QMenu *menu, QAction *entry);

} // namespace vantry::test
