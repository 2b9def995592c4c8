/*
 * Stores a grid's cells, column widths, header counts, current cell and colours, and reports
 * changes by signals. Changes of structure are bracketed by one signal before the storage changes
 * and its partner afterwards. Appending rows, or dropping them without touching the headers, has
 * its own pair; other changes of layout or order use aboutToReshape and reshaped. If such a change
 * moves the current cell, currentCellChanged and EnterCell follow the closing signal, so listeners
 * meet a finished grid. Edits of single cells go through changed(), which holds them back while
 * redrawing is off.
 */
#include "ui/platform/GridModel.h"

#include "ui/platform/Colors.h"

#include <algorithm>

namespace vantry {

namespace {
constexpr qint32 kSysAppWorkspace = qint32(0x8000000Cu);
constexpr qint32 kGridLines = 0xC0C0C0;
} // namespace

// Each row holds as many cells as there are column widths. The resizing methods keep it so, and
// the unchecked column indexing depends on it.
GridModel::GridModel(QObject *parent)
    : QObject(parent)
    , m_cells(2, GridRow(2))
    , m_colWidths(2, kDefaultColWidth)
    , m_foreColor(kSysWindowText)
    , m_backColor(kSysWindow)
    , m_foreColorFixed(kSysButtonText)
    , m_backColorFixed(kSysButtonFace)
    , m_foreColorSel(kSysHighlightText)
    , m_backColorSel(kSysHighlight)
    , m_backColorBkg(kSysAppWorkspace)
    , m_gridColor(kGridLines)
{
}

void GridModel::setRows(int rows)
{
    const int old = Rows();
    if (rows < 0 || rows == old)
        return;
    if (rows > old) {
        // The range is inclusive: growing from 2 to 5 rows announces rows 2 to 4.
        emit rowsAboutToBeAppended(old, rows - 1);
        m_cells.resize(size_t(rows), GridRow(size_t(m_cols)));
        emit rowsAppended();
        return;
    }
    // Decided before m_fixedRows is cut, because the closing signal must belong to the same pair
    // as the opening one.
    const bool fixedShrinks = rows < m_fixedRows;
    if (fixedShrinks)
        emit aboutToReshape();
    else
        emit rowsAboutToBeDropped(rows, old - 1);
    m_cells.resize(size_t(rows));
    m_fixedRows = std::min(m_fixedRows, rows);
    // Must follow the resize, since the clamp works from the new row count.
    const bool moved = clampCurrent();
    if (fixedShrinks)
        emit reshaped();
    else
        emit rowsDropped();
    if (moved) {
        emit currentCellChanged();
        emit EnterCell();
    }
}

void GridModel::setCols(int cols)
{
    if (cols < 0 || cols == m_cols)
        return;
    emit aboutToReshape();
    m_cols = cols;
    // Cells beyond the new count are lost with their text and colours; growing again brings back
    // blank ones.
    for (GridRow &r : m_cells)
        r.resize(size_t(cols));
    m_colWidths.resize(size_t(cols), kDefaultColWidth);
    m_fixedCols = std::min(m_fixedCols, cols);
    const bool moved = clampCurrent();
    emit reshaped();
    if (moved) {
        emit currentCellChanged();
        emit EnterCell();
    }
}

void GridModel::setFixedRows(int rows)
{
    // Unlike setRows, a count out of range is clamped here, not refused.
    rows = std::clamp(rows, 0, Rows());
    if (rows == m_fixedRows)
        return;
    emit aboutToReshape();
    m_fixedRows = rows;
    // A header cannot be the current cell while there is a row below it.
    const bool moved = m_row < rows && rows < Rows();
    if (moved)
        m_row = rows;
    emit reshaped();
    if (moved) {
        m_colSel = m_col;
        emit currentCellChanged();
        emit EnterCell();
    }
}

void GridModel::setFixedCols(int cols)
{
    cols = std::clamp(cols, 0, m_cols);
    if (cols == m_fixedCols)
        return;
    emit aboutToReshape();
    m_fixedCols = cols;
    // With 4 columns and the current cell in column 1, fixing 2 columns moves it to column 2. With
    // only 2 columns no free one is left, so it stays.
    const bool moved = m_col < cols && cols < m_cols;
    if (moved)
        m_col = m_colSel = cols;
    emit reshaped();
    if (moved) {
        emit currentCellChanged();
        emit EnterCell();
    }
}

int GridModel::ColWidth(int col) const
{
    // -1 marks a column that does not exist.
    if (col < 0 || col >= m_cols)
        return -1;
    return m_colWidths[size_t(col)];
}

void GridModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        return;
    // A negative width restores the default, while 0 is kept as given. The signal goes out even if
    // the width is unchanged.
    m_colWidths[size_t(col)] = twips < 0 ? kDefaultColWidth : twips;
    emit columnWidthChanged(col);
}

QString GridModel::TextMatrix(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c ? c->text : QString();
}

void GridModel::setTextMatrix(int row, int col, const QString &text)
{
    Cell *c = cell(row, col);
    if (!c || c->text == text)
        return;
    c->text = text;
    changed(row, col);
}

// Tabs separate the cells. In a grid of 3 columns "a\tb" leaves the third cell empty, and a fourth
// part would be dropped. The current cell stays where it is.
void GridModel::AddItem(const QString &item)
{
    const int row = Rows();
    emit rowsAboutToBeAppended(row, row);
    GridRow r(static_cast<size_t>(m_cols));
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size() && i < m_cols; ++i)
        r[size_t(i)].text = parts.at(i);
    m_cells.push_back(std::move(r));
    emit rowsAppended();
}

// Clears the text of header cells too, but keeps colours, sizes and the current cell.
void GridModel::Clear()
{
    for (GridRow &r : m_cells)
        for (Cell &c : r)
            c.text.clear();
    emit textsChanged();
}

