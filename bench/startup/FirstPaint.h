// Quits the application once its main window (the one QMainWindow) has been painted for the first
// time. The filter sees the window's first paint event and queues the quit, so that first paint
// completes (every child painted, the backing store flushed) before the event loop ends.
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
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow *>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};
