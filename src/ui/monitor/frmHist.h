// The Roll History window: every roll recorded in RollHist.txt, latest first, read afresh at each
// opening. A double-click puts the chosen roll's code on the clipboard and hands it to the
// Monitor, which updates the character's row and roll log as for a new roll. Opened modally from
// the Monitor and destroyed when closed.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantry {

class Program;
class GridView;

// The grid's columns.
enum HistColumn {
    kHistRoll = 0,
    kHistDateTime = 1,
    kHistCharacter = 2,
    kHistCode = 3, // hidden: the roll code line
    kHistSortKey = 4, // hidden: the raw date-time
    kHistResult = 5,
};

class frmHist : public QDialog
{
    Q_OBJECT
public:
    explicit frmHist(Program &program, QWidget *parent = nullptr);

    GridView *Grd = nullptr;
    QLabel *Label1 = nullptr; // the full result text of the current row
    QLabel *Label2 = nullptr; // status line, red
    QPushButton *cmdOK = nullptr; // "Close"
    QPushButton *cmdHlp = nullptr; // "Help"

    void Grd_EnterCell();
    void Grd_Click();
    void Grd_DblClick();
    void cmdOK_Click();
    void cmdHlp_Click();

    static QString helpText();

protected:
    void reject() override; // Escape closes it as "Close" does
    void showEvent(QShowEvent *event) override;

private:
    void applyColors(bool picture);
    void layOutGrid();
    void readHistory();

    Program &P;
};

} // namespace vantry
