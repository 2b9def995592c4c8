// The help window: a read-only text that the Monitor and the Roll History window fill and show
// modally. Callers give it its caption and text (setHelp), place it and show it.
#pragma once

#include "ui/platform/BuiltOnFirstUse.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vantry {

class Program;

class frmHelp : public QDialog, public BuiltOnFirstUse
{
    Q_OBJECT
public:
    void setVisible(bool visible) override; // shown, the window has its controls
    explicit frmHelp(Program &program, QWidget *parent = nullptr);
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *cmdOK = nullptr;
    void cmdOK_Click();
    // The window built, emptied, then given its caption and a text with CR LF line breaks.
    void setHelp(const QString &title, const QString &text);

protected:
    // The controls; the window's background is the main window's picture, scaled to the window,
    // again whenever the window grows or shrinks or the picture changes.
    void buildControls() override;

private:
    void fitText();
    void giveBackground();

    Program &P;
};

} // namespace vantry
