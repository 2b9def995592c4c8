// The roller on the main window: the action list, the pool and difficulty boxes, the formula, the
// health levels, the result box and the controls around a roll, with the handlers that choose an
// action and build its dice pool from the picks on the sheet. A trait, custom ability or discipline
// is picked into the pool by its tick, double-click or click; the picks show in white and their terms
// in the formula `Text2`, which only this part writes.
#pragma once

#include "core/roller/GeneralRoll.h"
#include "core/roller/PathRoll.h"
#include "core/roller/PoolBuild.h"
#include "core/roller/PoolFormula.h"
#include "core/roller/SortedLists.h"
#include "ui/platform/OptionGroup.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vantry {

class frmMain;

// Indexes of the roller's Check1.
enum SpecialtyBox : int {
    SpecializedBox = 0, // "Specialized", beside the roller
    SpecializationBox = 1, // "Specialization", shown on the brawl panel
};

class RollerPart
{
public:
    explicit RollerPart(frmMain &w);
    // Builds the roller's controls and connects them and the sheet's pick controls (trait boxes,
    // custom ability names, discipline names) to their handlers; the sheet must be built first.
    void build(QWidget *client);

    // The action list: sorted; each entry's item data (Qt::UserRole) is its row, in the action list
    // for a built-in action and in the discipline table for a Thaumaturgy or Necromancy power.
    QComboBox *cmbAct = nullptr;
    QComboBox *Dice = nullptr; // pool, as text
    QComboBox *Diff = nullptr; // difficulty, as text
    QLabel *Text2 = nullptr; // the pool formula; written through the formula methods below
    QPlainTextEdit *Results = nullptr;
    QPlainTextEdit *Text1 = nullptr; // hidden staging box of the general roll
    QCheckBox *Record = nullptr; // hidden "Monitor" box: rolls are recorded while ticked
    QCheckBox *chkShow = nullptr; // "Show Rolls"
    QCheckBox *chkWP = nullptr; // "WP": spend a willpower point on the next roll
    QPushButton *ChkRoll = nullptr; // "Roll": a check box drawn as a button
    QPushButton *Command1 = nullptr; // hidden "Roll it!": the general roll
    QPushButton *Command2 = nullptr; // "&Clear Results"
    QPushButton *Command4 = nullptr; // "&Reset"
    QComboBox *cmbBP = nullptr;
    QComboBox *cmbBP1 = nullptr;
    // 0 "Specialized" beside the roller; 1 "Specialization", shown on the brawl panel.
    std::array<QCheckBox *, 2> Check1 {};
    // "Charmed Existence": hidden and never ticked by the program; the attack roll consults it.
    QCheckBox *Check2 = nullptr;
    QLineEdit *TxtD = nullptr; // "Add'l Dice": hidden, never filled, counts 0
    std::array<QRadioButton *, kHealthLevelCount> optHealth {}; // Tag: the level's penalty
    OptionGroup optHealthGroup;

    // Fills the action list without running its handler; nothing is chosen afterwards.
    void setActionEntries(const std::vector<ListEntry> &entries);

    // Choosing an action and the keys of the action list and of the pool and difficulty boxes.
    void cmbAct_Click();
    void cmbAct_KeyPress(int &keyAscii);
    void cmbAct_KeyUp(int &keyCode);
    void Dice_KeyPress(int &keyAscii);
    void Diff_KeyPress(int &keyAscii);

    // The pool builders: the whole build for the chosen action, a path power's traits given as keys
    // joined by "+" (the formula is left as its last piece), and the recount of the picks.
    void LoadDice();
    void LoadThaum(QString &formula);
    void GetDice();

    // Pick handlers, each given the index in its array.
    void Chk1_Click(int index);
    void Check1_Click(int index);
    void TxtA_DblClick(int index);
    void TxtS_Click(int index);
    void optHealth_Click(int index);
    void optHealth_DblClick(int index);
    void TxtD_KeyPress(int &keyAscii);

    // Reset: clears the picks, the health level, the blood and willpower choices and the formula, and
    // deselects the action unless HoldEvents is 1.
    void Command4_Click();

    // The general roll: every roll but a combat attack. It spends the chosen willpower and blood and
    // a power's costs, rolls, writes the result into Results, records it and chooses the action
    // again. Run by Enter in the action list, the Roll box and the quick-roll labels.
    void Command1_Click();
    // The step both rolls end with: when recording is on and the result has more than two
    // characters, the roll code goes to the clipboard and into RollCode, and the record is appended
    // to RollHist.txt in the program folder. A history file that cannot be written costs only its
    // record; the roll stands.
    void RecordRoll(const QString &result);

    // The Roll box: a blood spend resets the roller first; then the attack roll or the general roll.
    void ChkRoll_Click();
    // The sheet's quick-roll labels (13, 14, 15 virtues, 17 willpower, 18 humanity).
    void Label1_Click(int index);
    void Label1_MouseDown(int index, int button);
    void Label1_MouseUp(int index, int button);
    // The blood choice.
    void cmbBP_Click();
    void cmbBP1_Click();
    void cmbBP1_KeyPress(int &keyAscii);
    void Command2_Click(); // "&Clear Results"
    void chkShow_Click(); // "Show Rolls"
    void chkWP_Click(); // "WP"

    // The specialty boxes as the maneuver panels use them: ticks or unticks "Specialized" (its
    // handler runs), and moves "Specialization" onto a panel, at a place in twips, and shows it.
    void setSpecialized(bool ticked);
    void placeSpecializationBox(QWidget *panel, int left, int top, int width, int height);

    // The notes the last general roll printed: the spending note and "(Specialized) " or empty.
    QString RollNote;
    QString SpecTag;

    // The formula label.
    const PoolFormula &formula() const { return m_formula; }
    void setFormulaText(const QString &text);
    void appendFormulaText(const QString &text);
    void clearFormula();

    bool customPicked(int k) const { return k >= 0 && k < kCustomAbilityCount && m_customPicked[size_t(k)]; }
    bool disciplinePicked(int k) const { return k >= 0 && k < kDisciplineCount && m_disciplinePicked[size_t(k)]; }

    // The roller's handlers on the sheet's controls of `page` (-1: those made with the window), as
    // that page is made.
    void connectSheet(int page);

private:
    void layOut(QWidget *client);
    void connectHandlers();
    void connectRollControls();
    GeneralRollInput readRollInput() const;
    void showPointsLeft();
    void markSpentBoxes();
    void RollAttack();
    void showFormula();
    void readHealthLevel();
    // The start of both builders: the sum at 0, the health level read, "Specialized" unticked.
    void startBuild();
    // Ticks the trait boxes and picks the disciplines of a words' pool, in its order.
    void takePicks(const WordsPool &pool);
    void setDice(const QString &text);
    void placePanel(QFrame *panel);
    void hidePanels();
    void pathRoll(const PathTableRow *rows, int rowCount);
    void showPick(QLineEdit *name, bool picked);

    frmMain &w;
    PoolFormula m_formula;
    std::array<bool, kCustomAbilityCount> m_customPicked {};
    std::array<bool, kDisciplineCount> m_disciplinePicked {};
    std::array<bool, kHealthLevelCount> m_healthDblClicked {};
};

} // namespace vantry
