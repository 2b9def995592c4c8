// The HTML post's settings window ("HTML Information") and the main window's two commands of the
// post: "&Save to Clipboard" puts the last result, wrapped in the character's HTML settings, on the
// clipboard; Options > "&HTML Header/Footer" edits those settings (M.HtmlPost). The window keeps
// nothing of its own: it shows the current settings when it loads and unloads itself on OK.
#pragma once

#include "ui/platform/BuiltOnFirstUse.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPixmap;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vantry {

class Program;
class frmMain;

class frmHTML : public QDialog, public BuiltOnFirstUse
{
    Q_OBJECT
public:
    void setVisible(bool visible) override; // shown, the window has its controls
    explicit frmHTML(Program &program, QWidget *parent = nullptr);

    std::array<QLabel *, 9> Label1 {}; // the HTML spelled out around the boxes
    enum Box : int { PictureBox = 0, FontNameBox = 1, ColourBox = 2, SizeBox = 3, TextBox = 4 };
    std::array<QPlainTextEdit *, 5> Text1 {}; // by Box
    std::array<QCheckBox *, 3> Check1 {}; // "Bold", "Italic", "Center"
    QPushButton *cmdOK = nullptr;

    void Form_Load();
    // Boxes 0..4 from the post settings 0..4, trimmed; each box ticked where its setting is not empty.
    void showPostSettings();
    // The window's background: the main window's picture, shown from the top-left corner.
    void setBackgroundPicture(const QPixmap &picture);
    void Check1_Click(int index);
    void Text1_KeyPress(int index, int &keyAscii);
    void cmdOK_Click();

    // A box's text with the program's CR LF line breaks, and setting it from such a text.
    QString boxText(int index) const;
    void setBoxText(int index, const QString &text);

protected:
    // The controls, filled from the post settings (Form_Load), their labels in the stored text
    // colour as it is now and as it changes.
    void buildControls() override;
    void reject() override; // no Cancel: Escape (and a close from the window system) takes the OK step

private:
    void giveTextColor(qint32 color); // on the labels Label1

    Program &P;
    unsigned m_loadedAt = 0; // the appearance's givings before the window was loaded
};

// "&Save to Clipboard": the post on the clipboard, then the result box emptied.
void cmdSend_Click(frmMain &w);
// Options > "&HTML Header/Footer": the window with the main window's background, shown modally.
void mnuHTML_Click(frmMain &w);

} // namespace vantry
