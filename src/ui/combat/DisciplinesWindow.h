// The part the Thaumaturgy and Necromancy windows share: a level box per path, five power labels per
// path that show the powers known at the entered level, the ritual list of the primary path's level
// and the info label of a held power or chosen ritual. Every level change rebuilds the main window's
// action list, so the shown powers and listed rituals can be rolled. The level boxes are part of the
// character: the sheet file fills them and the blank sheet empties them through the functions here.
#pragma once

#include "core/combat/PathEntries.h"
#include "ui/platform/BuiltOnFirstUse.h"

#include <QDialog>

#include <array>
#include <span>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantry {

class Program;

class DisciplineWindow : public QDialog, public BuiltOnFirstUse
{
    Q_OBJECT
public:
    PathDiscipline discipline() const { return m_discipline; }
    const PathLayout &layout() const { return pathLayout(m_discipline); }

    std::vector<QLineEdit *> Text1; // level box of each path: "1".."5" or empty
    static constexpr int kPrimaryPath = 0; // its level lists the rituals
    std::vector<QLabel *> Label2; // power labels: label p * 5 + k - 1 shows path p's level-k power
    // 0..paths-1 the path headings, then the slots below; the others do not exist (nullptr).
    enum LabelSlot : int {
        RitualsCaption = 5, // "Rituals"
        InfoLabel = 6, // the info text of the held power or the chosen ritual
    };
    std::array<QLabel *, 7> Label1 {};
    QListWidget *List1 = nullptr; // the rituals listed at the primary level; item data: the table row
    QPushButton *cmdTOK = nullptr;

    // Handlers.
    void cmdTOK_Click();
    void Text1_KeyPress(int index, int &keyAscii);
    void Text1_Change(int index);
    void Label2_MouseDown(int index);
    void Label2_MouseUp(int index);
    void List1_Click();

    void setVisible(bool visible) override; // shown, the window has its controls

    // The sheet's side: a path's level text (what the sheet file stores), set from code as a sheet
    // open does (as the box takes a text: cut to its longest, a change only when it differs, and a
    // change rebuilds the action list), and the blank sheet's step for this window: every level
    // emptied (each a change), then the power labels, the info text and the ritual list.
    // Out-of-range paths are ignored. The level texts and the listed rituals are the window's
    // state: its controls, once built, show them.
    QString levelText(int path) const;
    void setLevelText(int path, const QString &text);
    void blankLevels();

    // The shown powers' and listed rituals' rows, for the action list.
    ShownPowers shownPowers() const;

protected:
    // The controls, showing the levels and rituals and taking the appearance as it is now; they
    // follow the appearance's changes from then on.
    void buildControls() override;
    // A stored colour given to the window's controls: 0 the text colour, 1 the highlight colour
    // (the info text, the ritual list's text, the power labels), 2 the input background (the
    // ritual list's background).
    virtual void giveColor(int index, qint32 color);

    DisciplineWindow(
        Program &program, PathDiscipline d, const QString &title, const QStringList &headings, int widthTwips);
    // The window's data file from the program folder into its table.
    void readTable(const QString &fileName);
    std::span<PathTableRow> table() const;
    void reject() override; // Escape and closing act as OK: hidden, the focus on the action list
    void paintEvent(QPaintEvent *e) override;

    Program &P;

private:
    void makeControls();
    void levelChanged(int path); // a level text changed: its level, the rituals, the action list
    void drawPowers(int path); // the power labels of a path from its level
    void blankPowers(int path);
    void fillPowers(int path, int level);
    void listRituals(); // the rituals listed at the primary level's text
    void drawRituals(); // the ritual list from the listed rows
    qint32 highlightColor() const;

    PathDiscipline m_discipline;
    int m_widthTwips;
    QStringList m_headings;
    std::vector<QString> m_levelTexts; // each path's level text, as its box holds it
    std::vector<qint16> m_levels; // the levels they give
    std::vector<int> m_ritualRows; // the rituals listed at the primary level, as the list holds them
};

} // namespace vantry
