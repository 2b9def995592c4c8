/*
 * Turns Qt events into per-widget callbacks that use the program's own key, shift and button
 * numbers and positions in twips. One shared event filter serves all registered widgets: on()
 * installs it and returns the widget's set of handlers for the caller to fill, and eventFilter
 * finds the set again when an event arrives. Events go on to the widget afterwards, unless a key
 * handler sets its code to 0, which swallows the key.
 */
#include "ui/platform/ControlEvents.h"

#include "ui/platform/KeyCodes.h"
#include "ui/platform/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <type_traits>

namespace vantry {

// Returns 0 for a key without a code, and the key-down and key-up handlers are then not called.
// Digits, letters and function keys are counted from the first of their range: F3 gives kKeyF1 +
// 2, and 5 on the keypad gives kKeyNumpad0 + 5.
int keyCodeOf(const QKeyEvent *e)
{
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (keypad ? kKeyNumpad0 : kKey0) + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return kKeyA + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return kKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyAlt;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    // Away from the keypad the asterisk has no code here, but keyPress still receives its
    // character.
    case Qt::Key_Asterisk: return keypad ? kKeyMultiply : 0;
    case Qt::Key_Plus: return keypad ? kKeyAdd : kKeyPlus;
    case Qt::Key_Minus: return keypad ? kKeySubtract : kKeyMinus;
    case Qt::Key_Period: return keypad ? kKeyDecimal : kKeyPeriod;
    case Qt::Key_Slash: return keypad ? kKeyDivide : kKeySlash;
    case Qt::Key_Comma: return kKeyComma;
    default: return 0;
    }
}

// The values are bits that add up: Shift 1, Control 2, Alt 4, so Control with Alt gives 6.
int shiftStateOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

namespace {

// The middle button is 4, not 3. Other buttons give 0, and the mouse-down and mouse-up handlers
// are still called for them.
int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Opening a popup, such as a context menu, or switching between windows moves Qt's focus without
// the user leaving the control, so those changes are not reported.
bool reportedFocusChange(const QFocusEvent *e)
{
    return e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

ControlEvents &ControlEvents::instance()
{
    static ControlEvents filter;
    return filter;
}

// Returns the same set for each call with the same widget; the filter is installed only the first
// time. Fill the returned reference at once and do not keep it, as adding another widget may move
// the table.
ControlEvents::Handlers &ControlEvents::on(QWidget *w)
{
    ControlEvents &self = instance();
    auto it = self.m_handlers.find(w);
    if (it == self.m_handlers.end()) {
        w->installEventFilter(&self);
        // The entry goes away with its widget. Otherwise a new widget at the same address would
        // find the old handlers and never get the filter installed.
        QObject::connect(w, &QObject::destroyed, &self, [&self](QObject *o) { self.m_handlers.remove(o); });
        it = self.m_handlers.insert(w, Handlers{});
    }
    return it.value();
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    auto it = m_handlers.find(watched);
    if (it == m_handlers.end())
        return false;
    // A handler may add handlers for other widgets (which moves the table) or destroy its widget, so
    // each handler is copied out before it is called and the table is looked up again afterwards.
    auto handler = [this, watched](auto member) {
        auto found = m_handlers.find(watched);
        using Fn = std::remove_cvref_t<decltype(found.value().*member)>;
        // An empty function comes back when the widget's entry is gone, so the callers' test
        // covers both a handler never set and a widget destroyed by an earlier handler.
        return found == m_handlers.end() ? Fn{} : Fn(found.value().*member);
    };
    switch (event->type()) {
    // keyDown runs first with the key's code, then keyPress with the character.
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (auto keyDown = handler(&Handlers::keyDown)) {
            int code = keyCodeOf(ke);
            if (code != 0) {
                keyDown(code, shiftStateOf(ke->modifiers()));
                // Returning true keeps the key from the widget and also skips keyPress.
                if (code == 0)
                    return true;
            }
        }
        auto keyPress = handler(&Handlers::keyPress);
        // Keys that produce no text, such as the arrows, reach only keyDown. Tab and Backtab are
        // left out as well, though Tab still reaches keyDown.
        if (keyPress && !ke->text().isEmpty() && ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab) {
            int ascii = ke->text().at(0).unicode();
            // Return and the keypad's Enter are reported alike, whatever text the event carries.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
                ascii = kKeyEnter;
            keyPress(ascii);
            // Only 0 has an effect; for any other value the event goes on with its original text.
            if (ascii == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto *ke = static_cast<QKeyEvent *>(event);
        auto keyUp = handler(&Handlers::keyUp);
        // A held key sends a release for each repeat. These are skipped, so keyUp comes once,
        // while keyDown is called for each repeated press.
        if (keyUp && !ke->isAutoRepeat()) {
            int code = keyCodeOf(ke);
            if (code != 0) {
                keyUp(code, shiftStateOf(ke->modifiers()));
                if (code == 0)
                    return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
        if (reportedFocusChange(static_cast<QFocusEvent *>(event)))
            if (auto gotFocus = handler(&Handlers::gotFocus))
                gotFocus();
        return false;
    case QEvent::FocusOut:
        if (reportedFocusChange(static_cast<QFocusEvent *>(event)))
            if (auto lostFocus = handler(&Handlers::lostFocus))
                lostFocus();
        return false;
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (auto mouseDown = handler(&Handlers::mouseDown))
            mouseDown(buttonOf(me->button()), shiftStateOf(me->modifiers()), toTwips(int(me->position().x())),
                        toTwips(int(me->position().y())));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (auto mouseUp = handler(&Handlers::mouseUp))
            mouseUp(buttonOf(me->button()), shiftStateOf(me->modifiers()), toTwips(int(me->position().x())),
                      toTwips(int(me->position().y())));
        // A click follows mouseUp and needs the left button released inside the widget; pressing
        // and dragging out before letting go gives none.
        if (me->button() == Qt::LeftButton) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->rect().contains(me->position().toPoint()))
                if (auto click = handler(&Handlers::click))
                    click();
        }
        return false;
    }
    // Qt sends the second press of a double-click as this event instead of a press, so mouseDown
    // is not called for it. With the left button the order is mouseDown, mouseUp, click, dblClick,
    // mouseUp, click.
    case QEvent::MouseButtonDblClick:
        if (auto dblClick = handler(&Handlers::dblClick))
            dblClick();
        return false;
    default:
        return false;
    }
}

} // namespace vantry
