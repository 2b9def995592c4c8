// What the brawl and melee panels share: their rows of captions, number boxes and formula labels,
// the reading of the trait boxes for the maneuver sums, and the ticking of a maneuver's traits.
#pragma once

#include "core/combat/Maneuvers.h"

#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace vantry {

class frmMain;

QLabel *captionLabel(QWidget *parent, const QString &text, int left, int top, int width);

// The rows below a panel's list, one under the other from the given top.
class PanelRows
{
public:
    static constexpr int kRowHeight = 285;
    static constexpr int kBoxLeft = 1560; // the captions stand left of it
    PanelRows(QWidget *panel, int top);
    // A caption and one wide text box.
    QLabel *text(const QString &caption, QLineEdit *&box);
    // A caption, a short number box and its formula label with its design text and tool tip.
    QLabel *numbers(
        const QString &caption, QLineEdit *&box, QLabel *&formula, const QString &design, const QString &toolTip);
    int top() const { return m_top; }

private:
    QWidget *m_panel;
    int m_top;
};

// A panel's damage caption moved onto the panel it belongs to.
void moveDamageCaption(QLabel *caption, QWidget *panel, int left, int top, int width);

// The trait boxes 0..38: keys (their Tags) and rating texts.
SheetTraits readSheetTraits(const frmMain &w);
// Unticks every trait box, then ticks the given ones; each runs the box's own handler.
void tickPoolBoxes(frmMain &w, const std::vector<int> &boxes);

// The maneuver lists' Click and DblClick, the same for both panels. A list's choice is its selected
// entry (Qt makes an entry current without selecting it when the list takes the focus).
QString chosenManeuver(const QListWidget *list);
// The pool is built again with the focus kept, then the chosen maneuver fills its panel.
void chooseManeuver(frmMain &w, const QListWidget *list, void (*fillPanel)(frmMain &, const QString &));
// The choice is taken away, the panel's pool box reads 0 and the pool is built again.
void deselectManeuver(frmMain &w, QListWidget *list, int poolBox);

} // namespace vantry
