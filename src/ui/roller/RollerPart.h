// The roller on the main window: the action list, the pool and difficulty boxes, the formula, the
// result box and the controls around a roll.
#pragma once

#include "ui/platform/OptionGroup.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vantry {

class frmMain;

class RollerPart
{
public:
    explicit RollerPart(frmMain &w);
    void build(QWidget *client);

    QComboBox *cmbAct = nullptr; // the action list (sorted; each entry's data is its ActionList row)
    QComboBox *Dice = nullptr;   // pool
    QComboBox *Diff = nullptr;   // difficulty
    QLabel *Text2 = nullptr;     // the pool formula
    QPlainTextEdit *Results = nullptr;
    QPlainTextEdit *Text1 = nullptr; // hidden staging box of the general roll
    QCheckBox *Record = nullptr;     // hidden "Monitor" box: rolls are recorded while ticked
    QCheckBox *chkShow = nullptr;    // "Show Rolls"
    QComboBox *cmbBP = nullptr;
    QComboBox *cmbBP1 = nullptr;
    std::array<QRadioButton *, 6> optHealth{};
    OptionGroup optHealthGroup;

    // Enter in the action list starts the general roll.
    void cmbAct_KeyPress(int &keyAscii);
    void cmbAct_Click();
    void Command1_Click();

private:
    frmMain &w;
};

} // namespace vantry
