// The weapons window: every weapon of the two weapon tables in two grids, firearms and melee weapons,
// grouped under the weapon files' group names. The user marks the weapons the character carries by
// clicking their rows; "OK" copies the marked rows into the main window's weapon lists cmbW and cmbM.
// It is loaded by the first fill at start-up and only hidden afterwards, so its marks last the run.
// The grids' rows, texts and colours are kept in Grids from the load on; the controls that show
// them are built when the window is first shown or used, their captions in the text colour the
// appearance holds then.
//
// A mark belongs to a row: clicking any cell of a row marks or unmarks the whole row, which then
// shows in the highlight colour. The marks are kept beside the grids, so a highlight colour that
// equals the grids' own colour never makes every row read as marked.
#pragma once

#include "ui/platform/GridModel.h"
#include "ui/platform/BuiltOnFirstUse.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace vantry {

class GridView;
class Program;

class frmWeap : public QDialog, public BuiltOnFirstUse
{
    Q_OBJECT
public:
    explicit frmWeap(Program &program, QWidget *parent = nullptr);
    ~frmWeap() override;
    void setVisible(bool visible) override; // shown, the window has its controls

    enum WeaponGrid : int {
        FirearmGrid = 0,
        MeleeGrid = 1,
    };
    std::array<GridModel, 2> Grids; // by WeaponGrid: the rows LstFire shows
    std::array<GridView *, 2> LstFire {}; // by WeaponGrid
    QLabel *Label1_22 = nullptr; // "Firearms:"
    QLabel *Label1_24 = nullptr; // "Melee Weapons:"
    QPushButton *cmdWeap = nullptr; // "OK"


    // The text colour on the grids' cells; the two captions take it from the appearance.
    void applyTextColor(qint32 color);

    // Both grids back to the header row and one empty row, nothing marked.
    void lstFireClear();
    // A click on a cell of grid index toggles the mark of that cell's row.
    void LstFire_Click(int index);
    // "OK": the marked weapon rows into cmbW and cmbM, the first of each chosen; the window hides.
    void cmdWeap_Click();
    void Form_Deactivate();
    void Form_Unload();
    // Escape (and a close from the window system) takes the "OK" step, so the marks are handed over.
    void reject() override;

    // The marks, by grid and row. Rows outside a grid and the header row are never marked.
    bool isMarked(int index, int row) const;
    void setMarked(int index, int row, bool marked);
    void unmarkAll();

protected:
    void buildControls() override; // the grids show the models start-up filled
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void paintRow(int index, int row, bool marked);

    Program &P;
    std::array<std::vector<bool>, 2> m_marks;
    std::array<bool, 2> m_pressOnCell {};
};

} // namespace vantry
