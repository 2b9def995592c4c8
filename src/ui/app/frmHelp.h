// The help window: a read-only text that the Monitor and the Roll History window fill and show
// modally. Callers empty Text1 (which loads the window), set the caption and the text, then show it.
#pragma once

#include <QDialog>
#include <QPixmap>

class QPixmap;
class QPlainTextEdit;
class QPushButton;

namespace vantry {

class Program;

class frmHelp : public QDialog
{
    Q_OBJECT
public:
    void setVisible(bool visible) override; // shown, the window has its controls
    explicit frmHelp(Program &program, QWidget *parent = nullptr);
    // Builds the window's controls, once; the program does it when the window is first used.
    void build();
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *cmdOK = nullptr;
    void cmdOK_Click();
    // The window's background: the main window's picture, scaled to the window once it is built.
    void setBackgroundPicture(const QPixmap &picture);

private:
    void fitText();
    void giveBackground();

    Program &P;
    QPixmap m_background; // as given, scaled again whenever the window grows or shrinks
};

} // namespace vantry
