// The Monitor: one grid row per character whose roll codes it has read, with the latest roll,
// willpower and blood left, health, age level and score colour. A click on a character shows its
// latest roll, a double-click its roll log, a press on the coloured "ST" cell its ratings in the
// stats panel; the "Clear" buttons beside the rows remove a character. Roll codes reach it only
// from the Roll History window, which hands it a chosen roll (DropRolls). It is loaded hidden at
// start-up and only hidden afterwards, so its rows last for the run.
#pragma once

#include "core/monitor/MonitorRows.h"
#include "ui/platform/BuiltOnFirstUse.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantry {

class Program;
class GridView;

class frmCombat : public QDialog, public BuiltOnFirstUse
{
    Q_OBJECT
public:
    void setVisible(bool visible) override; // shown, the window has its controls
    explicit frmCombat(Program &program, QWidget *parent = nullptr);
    ~frmCombat() override;

    GridView *Grd = nullptr;
    std::array<QPushButton *, 8> cmdD {}; // "Clear": button i stands for grid row TopRow + i
    QPushButton *cmdHist = nullptr; // "View your Roll History"
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdPste = nullptr; // "Scan Clipboard for &Rolls": never shown
    // Only the caption above the text box exists.
    static constexpr int kLastRollCaption = 3;
    std::array<QLabel *, 4> lbl {};
    QPlainTextEdit *Text2 = nullptr; // a row's latest roll or its whole log

    // The stats panel: hidden until a press on a coloured "ST" cell; covers the window.
    QFrame *Frame1 = nullptr;
    QLabel *Image1 = nullptr; // the panel's stretched background picture
    QLabel *Label2 = nullptr; // title
    QLabel *Label3 = nullptr; // score line
    std::array<QLineEdit *, 45> Txt {}; // the ratings, one per trait index
    std::array<QLabel *, 43> Label1 {}; // captions and headings; 31 and 32 do not exist
    QPushButton *cmdOOK = nullptr;

    qint16 Clearing = 0; // 1 while a "Clear" button moves rows
    MonitorRows Rows; // the per-row values: RowKey, RowRollNo, RowTraits, RowScore, RowRatio

    void Cleargrd();
    // Reads every roll code in the clipboard's text into the grid.
    void DropRolls();
    void OpponentStat(int row, const QString &text);
    void ShowRollLog(int row);

    void Grd_Click();
    void Grd_EnterCell();
    void Grd_DblClick();
    void Grd_MouseDown(int button, int shift, int x, int y);
    void cmdOOK_Click();
    void Txt_GotFocus(int index);
    void cmdD_Click(int index);
    void cmdHelp_Click();
    void cmdHist_Click();

    static QString helpText();

protected:
    // The controls, with the appearance as it is now; they follow its changes from then on.
    void buildControls() override;
    void reject() override; // no control box: Escape does not hide it
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGrid();
    void buildStatsPanel();
    void placeClearButtons();

    // A stored colour on the window's controls of that colour's list: 0 the text colour (the stats
    // panel's texts, the caption, the text box and the grid's cells), 1 the highlight colour (the
    // grid's header and the text box).
    void giveColor(int index, qint32 color);
    void giveBackground(const QPixmap &picture); // the window's own: scaled to it, or black without one

    Program &P;
    // While the load lays out the grid and DropRolls fills it, the cells they pass show nothing.
    bool m_quiet = false;
};

} // namespace vantry
