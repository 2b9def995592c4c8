/*
 * One event filter on the whole application looks at ShortcutOverride, the event Qt sends to the
 * focused widget before it tries shortcuts. If the key belongs to an enabled menu bar entry of a
 * registered window, the event is consumed unaccepted and Qt goes on to the shortcut. Otherwise it
 * reaches the box as usual.
 */
#include "ui/platform/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace vantry {

namespace {

bool isBoxEditKey(const QKeyEvent *e)
{
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste)
        || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::SelectAll))
        return true;
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    // Exactly Ctrl is required, so Ctrl+Shift+C does not count as an edit key here.
    if (m != Qt::ControlModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_X:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_Z:
    case Qt::Key_A: return true;
    default: return false;
    }
}

// Searches submenus recursively. A disabled entry, or a disabled submenu with all it holds, does
// not count, so its key stays with the box.
bool hasEnabledEntry(const QList<QAction *> &actions, const QKeySequence &key)
{
    for (const QAction *a : actions) {
        if (!a->isEnabled())
            continue;
        if (const QMenu *menu = a->menu()) {
            if (hasEnabledEntry(menu->actions(), key))
                return true;
            continue;
        }
        for (const QKeySequence &s : a->shortcuts())
            if (s == key)
                return true;
    }
    return false;
}

class MenuKeyFilter : public QObject
{
public:
    void add(QMainWindow *window)
    {
        // A destroyed window leaves a null pointer behind, dropped at the next registration.
        m_windows.removeIf([](const QPointer<QMainWindow> &w) { return w.isNull(); });
        if (!m_windows.contains(window))
            m_windows.append(window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers m = ke->modifiers() & ~Qt::KeypadModifier;
        // Plain and Shift-only keys are typing and go to the box even if a menu entry uses them.
        if (!(m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || isBoxEditKey(ke))
            return false;
        // A control in a dialog has the dialog as its window, so registering the main window does
        // not affect it.
        auto *window = qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window());
        if (!window || !m_windows.contains(window) || !window->menuBar())
            return false;
        if (!hasEnabledEntry(window->menuBar()->actions(), QKeySequence(QKeyCombination(m, Qt::Key(ke->key())))))
            return false;
        // Not overridden: the box never sees the key, and the menu entry takes it.
        ke->ignore();
        return true;
    }

private:
    QList<QPointer<QMainWindow>> m_windows;
};

} // namespace

void letMenuKeysPass(QMainWindow *window)
{
    static MenuKeyFilter *filter = nullptr;
    // The first call needs a running application object, which owns the filter; later calls only
    // add their window.
    if (!filter) {
        filter = new MenuKeyFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
    filter->add(window);
}

} // namespace vantry
