// The part the Thaumaturgy and Necromancy windows share: a level box per path, five power labels per
// path that show the powers known at the entered level, the ritual list of the primary path's level
// and the info label of a held power or chosen ritual. Every level change rebuilds the main window's
// action list, so the shown powers and listed rituals can be rolled. The level boxes are part of the
// character: the sheet file fills them and the blank sheet empties them through the functions here.
#pragma once

#include "core/combat/PathEntries.h"
#include "ui/platform/KeptColors.h"

#include <QDialog>
#include <QPixmap>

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

class DisciplineWindow : public QDialog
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

    // Builds the window's controls, once; the program does it when the window is first shown or
    // used. The levels, colours and picture given before are given to them then.
    void build();
    bool built() const { return m_built; }
    void setVisible(bool visible) override; // shown, the window has its controls

    // The sheet's side: a path's level text (what the sheet file stores), set from code as a sheet
    // open does (its change handler runs), and the blank sheet's step for this window: every level
    // box emptied (each running its change handler), then the power labels, the info text and the
    // ritual list. Out-of-range paths are ignored. Before the controls are built the window keeps
    // the texts and what they show itself.
    QString levelText(int path) const;
    void setLevelText(int path, const QString &text);
    void blankLevels();

    // The shown powers' and listed rituals' rows, for the action list, built or not.
    ShownPowers shownPowers() const;

    // The appearance's side (the stored colours and the background picture).
    void applyHighlightColor(qint32 color); // the info text, the ritual list's text, the power labels
    void applyInputBackground(qint32 color); // the ritual list's background
    void setBackgroundPicture(const QPixmap &picture);

protected:
    // A stored colour given to the window's controls: 0 the text colour, 1 the highlight colour,
    // 2 the input background. Kept, in the order last given, until the controls are built.
    void applyColor(int index, qint32 color);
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
    void buildControls();
    void levelChanged(int path); // the change handler's work on the kept values
    void blankPowers(int path);
    void fillPowers(int path, int level);
    void refillRituals();
    qint32 highlightColor() const;

    PathDiscipline m_discipline;
    int m_widthTwips;
    QStringList m_headings;
    std::vector<qint16> m_levels; // the entered levels, kept by the level handlers
    // Until the controls are built: the level boxes' texts and the rows the ritual list holds.
    std::vector<QString> m_levelTexts;
    std::vector<int> m_ritualRows;
    KeptColors m_colors;
    QPixmap m_background;
    bool m_built = false;
};

} // namespace vantry
