// The benchmark window: the character's weighted dots against the benchmark of its age level, the
// level's name and the colour band of the score, beside the listing of all age levels. It is
// loaded at start-up, builds its controls when first shown, is shown modally from the Options menu
// and only hidden when closed.
#pragma once

#include "ui/platform/BuiltOnFirstUse.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vantry {

class Program;

class frmBench : public QDialog, public BuiltOnFirstUse
{
    Q_OBJECT
public:
    explicit frmBench(Program &program, QWidget *parent = nullptr);

    void setVisible(bool visible) override; // shown, the window has its controls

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

    // What the sheet writes into the window: the age levels' listing (Text5), the score summary
    // (Text4), the level's name (Twink) and the score's colour band (picTw). The window keeps them
    // as its state, and its controls, once built, show them.
    void setListing(const QString &text);
    void setSummary(const QString &text);
    void setLevelName(const QString &name);
    void setBandColor(qint32 color);

protected:
    // The controls, showing what the sheet wrote so far.
    void buildControls() override;
    // Escape, or a close asked by the desktop, closes the window as "Close" does.
    void reject() override;

private:
    Program &P;
    QString m_listing, m_summary;
    QString m_levelName = QStringLiteral("None");
    qint32 m_band = 0x000000; // the band starts black
};

} // namespace vantry
