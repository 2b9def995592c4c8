/*
 * Sends key and mouse events through QTest instead of triggering actions directly, so shortcuts
 * and menus are reached by Qt's own event handling.
 */
#include "support/UserInput.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace vantry::test {

bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void pressKeys(QWidget *window, const QKeySequence &keys)
{
    // Of "Ctrl+K, Ctrl+C" only Ctrl+K is sent.
    const QKeyCombination combination = keys[0];
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

bool openMenu(QMainWindow *window, QMenu *menu)
{
    QMenuBar *bar = window->menuBar();
    // The title's rectangle is in the menu bar's coordinates, so the bar gets the click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return QTest::qWaitForWindowExposed(menu);
}

void clickEntry(QMenu *menu, QAction *entry)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

} // namespace vantry::test
