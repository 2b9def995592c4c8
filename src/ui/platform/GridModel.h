// The state of the program's grid control, without a window: rows and columns counted from 0, the
// leading fixed header rows and columns, cell texts and colours, column widths in twips, the current
// cell with its selection, the sort and the redraw switch. GridView shows it; the windows that
// keep tables (weapons, Monitor, roll history) drive it through the view or test against it alone.
// The weapons window keeps its two grids here before it has views for them.
// Indexes out of range are ignored on setting and read as empty text or colour 0.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace vantry {

// The sort the program asks for: the non-fixed rows by the key columns, as text, descending,
// case-sensitive.
constexpr int kSortTextDescending = 8;
// The width of a column that was never given one, in twips.
constexpr int kDefaultColWidth = 960;

class GridModel : public QObject
{
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    int Rows() const { return int(m_cells.size()); }
    void setRows(int rows); // fewer rows drop the last ones; new rows are blank
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows); // at most Rows
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols); // at most Cols

    int ColWidth(int col) const; // twips; -1 for a column out of range
    void setColWidth(int col, int twips); // 0 hides the column, a negative width gives the default

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    void AddItem(const QString &item); // appends a row; TABs split the text over the columns
    void Clear(); // empties every cell's text; colours and shape stay

    // The current cell. Code may set it on any cell, fixed ones included (to colour a header);
    // setting either raises EnterCell at once, even when the cell stays, and collapses the
    // selection to the current cell. With no rows (or no columns) the index reads 0.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    // Selects the current row from Col to ColSel; the same columns are the keys of a sort.
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    // The user moved the current cell: EnterCell only when the cell changes.
    void moveTo(int row, int col);

    // kSortTextDescending sorts the non-fixed rows, stably, with their colours; other values do
    // nothing. The current cell keeps its index.
    void setSort(int how);

    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // Colours (&HBBGGRR or system colours) of the current cell; 0 is the grid's own colour.
    qint32 CellForeColor() const { return cellForeColorAt(m_row, m_col); }
    void setCellForeColor(qint32 color);
    qint32 CellBackColor() const { return cellBackColorAt(m_row, m_col); }
    void setCellBackColor(qint32 color);
    qint32 cellForeColorAt(int row, int col) const;
    qint32 cellBackColorAt(int row, int col) const;
    // The back colour of any cell, the current cell staying where it is.
    void setCellBackColorAt(int row, int col, qint32 color);

    // The grid's own colours: cells, header cells, the selection, the area beyond the cells, lines.
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 color);
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 color);
    qint32 ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(qint32 color);
    qint32 BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(qint32 color);
    qint32 ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(qint32 color);
    qint32 BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(qint32 color);
    qint32 BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(qint32 color);
    qint32 GridColor() const { return m_gridColor; }
    void setGridColor(qint32 color);

    // A cell of the current row between Col and ColSel, other than the current cell itself.
    bool isSelected(int row, int col) const;

signals:
    void EnterCell();

    // For the view: what changed.
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended();
    void rowsAboutToBeDropped(int first, int last);
    void rowsDropped();
    void aboutToReshape(); // any other change of shape or order
    void reshaped();
    void cellChanged(int row, int col); // not raised while redrawing is off
    void textsChanged(); // every text at once; also once when redrawing is switched on after changes
    void columnWidthChanged(int col);
    void currentCellChanged(); // the current cell or the selection moved
    void colorsChanged(); // one of the grid's own colours
    void redrawChanged(bool on);

private:
    struct Cell
    {
        QString text;
        qint32 foreColor = 0;
        qint32 backColor = 0;
    };
    using GridRow = std::vector<Cell>;

    bool inRange(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < m_cols; }
    Cell *cell(int row, int col) { return inRange(row, col) ? &m_cells[size_t(row)][size_t(col)] : nullptr; }
    const Cell *cell(int row, int col) const
    {
        return inRange(row, col) ? &m_cells[size_t(row)][size_t(col)] : nullptr;
    }
    void changed(int row, int col);
    // Keeps the current cell inside the grid; true when it moved.
    bool clampCurrent();
    void setColor(qint32 &slot, qint32 color);

    std::vector<GridRow> m_cells;
    std::vector<int> m_colWidths;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_colSel = 1;
    bool m_redraw = true;
    bool m_cellsChangedUnseen = false; // cells changed while redrawing was off
    qint32 m_foreColor;
    qint32 m_backColor;
    qint32 m_foreColorFixed;
    qint32 m_backColorFixed;
    qint32 m_foreColorSel;
    qint32 m_backColorSel;
    qint32 m_backColorBkg;
    qint32 m_gridColor;
};

} // namespace vantry
