#include "ui/platform/ScreenFit.h"

#include "core/app/ScreenPlace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <QWidget>

namespace vantry {

namespace {

QMargins &knownFrame()
{
    static QMargins frame;
    return frame;
}

bool frameless(const QWidget &w)
{
    return w.windowFlags().testFlag(Qt::FramelessWindowHint) || w.windowType() == Qt::SplashScreen;
}

// The frame the window manager has given a shown window; empty while it has given none. It is
// asked for only once the window is exposed: asked earlier, the platform may keep the empty
// frame of a window not yet framed.
QMargins ownFrame(const QWidget &w)
{
    if (!w.isVisible() || !w.windowHandle() || !w.windowHandle()->isExposed())
        return {};
    const QRect inner = w.geometry(), outer = w.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

bool placedWindow(const QWidget &w)
{
    if (!w.isWindow())
        return false;
    switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

class Fitter : public QObject
{
public:
    QHash<const QWidget *, std::function<void(const QMargins &)>> framed;
    QSet<const QWidget *> waiting; // shown, its own frame not known yet
    QSet<const QWidget *> watched;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if (type == QEvent::Expose) {
            if (o->isWindowType())
                exposed(static_cast<QWindow *>(o));
            return false;
        }
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide) || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!placedWindow(*w) || m_busy)
            return false;
        if (type == QEvent::Hide) {
            waiting.remove(w);
            return false;
        }
        if (type == QEvent::Show) {
            if (!watched.contains(w)) {
                watched.insert(w);
                QObject::connect(w, &QObject::destroyed, this, [this, w] {
                    watched.remove(w);
                    waiting.remove(w);
                    framed.remove(w);
                });
            }
            waiting.insert(w);
        } else if (!waiting.contains(w)) {
            return false;
        }
        settle(*w);
        return false;
    }

    // A window that waits for its frame has it once it is exposed.
    void exposed(QWindow *window)
    {
        if (m_busy || !window->isExposed())
            return;
        for (const QWidget *w : std::as_const(waiting))
            if (w->windowHandle() == window) {
                settle(*const_cast<QWidget *>(w));
                return;
            }
    }

    // Before the window maps, it is fitted with the frame its kind of window had so far; once its
    // own frame is known, the hook runs and it is fitted again.
    void settle(QWidget &w)
    {
        const QMargins frame = frameless(w) ? QMargins() : ownFrame(w);
        if (frame.isNull() && !frameless(w)) {
            fit(w);
            return;
        }
        waiting.remove(&w);
        if (!frame.isNull())
            knownFrame() = frame;
        m_busy = true;
        if (auto hook = framed.take(&w))
            hook(frame);
        fitOnScreen(w);
        m_busy = false;
    }

    void fit(QWidget &w)
    {
        m_busy = true;
        fitOnScreen(w);
        m_busy = false;
    }

private:
    bool m_busy = false;
};

Fitter &fitter()
{
    static Fitter *f = [] {
        auto *made = new Fitter;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *f;
}

} // namespace

QMargins frameOf(const QWidget &window)
{
    if (frameless(window))
        return {};
    const QMargins own = ownFrame(window);
    return own.isNull() ? knownFrame() : own;
}

QRect roomFor(const QRect &outer)
{
    const QScreen *screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = QGuiApplication::screenAt(outer.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitOnScreen(QWidget &window)
{
    const QMargins frame = frameOf(window);
    // pos() is the frame's corner once the frame is known; before, the window's own.
    const QRect outer(window.pos(), window.size().grownBy(frame));
    const QRect room = roomFor(outer);
    if (room.isEmpty())
        return;
    const QPoint corner = placeOnScreen(outer, room);
    if (corner != window.pos())
        window.move(corner);
}

void keepWindowsOnScreen()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        static bool installed = false;
        if (!installed) {
            app->installEventFilter(&fitter());
            installed = true;
        }
    }
}

void whenFramed(QWidget &window, std::function<void(const QMargins &)> framed)
{
    fitter().framed.insert(&window, std::move(framed));
}

} // namespace vantry
