/*
 * Message box, clipboard and text viewer each sit in a slot that builds the Qt version when it is
 * asked for while empty, and otherwise hands out what was installed. MsgBox goes through the same
 * slot, so a replacement receives its calls too. The pointer functions and DoEvents act on the
 * application directly.
 */
#include "ui/platform/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpacerItem>
#include <QUrl>

namespace vantry {

namespace {

// A message box is at least as wide as its title needs on a window manager's title bar: the
// title in a bold face, with room for the bar's icon and buttons beside it.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    // A font sized in pixels reports a point size of -1, so the floor of 9 also covers that case.
    font.setPointSizeF(std::max(font.pointSizeF(), 9.0));
    const QFontMetrics fm(font);
    // With a title 200 pixels wide and a line height of 16, the width is 200 + 8 * 16 = 328.
    const int width = fm.horizontalAdvance(box.windowTitle()) + 8 * fm.height();
    // A spacer of no height in a new last row, across all columns, widens the box without moving
    // its contents; the layout owns it.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class RealMessageBox : public MessageBoxService
{
public:
    int show(QWidget *parent, const QString &prompt, int style, const QString &title) override
    {
        QMessageBox box(parent);
        box.setText(prompt);
        box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
        // The style is a sum of icon and buttons: 52 gives 52 & 0x70 = 48, the warning icon, and
        // 52 & 0x7 = 4, Yes and No.
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        switch (style & 0x7) {
        case vbOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case vbYesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        // Comes after setWindowTitle, because the width is measured from the title the box has
        // now.
        makeRoomForTitle(box);
        // Closing the box without a button counts as its escape button: Cancel if it has one, No
        // for Yes/No, OK when alone.
        switch (box.exec()) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbOK;
        }
    }
};

class RealClipboard : public ClipboardService
{
public:
    QString text() override { return QGuiApplication::clipboard()->text(); }
    void clear() override { QGuiApplication::clipboard()->clear(); }
    void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
};

class RealTextViewer : public TextViewerService
{
public:
    bool open(const QString &path) override
    {
        // The file's path goes to the desktop as a URL: no shell and no command line are built from it.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
};

// Holds one service and owns it. Because get() fills an empty slot, storing nullptr is enough to
// bring the real service back on the next use.
template <typename T, typename Real> struct Slot
{
    std::unique_ptr<T> current;
    T &get()
    {
        if (!current)
            current = std::make_unique<Real>();
        return *current;
    }
};

Slot<MessageBoxService, RealMessageBox> &boxSlot()
{
    static Slot<MessageBoxService, RealMessageBox> s;
    return s;
}
Slot<ClipboardService, RealClipboard> &clipSlot()
{
    static Slot<ClipboardService, RealClipboard> s;
    return s;
}
Slot<TextViewerService, RealTextViewer> &viewerSlot()
{
    static Slot<TextViewerService, RealTextViewer> s;
    return s;
}

} // namespace

MessageBoxService &messageBox() { return boxSlot().get(); }
ClipboardService &clipboard() { return clipSlot().get(); }
TextViewerService &textViewer() { return viewerSlot().get(); }
// Installing a service destroys the one before it, so a reference from messageBox() must not be
// kept across this call; the two setters below behave alike.
void setMessageBoxService(std::unique_ptr<MessageBoxService> s) { boxSlot().current = std::move(s); }
void setClipboardService(std::unique_ptr<ClipboardService> s) { clipSlot().current = std::move(s); }
void setTextViewerService(std::unique_ptr<TextViewerService> s) { viewerSlot().current = std::move(s); }

int MsgBox(const QString &prompt, int style, const QString &title, QWidget *parent)
{
    return messageBox().show(parent, prompt, style, title);
}

void setHourglassPointer()
{
    // Changing an existing override instead of pushing another keeps repeated calls from stacking
    // cursors.
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
}

void setNormalPointer()
{
    // Override cursors form a stack, so all of them are popped, including any set elsewhere.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Handlers for input and timers may run inside this call, so the caller's state can have changed
// when it returns.
void DoEvents() { QCoreApplication::processEvents(); }

} // namespace vantry
