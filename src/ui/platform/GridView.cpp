/*
 * Shows a GridModel through Qt's table view and carries the user's moves back to it. The adapter
 * between them keeps no copy of the cells: it shifts indexes by the fixed row and column counts
 * and reads the grid when Qt asks. Changes in the grid arrive as signals, in pairs around a change
 * of shape, and go on to the adapter, the headers, the corner and Qt's current index. In the other
 * direction, a new current index in Qt ends in a call of moveTo on the grid. While m_syncing is
 * true, index changes come from the first path or from Qt itself and are not sent back.
 */
#include "ui/platform/GridView.h"

#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <algorithm>

namespace vantry {

// The grid's cells as a Qt table: only the scrolling cells are items; the fixed rows and columns
// are the header sections.
class GridItemModel : public QAbstractTableModel
{
public:
    GridItemModel(const GridModel &grid, QWidget *view)
        : QAbstractTableModel(view)
        , m_grid(grid)
        , m_view(view)
    {
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A valid parent is a cell, and cells in a flat table have no children.
        return parent.isValid() ? 0 : std::max(0, m_grid.Rows() - m_grid.FixedRows());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : std::max(0, m_grid.Cols() - m_grid.FixedCols());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // With 1 fixed row and 2 fixed columns, item (0, 0) is grid cell (1, 2).
        const int row = index.row() + m_grid.FixedRows();
        const int col = index.column() + m_grid.FixedCols();
        switch (role) {
        case Qt::DisplayRole:
            return m_grid.TextMatrix(row, col);
        case Qt::ForegroundRole: {
            // Qt's own selection is switched off, so the selected cells get their look here, ahead
            // of any colour of their own.
            if (m_grid.isSelected(row, col))
                return QBrush(vbColor(m_grid.ForeColorSel()));
            const qint32 own = m_grid.cellForeColorAt(row, col);
            // A stored 0 means no colour of the cell's own, so black, which is also 0, gives way
            // to the grid's colour too.
            return QBrush(vbColor(own ? own : m_grid.ForeColor()));
        }
        case Qt::BackgroundRole: {
            if (m_grid.isSelected(row, col))
                return QBrush(vbColor(m_grid.BackColorSel()));
            const qint32 own = m_grid.cellBackColorAt(row, col);
            return QBrush(vbColor(own ? own : m_grid.BackColor()));
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ToolTipRole:
            return m_view->toolTip(); // the grid's one tip, over every cell
        default:
            return QVariant();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const bool top = orientation == Qt::Horizontal;
        const int count = top ? m_grid.FixedRows() : m_grid.FixedCols();
        // Sections count the scrolling cells only: with 2 fixed columns, section 3 of the top
        // header is grid column 5.
        const int at = section + (top ? m_grid.FixedCols() : m_grid.FixedRows());
        if (count == 0)
            return QVariant();
        // The colours of a whole section come from its first fixed cell; those set on a second
        // fixed row or column do not show.
        const int firstRow = top ? 0 : at;
        const int firstCol = top ? at : 0;
        switch (role) {
        case Qt::DisplayRole: {
            QStringList texts;
            // All fixed rows share one header section, so two of them reading "Range" and "m" give
            // two lines in it; fixed columns are joined on one line.
            for (int i = 0; i < count; ++i)
                texts.append(top ? m_grid.TextMatrix(i, at) : m_grid.TextMatrix(at, i));
            return texts.join(top ? QStringLiteral("\n") : QStringLiteral(" "));
        }
        case Qt::ForegroundRole: {
            const qint32 own = m_grid.cellForeColorAt(firstRow, firstCol);
            return QBrush(vbColor(own ? own : m_grid.ForeColorFixed()));
        }
        case Qt::BackgroundRole: {
            const qint32 own = m_grid.cellBackColorAt(firstRow, firstCol);
            return QBrush(vbColor(own ? own : m_grid.BackColorFixed()));
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Enabled lets a cell become current; leaving out selectable keeps Qt from adding a
        // selection of its own.
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // Must run before the grid gains the rows, as rowCount reads the grid live and Qt expects the
    // old count until the insertion begins. With 1 fixed row, grid rows 5 to 7 are announced as 4
    // to 6; first must not lie among the fixed rows.
    void beginAppend(int first, int last)
    {
        beginInsertRows(QModelIndex(), first - m_grid.FixedRows(), last - m_grid.FixedRows());
    }
    void endAppend() { endInsertRows(); }
    void beginDrop(int first, int last)
    {
        beginRemoveRows(QModelIndex(), first - m_grid.FixedRows(), last - m_grid.FixedRows());
    }
    void endDrop() { endRemoveRows(); }
    void beginReshape() { beginResetModel(); }
    void endReshape() { endResetModel(); }

    // With one fixed row and column, (0, 3) refreshes top section 2, (4, 0) side section 3 and (2,
    // 2) item (1, 1). A cell fixed both ways matches no branch, as it belongs to the corner
    // button.
    void cellChanged(int row, int col)
    {
        const int fr = m_grid.FixedRows();
        const int fc = m_grid.FixedCols();
        if (row < fr && col >= fc)
            emit headerDataChanged(Qt::Horizontal, col - fc, col - fc);
        else if (col < fc && row >= fr)
            emit headerDataChanged(Qt::Vertical, row - fr, row - fr);
        else if (row >= fr && col >= fc)
            emit dataChanged(index(row - fr, col - fc), index(row - fr, col - fc));
    }
    void everythingChanged()
    {
        // An empty table has no valid corner indexes, and a last section of -1 would be no range,
        // hence the checks.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rowCount() > 0)
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }

private:
    const GridModel &m_grid;
    const QWidget *m_view;
};

namespace {

// Styles take the grid lines' colour from palette roles of their own choice; this one takes the
// grid's colour. One is shared by every grid and lives as long as the application.
class GridLineStyle : public QProxyStyle
{
public:
    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const override
    {
        // Only a GridView gets its own line colour; another widget, or another hint, falls through
        // to the base style.
        if (hint == SH_Table_GridLineColor)
            if (const auto *grid = qobject_cast<const GridView *>(widget))
                return int(vbColor(grid->grid().GridColor()).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *gridLineStyle()
{
    // A widget does not own the style set on it, so the application does. The pointer turns null
    // when the application deletes the style, and the next call makes a new one.
    static QPointer<GridLineStyle> style;
    if (!style) {
        style = new GridLineStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

GridView::GridView(QWidget *parent)
    : GridView(nullptr, parent)
{
}

GridView::GridView(GridModel &grid, QWidget *parent)
    : GridView(&grid, parent)
{
}

// The initialisers depend on the order of the members in the class: m_grid may refer to what m_own
// holds, and m_items is built on m_grid.
GridView::GridView(GridModel *shown, QWidget *parent)
    : QTableView(parent)
    , m_own(shown ? nullptr : std::make_unique<GridModel>())
    , m_grid(shown ? *shown : *m_own)
    , m_items(new GridItemModel(m_grid, this))
{
    setModel(m_items);
    setStyle(gridLineStyle());
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next widget instead of stepping through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    for (QHeaderView *h : { horizontalHeader(), verticalHeader() }) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        // Otherwise the style's minimum would widen columns narrower than it.
        h->setMinimumSectionSize(0);
        h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    horizontalHeader()->setDefaultSectionSize(twips(kDefaultColWidth));
    // The top-left cell of the headers is where a fixed row meets a fixed column; it shows that
    // cell's text.
    m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    // QTableView has no accessor for this button, so it is looked up among the direct children;
    // m_corner may be null and is tested before use.
    if (m_corner)
        m_corner->installEventFilter(this);

    connect(&m_grid, &GridModel::EnterCell, this, &GridView::EnterCell);
    connect(&m_grid, &GridModel::rowsAboutToBeAppended, this, [this](int first, int last) {
        // Raised before Qt hears of the change, since Qt may pick another current index while rows
        // come or go, and that must not reach the grid as a move by the user.
        beginChange();
        m_items->beginAppend(first, last);
    });
    connect(&m_grid, &GridModel::rowsAppended, this, [this] {
        m_items->endAppend();
        endChange();
    });
    connect(&m_grid, &GridModel::rowsAboutToBeDropped, this, [this](int first, int last) {
        beginChange();
        m_items->beginDrop(first, last);
    });
    connect(&m_grid, &GridModel::rowsDropped, this, [this] {
        m_items->endDrop();
        endChange();
    });
    connect(&m_grid, &GridModel::aboutToReshape, this, [this] {
        beginChange();
        m_items->beginReshape();
    });
    connect(&m_grid, &GridModel::reshaped, this, [this] {
        m_items->endReshape();
        // A reset makes the headers build their sections anew, so widths and hidden columns are
        // applied again before the current cell is restored.
        applyColumns();
        endChange();
    });
    connect(&m_grid, &GridModel::cellChanged, this, [this](int row, int col) {
        m_items->cellChanged(row, col);
        if (m_corner && row == 0 && col == 0)
            m_corner->update();
    });
    connect(&m_grid, &GridModel::textsChanged, this, [this] {
        m_items->everythingChanged();
        if (m_corner)
            m_corner->update();
    });
    connect(&m_grid, &GridModel::columnWidthChanged, this, [this] { applyColumns(); });
    connect(&m_grid, &GridModel::currentCellChanged, this, [this] {
        syncCurrent();
        // The selected cells' colours depend on the current cell, and no dataChanged is raised for
        // them, so the cells are repainted as a whole.
        viewport()->update();
    });
    connect(&m_grid, &GridModel::colorsChanged, this, [this] { applyColors(); });
    connect(&m_grid, &GridModel::redrawChanged, this, [this](bool on) { setUpdatesEnabled(on); });

    applyRowHeight();
    applyColumns();
    applyColors();
    syncCurrent();
    // A grid kept elsewhere may already have redrawing off, and redrawChanged tells only of later
    // switches.
    if (!m_grid.Redraw())
        setUpdatesEnabled(false);
}

GridView::~GridView()
{
    // The item model reads m_grid, which (when the view's own) goes before the view's children do.
    setModel(nullptr);
    // Also a child of the view; deleting it here takes it off the list of children, so it is not
    // deleted twice.
    delete m_items;
}

int GridView::TopRow() const
{
    // A layout still pending after a change would make rowAt answer for the old rows. With no row
    // at the top rowAt gives -1, and the result is FixedRows.
    const_cast<GridView *>(this)->executeDelayedItemsLayout();
    return m_grid.FixedRows() + std::max(0, rowAt(0));
}

// m_syncing is a flag and not a count, so these pairs must not be nested.
void GridView::beginChange()
{
    m_syncing = true;
}

void GridView::endChange()
{
    m_syncing = false;
    syncCurrent();
    if (m_corner)
        m_corner->update();
}

// Moves Qt's current index to the grid's current cell. A cell in a fixed row or column has no
// item, so the index stays invalid and the view shows no current cell. The guard puts back the
// earlier value of m_syncing, which keeps a call in the middle of a change from ending it.
void GridView::syncCurrent()
{
    QScopedValueRollback<bool> guard(m_syncing, true);
    const int row = m_grid.Row() - m_grid.FixedRows();
    const int col = m_grid.Col() - m_grid.FixedCols();
    QModelIndex index;
    if (row >= 0 && col >= 0)
        index = m_items->index(row, col);
    if (selectionModel() && index != currentIndex())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void GridView::applyColumns()
{
    const int fixedCols = m_grid.FixedCols();
    int fixedWidth = 0;
    // The fixed columns share one row header, as wide as all of them together: 600 and 300 twips
    // make one of 900.
    for (int c = 0; c < fixedCols; ++c)
        fixedWidth += twips(m_grid.ColWidth(c));
    verticalHeader()->setFixedWidth(fixedWidth);
    verticalHeader()->setVisible(fixedCols > 0 && fixedWidth > 0);
    horizontalHeader()->setVisible(m_grid.FixedRows() > 0);
    for (int c = fixedCols; c < m_grid.Cols(); ++c) {
        const int width = m_grid.ColWidth(c);
        setColumnHidden(c - fixedCols, width == 0);
        // A narrow column that would round to 0 pixels still gets 1, so only a width of 0 hides a
        // column.
        if (width > 0)
            setColumnWidth(c - fixedCols, std::max(1, twips(width)));
    }
    if (m_corner)
        m_corner->update();
}

void GridView::applyColors()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, vbColor(m_grid.BackColorBkg()));
    p.setColor(QPalette::Window, vbColor(m_grid.BackColorBkg()));
    p.setColor(QPalette::Text, vbColor(m_grid.ForeColor()));
    setPalette(p);
    for (QWidget *h : { static_cast<QWidget *>(horizontalHeader()), static_cast<QWidget *>(verticalHeader()) }) {
        QPalette hp = h->palette();
        hp.setColor(QPalette::Button, vbColor(m_grid.BackColorFixed()));
        hp.setColor(QPalette::ButtonText, vbColor(m_grid.ForeColorFixed()));
        hp.setColor(QPalette::Base, vbColor(m_grid.BackColorBkg()));
        hp.setColor(QPalette::Window, vbColor(m_grid.BackColorBkg()));
        h->setPalette(hp);
    }
    // The roles fall back on the grid's colours, so a new one can alter every cell and header
    // without any cell having changed.
    m_items->everythingChanged();
    if (m_corner)
        m_corner->update();
    viewport()->update();
}

void GridView::applyRowHeight()
{
    const int height = fontMetrics().height() + 4;
    verticalHeader()->setDefaultSectionSize(std::max(height, twips(240)));
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // moveTo may answer with currentCellChanged, but syncCurrent then finds the index already in
    // place, and the loop ends.
    if (!m_syncing && current.isValid())
        m_grid.moveTo(current.row() + m_grid.FixedRows(), current.column() + m_grid.FixedCols());
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    // A press of another button while the left one is held clears this, so no Click follows.
    m_leftPressed = event->button() == Qt::LeftButton;
    // Viewport positions start after the headers; mapping to the view counts the headers and the
    // frame in.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    emit MouseDown(buttonNumber(event->button()), shiftStateOf(event->modifiers()), toTwips(at.x()), toTwips(at.y()));
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const bool click = m_leftPressed && event->button() == Qt::LeftButton;
    // Cleared before Click is raised, so a handler that runs its own event loop finds no press
    // pending.
    m_leftPressed = false;
    if (click)
        emit Click();
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click raises DblClick only, as the first one already made the
    // cell current and raised MouseDown and Click.
    m_leftPressed = false;
    if (event->button() == Qt::LeftButton)
        emit DblClick();
    else
        mousePressEvent(event);
}

void GridView::focusInEvent(QFocusEvent *event)
{
    {
        // Qt makes the first cell current when the view gains the focus without one; the grid keeps
        // its own current cell instead.
        QScopedValueRollback<bool> guard(m_syncing, true);
        QTableView::focusInEvent(event);
    }
    // The grid was not told of the index Qt may have chosen, so the view goes back to the grid's
    // cell.
    syncCurrent();
}

void GridView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRowHeight();
}

bool GridView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        QStyleOptionHeader option;
        option.initFrom(m_corner);
        option.rect = m_corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = m_grid.TextMatrix(0, 0);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        const qint32 fore = m_grid.cellForeColorAt(0, 0);
        const qint32 back = m_grid.cellBackColorAt(0, 0);
        option.palette.setColor(QPalette::ButtonText, vbColor(fore ? fore : m_grid.ForeColorFixed()));
        option.palette.setColor(QPalette::Button, vbColor(back ? back : m_grid.BackColorFixed()));
        // Styles differ in which of the two roles fills a header, so both get the same colour.
        option.palette.setColor(QPalette::Window, vbColor(back ? back : m_grid.BackColorFixed()));
        style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
        // Stops the button's own painting, which would cover the text.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace vantry
