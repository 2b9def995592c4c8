// The desktop services the program asks for, each behind one small interface so tests substitute a
// scripted one and never block on a modal window: the message box, the clipboard as text, the mouse
// pointer, yielding to the event queue, and showing a text file in the desktop's viewer.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace vantry {

// Message box answers and styles, as the design numbers them.
enum MsgButtons { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4 };
enum MsgIcon { vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };
enum MsgResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual int show(QWidget *parent, const QString &prompt, int style, const QString &title) = 0;
};

class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    virtual QString text() = 0;
    virtual void clear() = 0;
    virtual void setText(const QString &text) = 0;
};

class TextViewerService
{
public:
    virtual ~TextViewerService() = default;
    // Opens a file in the desktop's text viewer without waiting; false when nothing could be started.
    virtual bool open(const QString &path) = 0;
};

// The current services; the real ones until a test installs its own.
MessageBoxService &messageBox();
ClipboardService &clipboard();
TextViewerService &textViewer();
void setMessageBoxService(std::unique_ptr<MessageBoxService> s); // nullptr restores the real one
void setClipboardService(std::unique_ptr<ClipboardService> s);
void setTextViewerService(std::unique_ptr<TextViewerService> s);

// The design's MsgBox: the current message box service.
int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString(), QWidget *parent = nullptr);

// The screen's mouse pointer.
void setHourglassPointer();
void setNormalPointer();

// Lets queued events (paints, keys) run once.
void DoEvents();

} // namespace vantry
