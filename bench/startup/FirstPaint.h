// Quits the application once its main window (the one QMainWindow) has been painted for the first
// time. The filter sees the window's first paint event and queues the quit, so that first paint
// completes (every child painted, the backing store flushed) before the event loop ends. It watches
// the whole application only until the window's first event, then the window alone, so it does not
// sit in the path of every event of every control while start-up runs.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

class QuitAfterFirstPaint : public QObject
{
public:
    QuitAfterFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QMainWindow *>(watched);
        if (!window)
            return false;
        if (!m_window) {
            m_window = window;
            QCoreApplication::instance()->removeEventFilter(this);
            window->installEventFilter(this);
        }
        if (event->type() == QEvent::Paint && watched == m_window) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    QMainWindow *m_window = nullptr;
};
