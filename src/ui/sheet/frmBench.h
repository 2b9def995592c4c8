// The benchmark window: the character's weighted dots against the benchmark of its age level, the
// level's name and the colour band of the score, beside the listing of all age levels. It is
// loaded at start-up, shown modally from the Options menu and only hidden when closed.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vantry {

class Program;

class frmBench : public QDialog
{
    Q_OBJECT
public:
    explicit frmBench(Program &program, QWidget *parent = nullptr);

    QPlainTextEdit *Text5 = nullptr; // the age levels
    QPlainTextEdit *Text4 = nullptr; // the score summary
    QFrame *picTw = nullptr; // the colour band of the score; black at start
    QLabel *Twink = nullptr; // the name of the age level
    QPushButton *cmdClose = nullptr;

    void cmdClose_Click();
    void picTw_GotFocus();
    void Text4_GotFocus();
    void Text5_GotFocus();

    // The window's text boxes hold the program's texts with their CR LF line ends; the box itself
    // shows one line per CR LF.
    static void setBoxText(QPlainTextEdit *box, const QString &text);
    static QString boxText(const QPlainTextEdit *box);

protected:
    // Escape, or a close asked by the desktop, closes the window as "Close" does.
    void reject() override;

private:
    Program &P;
};

} // namespace vantry