// Setting the row it already has still collapses the selection and emits both signals, unlike
// moveTo.
void GridModel::setRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    m_row = row;
    m_colSel = m_col;
    emit currentCellChanged();
    emit EnterCell();
}

void GridModel::setCol(int col)
{
    if (col < 0 || col >= m_cols)
        return;
    m_col = m_colSel = col;
    emit currentCellChanged();
    emit EnterCell();
}

// Stretches the selection along the current row. The current cell stays put, so EnterCell is not
// emitted.
void GridModel::setColSel(int col)
{
    if (col < 0 || col >= m_cols || col == m_colSel)
        return;
    m_colSel = col;
    emit currentCellChanged();
}

// Changes row and column with one EnterCell, where setRow followed by setCol would emit two, the
// first for a cell in between.
void GridModel::moveTo(int row, int col)
{
    if (!inRange(row, col) || (row == m_row && col == m_col))
        return;
    m_row = row;
    m_col = m_colSel = col;
    emit currentCellChanged();
    emit EnterCell();
}

// Acts on one sort order only and needs two rows below the headers. The current cell keeps its
// position and does not follow its row's content.
void GridModel::setSort(int how)
{
    if (how != kSortTextDescending || Rows() - m_fixedRows < 2 || m_cols == 0)
        return;
    // The selected columns are the sort keys, leftmost first, whichever way the selection was
    // stretched.
    const int first = std::clamp(std::min(m_col, m_colSel), 0, m_cols - 1);
    const int last = std::clamp(std::max(m_col, m_colSel), 0, m_cols - 1);
    emit aboutToReshape();
    std::stable_sort(m_cells.begin() + m_fixedRows, m_cells.end(), [first, last](const GridRow &a, const GridRow &b) {
        for (int c = first; c <= last; ++c) {
            // Compares as text by character code, descending: "9" comes before "10", and "a"
            // before "Z".
            const int order = QString::compare(a[size_t(c)].text, b[size_t(c)].text, Qt::CaseSensitive);
            if (order != 0)
                return order > 0;
        }
        // Rows with equal keys must compare as false for the sort to be valid; being stable, it
        // then keeps their order.
        return false;
    });
    emit reshaped();
}

void GridModel::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (on && m_cellsChangedUnseen) {
        // Cleared before the signal, so a slot that switches redrawing off and edits again can set
        // it anew.
        m_cellsChangedUnseen = false;
        emit textsChanged();
    }
    emit redrawChanged(on);
}

void GridModel::setCellForeColor(qint32 color)
{
    Cell *c = cell(m_row, m_col);
    if (!c || c->foreColor == color)
        return;
    c->foreColor = color;
    changed(m_row, m_col);
}

void GridModel::setCellBackColor(qint32 color)
{
    setCellBackColorAt(m_row, m_col, color);
}

void GridModel::setCellBackColorAt(int row, int col, qint32 color)
{
    Cell *c = cell(row, col);
    if (!c || c->backColor == color)
        return;
    c->backColor = color;
    changed(row, col);
}

qint32 GridModel::cellForeColorAt(int row, int col) const
{
    const Cell *c = cell(row, col);
    // 0 is also the answer where there is no cell, so it cannot be told from a stored 0.
    return c ? c->foreColor : 0;
}

qint32 GridModel::cellBackColorAt(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c ? c->backColor : 0;
}

// With redrawing off the view is told once, when it is switched on again.
void GridModel::changed(int row, int col)
{
    if (m_redraw)
        emit cellChanged(row, col);
    else
        m_cellsChangedUnseen = true;
}

// The slot is one of the colour members, changed in place; setting the same colour again emits
// nothing.
void GridModel::setColor(qint32 &slot, qint32 color)
{
    if (slot == color)
        return;
    slot = color;
    emit colorsChanged();
}

void GridModel::setForeColor(qint32 color)
{
    setColor(m_foreColor, color);
}
void GridModel::setBackColor(qint32 color)
{
    setColor(m_backColor, color);
}
void GridModel::setForeColorFixed(qint32 color)
{
    setColor(m_foreColorFixed, color);
}
void GridModel::setBackColorFixed(qint32 color)
{
    setColor(m_backColorFixed, color);
}
void GridModel::setForeColorSel(qint32 color)
{
    setColor(m_foreColorSel, color);
}
void GridModel::setBackColorSel(qint32 color)
{
    setColor(m_backColorSel, color);
}
void GridModel::setBackColorBkg(qint32 color)
{
    setColor(m_backColorBkg, color);
}
void GridModel::setGridColor(qint32 color)
{
    setColor(m_gridColor, color);
}

bool GridModel::isSelected(int row, int col) const
{
    // The current cell itself is left out: with column 1 current and the selection reaching column
    // 3, columns 2 and 3 count as selected.
    return row == m_row && col != m_col && col >= std::min(m_col, m_colSel) && col <= std::max(m_col, m_colSel);
}

// Returns whether the current cell moved; pulling in only the selection's end does not count. The
// callers emit the signals, after their closing one.
bool GridModel::clampCurrent()
{
    // The inner max keeps the upper bound at 0 in an empty grid, as std::clamp needs bounds in
    // order. Row 4 in a grid cut to 3 rows becomes 2.
    const int row = std::clamp(m_row, 0, std::max(Rows() - 1, 0));
    const int col = std::clamp(m_col, 0, std::max(m_cols - 1, 0));
    m_colSel = std::clamp(m_colSel, 0, std::max(m_cols - 1, 0));
    if (row == m_row && col == m_col)
        return false;
    m_row = row;
    m_col = m_colSel = col;
    return true;
}

} // namespace vantry
