/*
 * Builds panel rows as Qt widgets owned by their panel and runs the steps around choosing or
 * dropping a maneuver. PanelRows keeps a running top, so the order of calls is the order on
 * screen. Choosing rebuilds the pool and passes the selected name to the panel's fill function,
 * while deselecting ends with the pool box at 0.
 */
#include "ui/combat/ManeuverPanelParts.h"

#include "ui/app/frmMain.h"
#include "ui/platform/TextBoxes.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace vantry {

QLabel *captionLabel(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *l = new QLabel(text, parent);
    setTwipsGeometry(l, left, top, width, 255);
    return l;
}

PanelRows::PanelRows(QWidget *panel, int top)
    : m_panel(panel)
    , m_top(top)
{
}

QLabel *PanelRows::text(const QString &caption, QLineEdit *&box)
{
    QLabel *l = captionLabel(m_panel, caption, 60, m_top + 8, kBoxLeft - 90);
    box = new QLineEdit(m_panel);
    makeTextBox(box);
    setTwipsGeometry(box, kBoxLeft, m_top, 4340 - kBoxLeft, 270);
    m_top += kRowHeight;
    return l;
}

QLabel *PanelRows::numbers(
    const QString &caption, QLineEdit *&box, QLabel *&formula, const QString &design, const QString &toolTip)
{
    // Three columns in twips: the caption ends at 1530, the box runs from 1560 to 2100, and the
    // formula from 2160 to the same right edge, 4340, as a wide text box.
    QLabel *l = captionLabel(m_panel, caption, 60, m_top + 8, kBoxLeft - 90);
    box = new QLineEdit(m_panel);
    makeTextBox(box);
    setTwipsGeometry(box, kBoxLeft, m_top, 540, 270);
    formula = captionLabel(m_panel, design, kBoxLeft + 600, m_top + 8, 4340 - kBoxLeft - 600);
    formula->setToolTip(toolTip);
    m_top += kRowHeight;
    return l;
}

void moveDamageCaption(QLabel *caption, QWidget *panel, int left, int top, int width)
{
    caption->setParent(panel);
    setTwipsGeometry(caption, left, top, width, 255);
    caption->show();
}

SheetTraits readSheetTraits(const frmMain &w)
{
    return sheetTraits(w.sheet.values(sheetTraitsReading()));
}

void tickPoolBoxes(frmMain &w, const std::vector<int> &boxes)
{
    for (QCheckBox *box : w.sheet.Chk1)
        box->setChecked(false);
    for (int i : boxes) {
        // Indexes outside the trait boxes are skipped, since a negative one would turn into a huge
        // size_t.
        if (i >= 0 && i < kTraitBoxCount)
            w.sheet.Chk1[size_t(i)]->setChecked(true);
    }
}

QString chosenManeuver(const QListWidget *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.front()->text();
}

void chooseManeuver(frmMain &w, const QListWidget *list, void (*fillPanel)(frmMain &, const QString &))
{
    w.M.KeepFocus = 1;
    // The pool comes first because a fill function such as MeleeManeuver copies the roller's dice
    // into its panel.
    w.roller.LoadDice();
    fillPanel(w, chosenManeuver(list));
    w.M.KeepFocus = 0;
}

void deselectManeuver(frmMain &w, QListWidget *list, int poolBox)
{
    list->setCurrentRow(-1);
    list->clearSelection();
    // Written after the selection is cleared, because clearing can run the list's selection
    // handler, which fills the panel.
    w.combat.Txtt[size_t(poolBox)]->setText(QStringLiteral("0"));
    w.roller.LoadDice();
}

} // namespace vantry
