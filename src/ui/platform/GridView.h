// The program's grid control on screen: a table over a GridModel. Fixed rows show as the column
// header and fixed columns as the row header, so they stay put while the cells scroll and never
// become current. The grid's operations are the model's, offered here as well; the events are
// Qt signals: Click, DblClick, EnterCell (the current cell changed, by the user or by code) and
// MouseDown (button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; position in twips).
// A press makes the pressed cell current before MouseDown is raised. Focus and the tool tip are
// the widget's own (setFocus, setToolTip). A view keeps a grid of its own, or shows one that a
// window keeps while it has no view yet; such a grid must outlive the view.
#pragma once

#include "ui/platform/GridModel.h"

#include <QTableView>
#include <memory>

namespace vantry {

class GridItemModel;

class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    explicit GridView(GridModel &grid, QWidget *parent = nullptr);
    ~GridView() override;

    GridModel &grid() { return m_grid; }
    const GridModel &grid() const { return m_grid; }

    int Rows() const { return m_grid.Rows(); }
    void setRows(int rows) { m_grid.setRows(rows); }
    int Cols() const { return m_grid.Cols(); }
    void setCols(int cols) { m_grid.setCols(cols); }
    int FixedRows() const { return m_grid.FixedRows(); }
    void setFixedRows(int rows) { m_grid.setFixedRows(rows); }
    int FixedCols() const { return m_grid.FixedCols(); }
    void setFixedCols(int cols) { m_grid.setFixedCols(cols); }
    int ColWidth(int col) const { return m_grid.ColWidth(col); }
    void setColWidth(int col, int twips) { m_grid.setColWidth(col, twips); }
    QString TextMatrix(int row, int col) const { return m_grid.TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString &text) { m_grid.setTextMatrix(row, col, text); }
    void AddItem(const QString &item) { m_grid.AddItem(item); }
    void Clear() { m_grid.Clear(); }
    int Row() const { return m_grid.Row(); }
    void setRow(int row) { m_grid.setRow(row); }
    int Col() const { return m_grid.Col(); }
    void setCol(int col) { m_grid.setCol(col); }
    int ColSel() const { return m_grid.ColSel(); }
    void setColSel(int col) { m_grid.setColSel(col); }
    void setSort(int how) { m_grid.setSort(how); }
    bool Redraw() const { return m_grid.Redraw(); }
    void setRedraw(bool on) { m_grid.setRedraw(on); }
    qint32 CellForeColor() const { return m_grid.CellForeColor(); }
    void setCellForeColor(qint32 color) { m_grid.setCellForeColor(color); }
    qint32 CellBackColor() const { return m_grid.CellBackColor(); }
    void setCellBackColor(qint32 color) { m_grid.setCellBackColor(color); }
    void setForeColor(qint32 color) { m_grid.setForeColor(color); }
    void setBackColor(qint32 color) { m_grid.setBackColor(color); }
    void setForeColorFixed(qint32 color) { m_grid.setForeColorFixed(color); }
    void setBackColorFixed(qint32 color) { m_grid.setBackColorFixed(color); }
    void setForeColorSel(qint32 color) { m_grid.setForeColorSel(color); }
    void setBackColorSel(qint32 color) { m_grid.setBackColorSel(color); }
    void setBackColorBkg(qint32 color) { m_grid.setBackColorBkg(color); }
    void setGridColor(qint32 color) { m_grid.setGridColor(color); }

    // The first non-fixed row in view.
    int TopRow() const;

    void keyboardSearch(const QString &) override { } // typing does not move the current cell

signals:
    void Click();
    void DblClick();
    void EnterCell();
    void MouseDown(int button, int shift, int x, int y);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridView(GridModel *shown, QWidget *parent);

    void beginChange();
    void endChange();
    void syncCurrent();
    void applyColumns();
    void applyColors();
    void applyRowHeight();

    std::unique_ptr<GridModel> m_own; // empty when the grid is kept elsewhere
    GridModel &m_grid;
    GridItemModel *m_items;
    QWidget *m_corner = nullptr;
    bool m_syncing = false;
    bool m_leftPressed = false;
};

} // namespace vantry
