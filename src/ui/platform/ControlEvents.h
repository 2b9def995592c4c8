// The user-only events of the program's controls (KeyDown, KeyPress, KeyUp, GotFocus, LostFocus,
// Click on controls without a click signal, DblClick, MouseDown, MouseUp), delivered to the named
// handlers from one event filter. Key handlers receive the key by reference; setting it to 0
// swallows the key so the control never sees it. Focus changes caused by a popup of the same
// window (a list's drop-down, a menu) or by the window losing activation are not reported.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace vantry {

// The key code of a key event, one of ui/platform/KeyCodes.h; 0 for a key without one.
int keyCodeOf(const QKeyEvent *e);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateOf(Qt::KeyboardModifiers m);

class ControlEvents : public QObject
{
    Q_OBJECT
public:
    struct Handlers
    {
        std::function<void(int &keyCode, int shift)> keyDown;
        std::function<void(int &keyAscii)> keyPress;
        std::function<void(int &keyCode, int shift)> keyUp;
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<void()> click;
        std::function<void()> dblClick;
        std::function<void(int button, int shift, int x, int y)> mouseDown; // x, y in twips
        std::function<void(int button, int shift, int x, int y)> mouseUp;
    };

    // The handlers of a widget; the filter is installed on first use and removed with the widget.
    static Handlers &on(QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static ControlEvents &instance();
    QHash<QObject *, Handlers> m_handlers;
};

} // namespace vantry
