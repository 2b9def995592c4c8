/*
 * Tests the grid first as a bare GridModel and then through GridView. The model holds the texts,
 * colours, widths, current cell and selected columns, and raises EnterCell for the current cell;
 * the view shows the fixed cells as headers and feeds mouse, keyboard and scrolling back into the
 * grid. Tests lay a grid out with run(), make a change, and compare its cells or the events it
 * raised. Grid coordinates count the fixed rows and columns while the view's item indexes do not:
 * with one of each, grid cell 3,3 is item 2,2.
 */
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "ui/platform/GridModel.h"
#include "ui/platform/GridView.h"
#include "ui/platform/Twips.h"

using namespace vantry;

namespace {

// Drives a grid by a short script, "op args; op args": rows N, cols N, fixedrows N, fixedcols N,
// add TEXT, text R C TEXT, width C TWIPS, clear, row N, col N, colsel N, move R C, sort N,
// fore COLOR, back COLOR (colours as hex).
void run(GridModel &g, const QString &script)
{
    // Steps are split at every semicolon, so a text in a script cannot contain one. An unknown
    // step fails the test, but QFAIL leaves only this function and the caller runs on.
    for (QString cmd : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only blanks in front of the step are removed. Those at its end may belong to a text, so
        // trimming both sides would change cells such as "12   ".
        while (cmd.startsWith(QLatin1Char(' ')))
            cmd.remove(0, 1);
        const QString op = cmd.section(QLatin1Char(' '), 0, 0);
        // Everything after the first blank, unchanged: "add  Pistol:  Colt" gives " Pistol:  Colt"
        // with its leading and double blanks. A step "add " gives an empty text and so appends a
        // blank row.
        const QString rest = cmd.section(QLatin1Char(' '), 1);
        const QStringList a = rest.split(QLatin1Char(' '));
        // A missing number reads as 0, because value() gives an empty string beyond the list.
        auto n = [&](int i) { return a.value(i).toInt(); };
        if (op == "rows")
            g.setRows(n(0));
        else if (op == "cols")
            g.setCols(n(0));
        else if (op == "fixedrows")
            g.setFixedRows(n(0));
        else if (op == "fixedcols")
            g.setFixedCols(n(0));
        else if (op == "add")
            g.AddItem(rest);
        else if (op == "text")
            g.setTextMatrix(n(0), n(1), a.mid(2).join(QLatin1Char(' ')));
        else if (op == "width")
            g.setColWidth(n(0), n(1));
        else if (op == "clear")
            g.Clear();
        else if (op == "row")
            g.setRow(n(0));
        else if (op == "col")
            g.setCol(n(0));
        else if (op == "colsel")
            g.setColSel(n(0));
        else if (op == "move")
            g.moveTo(n(0), n(1));
        else if (op == "sort")
            g.setSort(n(0));
        else if (op == "fore")
            g.setCellForeColor(qint32(a.value(0).toUInt(nullptr, 16)));
        else if (op == "back")
            g.setCellBackColor(qint32(a.value(0).toUInt(nullptr, 16)));
        else
            QFAIL(qPrintable("unknown step " + cmd));
    }
}

// Every row's cells joined by "|", rows joined by "/".
QString dump(const GridModel &g)
{
    // Header rows are included. An empty result can therefore mean no rows at all, as in the "zero
    // rows" case.
    QStringList rows;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('/'));
}

// One column of every row, joined by ",".
QString column(const GridModel &g, int col)
{
    // Takes in the header as well, so a blank header shows up as a leading comma.
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out.join(QLatin1Char(','));
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void startsAsTwoByTwoWithHeaders();
    void shape_data();
    void shape();
    void sort_data();
    void sort();
    void sortKeepsCurrentIndexAndMovesColours();
    void enterCell_data();
    void enterCell();
    void settingRowOrColCollapsesSelection();
    void columnWidths_data();
    void columnWidths();
    void cellColours_data();
    void cellColours();
    void outOfRangeNeverCrashes();

    void viewShowsFixedCellsAsHeaders();
    void viewColoursCells();
    void viewHidesColumns();
    void viewOfAGridKeptElsewhere();
    void pressMakesCellCurrentBeforeMouseDown();
    void doubleClickRaisesDblClickOnce();
    void keyboardMovesCurrentCell();
    void codeMovesViewCurrentCell();
    void topRowFollowsScrolling();
    void redrawSwitchesPainting();
    void appendingKeepsCurrentCell();
};

void TestGrid::startsAsTwoByTwoWithHeaders()
{
    GridModel g;
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(g.FixedRows(), 1);
    QCOMPARE(g.FixedCols(), 1);
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 1);
}

void TestGrid::shape_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("fixedRows");

    // Scripts start from the new grid of two rows and two columns. "rows 0" throws those rows away
    // and takes the fixed row count down to 0 with them, which is why these cases expect 0 fixed
    // rows.
    QTest::newRow("AddItem splits at TABs") << "cols 3; rows 0; add a\tb\tc"
                                            << "a|b|c" << 0;
    QTest::newRow("cells beyond the columns are dropped") << "cols 2; rows 0; add a\tb\tc"
                                                          << "a|b" << 0;
    QTest::newRow("missing cells stay blank") << "cols 3; rows 0; add a"
                                              << "a||" << 0;
    QTest::newRow("empty cells between TABs") << "cols 3; rows 0; add \t\tc"
                                              << "||c" << 0;
    // Here the two starting rows are kept, so the new one comes third.
    QTest::newRow("AddItem appends after the rows") << "add x\ty"
                                                    << "|/|/x|y" << 1;
    QTest::newRow("fewer rows drop the last ones") << "rows 0; add a; add b; add c; rows 2"
                                                   << "a|/b|" << 0;
    // Row "b" was dropped by "rows 1"; growing again must not bring its texts back.
    QTest::newRow("rows grown again are blank") << "rows 0; add a\t1; add b\t2; rows 1; rows 3"
                                                << "a|1/|/|" << 0;
    QTest::newRow("zero rows") << "rows 0"
                               << "" << 0;
    QTest::newRow("a negative row count is ignored") << "rows -1"
                                                     << "|/|" << 1;
    QTest::newRow("fewer columns drop the last cells") << "cols 3; rows 0; add a\tb\tc; cols 2"
                                                       << "a|b" << 0;
    QTest::newRow("more columns are blank") << "rows 0; add a\tb; cols 3"
                                            << "a|b|" << 0;
    QTest::newRow("Clear empties every text, rows stay") << "rows 0; add a\tb; add c\td; clear"
                                                         << "|/|" << 0;
    // The count of fixed rows falls with the rows but does not rise again when one is added, so a
    // layout that starts from "rows 0" has to set it anew.
    QTest::newRow("fixed rows follow the rows down") << "rows 0; add x"
                                                     << "x|" << 0;
    QTest::newRow("a header row alone, then a row") << "rows 1; add x"
                                                    << "|/x|" << 1;
    // 5 is cut to the 2 rows that exist instead of being refused.
    QTest::newRow("fixed rows cannot pass the rows") << "fixedrows 5"
                                                     << "|/|" << 2;
    // The header texts are written while no row is fixed, and the fixed row is set again only once
    // a second row has been added below. The empty "add " supplies that row, seen as "||".
    QTest::newRow("lay out like the Monitor")
        << "clear; cols 3; rows 1; fixedrows 0; fixedcols 1; text 0 0 Roll#; text 0 1 Character; add ; fixedrows 1"
        << "Roll#|Character|/||" << 1;
    // "rows 0" has also removed the fixed row, so "fixedrows 1" comes after the two adds. The
    // blanks in the last row must come through unchanged.
    QTest::newRow("lay out like the weapons window")
        << "clear; rows 0; cols 2; add Weapon\tDiff; add ; fixedrows 1; fixedcols 0; add  Pistol:  Colt\t 4"
        << "Weapon|Diff/|/ Pistol:  Colt| 4" << 1;
}

void TestGrid::shape()
{
    QFETCH(QString, script);
    GridModel g;
    run(g, script);
    QTEST(dump(g), "cells");
    QTEST(g.FixedRows(), "fixedRows");
}

void TestGrid::sort_data()
{
    QTest::addColumn<QString>("rows"); // data rows under one header row, cells split by TAB
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("order"); // column 0 after the sort, header first

    // The keys are b, a and c, so descending gives rows 3, 1, 2 below the header.
    QTest::newRow("descending by the key column") << "1\tb;2\ta;3\tc" << 1 << 1 << 8 << "h,3,1,2";
    // The code of "a" is 97, of "B" 66 and of "A" 65, so descending puts "a" first. A comparison
    // that ignored case would put "B" first.
    QTest::newRow("by character codes: lower case after upper") << "1\tB;2\ta;3\tA" << 1 << 1 << 8 << "h,2,1,3";
    // Row 3 has the highest key; 1, 2 and 4 are equal and stay in that order. Sorting upwards and
    // then reversing would give 4, 2, 1 instead.
    QTest::newRow("equal keys keep their order") << "1\tx;2\tx;3\ty;4\tx" << 1 << 1 << 8 << "h,3,1,2,4";
    // As text "9" is above "100", and "100" is above "10" because it is longer with the same
    // start. As numbers the order would be 3, 2, 1.
    QTest::newRow("text, not numbers") << "1\t9;2\t10;3\t100" << 1 << 1 << 8 << "h,1,3,2";
    // Row 3 wins on column 1. Rows 1 and 2 tie there, and column 2 then puts "2" above "1".
    QTest::newRow("later key columns break ties") << "1\ta\t1;2\ta\t2;3\tb\t0" << 1 << 2 << 8 << "h,3,2,1";
    // The keys are still read from the left column to the right one; taking column 2 first would
    // give 2, 1, 3.
    QTest::newRow("ColSel left of Col still gives the range") << "1\ta\t1;2\ta\t2;3\tb\t0" << 2 << 1 << 8 << "h,3,2,1";
    QTest::newRow("the year sorts first")
        << "1\t20231231 23:59:59;2\t20240101 00:00:01;3\t20231130 12:00:00" << 1 << 1 << 8 << "h,2,1,3";
    QTest::newRow("one data row") << "1\tz" << 1 << 1 << 8 << "h,1";
    // A kind of sort other than 8 is ignored, without an error and without moving a row.
    QTest::newRow("another sort leaves the rows") << "1\ta;2\tb" << 1 << 1 << 1 << "h,1,2";
}

void TestGrid::sort()
{
    QFETCH(QString, rows);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, how);
    GridModel g;
    g.setCols(3);
    g.setFixedCols(0);
    // Leaves the header alone, so that the items added below become rows 1 and up.
    g.setRows(1);
    g.setTextMatrix(0, 0, "h");
    g.setTextMatrix(0, 1, "zzz"); // the header would sort first if it were sorted
    for (const QString &r : rows.split(';'))
        g.AddItem(r);
    // The key columns run from Col to ColSel, so both must be set before the sort. Col has to come
    // first, because setting it puts ColSel back to the same column.
    g.setCol(from);
    g.setColSel(to);
    g.setSort(how);
    QTEST(column(g, 0), "order");
}

void TestGrid::sortKeepsCurrentIndexAndMovesColours()
{
    GridModel g;
    // The colours go to row "1", then the current cell moves to row 2 so that it is not on the
    // coloured row when the sort runs.
    run(g, "cols 2; fixedcols 0; rows 1; add 1\ta; add 2\tc; add 3\tb; row 1; col 1; fore FF; back FF00; row 2; col 1");
    QSignalSpy enter(&g, &GridModel::EnterCell);
    g.setSort(kSortTextDescending);
    QCOMPARE(column(g, 0), QString(",2,3,1"));
    // The current cell stays at its place and does not follow its contents: row 2 held "2" before
    // the sort and holds "3" now. No event tells of this, so whoever shows the current row's data
    // has to refresh it after a sort.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 1);
    QCOMPARE(enter.count(), 0);
    // Row "1" carried its colours to the end.
    QCOMPARE(g.cellForeColorAt(3, 1), qint32(0xFF));
    QCOMPARE(g.cellBackColorAt(3, 1), qint32(0xFF00));
    // Row "2" now stands where the coloured row was and must not inherit its colour.
    QCOMPARE(g.cellForeColorAt(1, 1), qint32(0));
}

void TestGrid::enterCell_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    const QString grid = "cols 4; rows 1; add a; add b; add c; row 2; col 2"; // rows 0..3, one fixed row and col
    // Code that sets Row or Col raises the event even when nothing changes, while a user's move
    // raises it only for a different cell, as the "move 2 2" case shows. Handlers can count on
    // this to refresh the current cell by setting it again.
    QTest::newRow("Row set to the same row") << grid << "row 2" << 1 << 2 << 2;
    QTest::newRow("Row set to another row") << grid << "row 3" << 1 << 3 << 2;
    QTest::newRow("Col set to the same column") << grid << "col 2" << 1 << 2 << 2;
    QTest::newRow("Col set to another column") << grid << "col 3" << 1 << 2 << 3;
    // Two assignments give two events, and the first one comes while only the row has changed.
    QTest::newRow("Row and Col each raise it") << grid << "row 1; col 1" << 2 << 1 << 1;
    QTest::newRow("code may choose a header cell") << grid << "row 0; col 0" << 2 << 0 << 0;
    // A value out of range is ignored whole: the cell stays and nothing is raised.
    QTest::newRow("Row beyond the last row") << grid << "row 4" << 0 << 2 << 2;
    QTest::newRow("negative Row") << grid << "row -1" << 0 << 2 << 2;
    QTest::newRow("Col beyond the last column") << grid << "col 4" << 0 << 2 << 2;
    QTest::newRow("ColSel") << grid << "colsel 3" << 0 << 2 << 2;
    QTest::newRow("user moves to another cell") << grid << "move 1 3" << 1 << 1 << 3;
    QTest::newRow("user stays on the cell") << grid << "move 2 2" << 0 << 2 << 2;
    QTest::newRow("user moves outside") << grid << "move 9 9" << 0 << 2 << 2;
    // Rows 0 and 1 remain, so the current row is pulled back from 2 to the last one left. That is
    // a change of cell and raises the event once.
    QTest::newRow("the current row is dropped") << grid << "rows 2" << 1 << 1 << 2;
    QTest::newRow("another row is dropped") << grid << "rows 3" << 0 << 2 << 2;
    // Row reads 0 even though no row exists, so a Row value alone does not prove that there is a
    // cell.
    QTest::newRow("all rows dropped") << grid << "rows 0" << 1 << 0 << 2;
    QTest::newRow("the current column is dropped") << grid << "cols 2" << 1 << 2 << 1;
    // Rows 0 to 2 become headers, and the current cell is pushed down to row 3, the first row
    // below them.
    QTest::newRow("headers grow over the current cell") << grid << "fixedrows 3" << 1 << 3 << 2;
    QTest::newRow("header columns grow over it") << grid << "fixedcols 3" << 1 << 2 << 3;
    QTest::newRow("rows appended") << grid << "add d; rows 9" << 0 << 2 << 2;
    QTest::newRow("texts and colours") << grid << "text 2 2 x; fore FF; clear" << 0 << 2 << 2;
    // The cell starts at 0,0. "fixedcols 1" pushes the column from 0 to 1, which is the first
    // event; the last "fixedrows 1" pushes the row from 0 to 1, which is the second. The steps
    // between them raise none.
    QTest::newRow("the Monitor's layout moves off the header")
        << "rows 2; fixedcols 0; row 0; col 0"
        << "cols 15; rows 1; fixedrows 0; fixedcols 1; add ; fixedrows 1" << 2 << 1 << 1;
}

void TestGrid::enterCell()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    GridModel g;
    // The setup moves the cell too, so the spy and the handler are attached only after it has run.
    run(g, setup);
    QSignalSpy spy(&g, &GridModel::EnterCell);
    // The handler sees the new cell when the event comes.
    QList<QPair<int, int>> seen;
    connect(&g, &GridModel::EnterCell, this, [&] { seen << qMakePair(g.Row(), g.Col()); });
    run(g, action);
    QTEST(int(spy.count()), "raised");
    QTEST(g.Row(), "row");
    QTEST(g.Col(), "col");
    // What the last event saw must equal the final state, so the grid has to update its current
    // cell before it signals. Cases without an event have nothing to compare.
    if (!seen.isEmpty())
        QCOMPARE(seen.last(), qMakePair(g.Row(), g.Col()));
}

void TestGrid::settingRowOrColCollapsesSelection()
{
    GridModel g;
    run(g, "cols 6; rows 3; row 1; col 0; colsel 5");
    QCOMPARE(g.ColSel(), 5);
    QVERIFY(g.isSelected(1, 3));
    // The selection spans columns 0 to 5 of row 1, with the current cell at column 0.
    QVERIFY(!g.isSelected(1, 0)); // the current cell itself is not drawn as selected
    QVERIFY(!g.isSelected(2, 3));
    g.setRow(2);
    // A new row puts ColSel back to Col, here 0. To select a range, set Row and Col first and
    // ColSel last.
    QCOMPARE(g.ColSel(), 0);
    g.setColSel(4);
    g.setCol(2);
    QCOMPARE(g.ColSel(), 2);
    QVERIFY(!g.isSelected(2, 3));
}

void TestGrid::columnWidths_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("reads");

    QTest::newRow("a width in twips") << 1 << 3000 << 3000;
    QTest::newRow("zero hides") << 2 << 0 << 0;
    // A negative width is not stored; the column goes back to the default and reads as that.
    QTest::newRow("negative gives the default") << 1 << -1 << kDefaultColWidth;
    // Setting a width beyond the columns does nothing, and reading one gives -1, which no real
    // column returns.
    QTest::newRow("column out of range") << 7 << 500 << -1;
    QTest::newRow("negative column") << -1 << 500 << -1;
}

void TestGrid::columnWidths()
{
    QFETCH(int, col);
    QFETCH(int, set);
    GridModel g;
    g.setCols(4);
    QCOMPARE(g.ColWidth(3), kDefaultColWidth);
    g.setColWidth(col, set);
    QTEST(g.ColWidth(col), "reads");
    // Columns added later start at the default; removed ones forget their width.
    g.setCols(2);
    g.setCols(4);
    QCOMPARE(g.ColWidth(2), kDefaultColWidth);
}

void TestGrid::cellColours_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("fore"); // hex, as the current cell reads it after moving there
    QTest::addColumn<QString>("back");

    const QString grid = "cols 3; rows 1; add a\tb\tc; add d\te\tf";
    // 0 stands for "no colour of its own", so it is also what an untouched cell reads.
    QTest::newRow("a cell without a colour reads 0") << grid << 1 << 1 << "0"
                                                     << "0";
    QTest::newRow("the current cell takes it") << grid + "; row 2; col 1; fore FF; back C0C0C0" << 2 << 1 << "ff"
                                               << "c0c0c0";
    QTest::newRow("another cell keeps 0") << grid + "; row 2; col 1; fore FF" << 2 << 2 << "0"
                                          << "0";
    QTest::newRow("0 resets to the grid's own")
        << grid + "; row 2; col 1; fore FF; back FF; fore 0; back 0" << 2 << 1 << "0"
        << "0";
    QTest::newRow("a header cell, chosen by code") << grid + "; row 0; col 1; fore 80CEF0" << 0 << 1 << "80cef0"
                                                   << "0";
    // 80000008 has the top bit set and is negative as a signed number. The script reads it as
    // unsigned and cellColours() converts it back, so the same digits come out.
    QTest::newRow("system colours stay numbers") << grid + "; row 1; col 1; fore 80000008" << 1 << 1 << "80000008"
                                                 << "0";
    // Clear removes texts only; colours have to be reset cell by cell or by dropping the rows.
    QTest::newRow("Clear keeps the colours") << grid + "; row 1; col 2; back FF00; clear" << 1 << 2 << "0"
                                             << "ff00";
    // "rows 2" removes row 2 with its colour, and the row that "rows 3" adds in its place starts
    // plain.
    QTest::newRow("dropped rows lose them") << grid + "; row 2; col 1; back FF00; rows 2; rows 3" << 2 << 1 << "0"
                                            << "0";
}

void TestGrid::cellColours()
{
    QFETCH(QString, script);
    QFETCH(int, row);
    QFETCH(int, col);
    GridModel g;
    run(g, script);
    // CellForeColor() and CellBackColor() read the current cell, so the cell under test has to be
    // made current first.
    g.setRow(row);
    g.setCol(col);
    QTEST(QString::number(quint32(g.CellForeColor()), 16), "fore");
    QTEST(QString::number(quint32(g.CellBackColor()), 16), "back");
}

void TestGrid::outOfRangeNeverCrashes()
{
    GridModel g;
    g.setRows(0);
    g.setCols(0);
    // With no columns both texts are dropped, yet the row itself is added.
    g.AddItem("a\tb");
    QCOMPARE(g.Rows(), 1);
    QCOMPARE(g.TextMatrix(0, 0), QString());
    g.setCols(2);
    // Two columns but no rows: even 0,0 is no cell now, so all sixteen pairs below lie outside the
    // grid. Writing is ignored, and reading gives an empty text or the colour 0.
    g.setRows(0);
    for (int r : { -1, 0, 1, 99 }) {
        for (int c : { -1, 0, 1, 99 }) {
            g.setTextMatrix(r, c, "x");
            QCOMPARE(g.TextMatrix(r, c), QString());
            QCOMPARE(g.cellForeColorAt(r, c), qint32(0));
            g.moveTo(r, c);
        }
    }
    g.setRow(0);
    g.setCol(5);
    // There is no current cell to colour, so the value must be dropped and read back as 0.
    g.setCellForeColor(0xFF);
    g.setCellBackColor(0xFF);
    QCOMPARE(g.CellForeColor(), qint32(0));
    QCOMPARE(g.CellBackColor(), qint32(0));
    g.setSort(kSortTextDescending);
    g.Clear();
    g.setColWidth(99, 10);
    // Sort with the key columns left beyond the columns after they shrank.
    run(g, "cols 5; rows 3; text 1 4 a; text 2 4 b; col 4; colsel 4; cols 2; sort 8");
    // Cutting the columns from 5 to 2 pulls the current column from 4 back to 1, the last one
    // left.
    QCOMPARE(g.Col(), 1);
    QCOMPARE(g.Rows(), 3);
}

void TestGrid::viewShowsFixedCellsAsHeaders()
{
    GridView v;
    // Three columns and three rows with one of each fixed leave two by two items for the view.
    // Column 0 supplies the row headers, and their trailing blanks are kept.
    run(v.grid(), "cols 3; rows 1; text 0 0 Roll#; text 0 1 Character; text 0 2 Age; add 12   \tAnna\t 30; add 7\tBen");
    QAbstractItemModel *m = v.model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->columnCount(), 2);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("Character"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString("Age"));
    QCOMPARE(m->headerData(0, Qt::Vertical).toString(), QString("12   "));
    QCOMPARE(m->data(m->index(1, 0)).toString(), QString("Ben"));
    v.setToolTip("Double-Click to copy a Roll to the Clipboard");
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    const QPoint over = v.visualRect(m->index(1, 1)).center();
    // The event is sent by hand to the viewport, over a cell, because waiting for the mouse to
    // rest would make the test slow and uncertain. The view's own tip has to show there.
    QHelpEvent help(QEvent::ToolTip, over, v.viewport()->mapToGlobal(over));
    QApplication::sendEvent(v.viewport(), &help);
    QCOMPARE(QToolTip::text(), v.toolTip());
    QVERIFY(!v.horizontalHeader()->isHidden());
    QVERIFY(!v.verticalHeader()->isHidden());

    // Without fixed cells the header row becomes ordinary data: the items grow from 2 to 3 rows,
    // item 0,0 is the old corner, and both headers must vanish or they would show nothing useful.
    v.setFixedRows(0);
    v.setFixedCols(0);
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->data(m->index(0, 0)).toString(), QString("Roll#"));
    QVERIFY(v.horizontalHeader()->isHidden());
    QVERIFY(v.verticalHeader()->isHidden());
}

void TestGrid::viewColoursCells()
{
    GridView v;
    run(v.grid(), "cols 4; fixedcols 0; rows 1; add a\tb\tc\td");
    // Colours are numbers with blue highest and red lowest, the reverse of QColor's order:
    // 0x62B8D9 is QColor(0xD9, 0xB8, 0x62), and 0x0000FF is pure red.
    v.setForeColor(0x62B8D9);
    v.setBackColor(0x404040);
    v.setForeColorSel(0x00FFFF);
    v.setBackColorSel(0x9D2D26);
    v.setForeColorFixed(0x80CEF0);
    v.setRow(1);
    v.setCol(0);
    v.setCellForeColor(0x0000FF);
    // Comes after setRow() and setCol(), which would otherwise collapse the selection. Columns 1
    // and 2 are now selected, and column 0 is the current cell.
    v.setColSel(2);
    QAbstractItemModel *m = v.model();
    // Item row 0 is grid row 1, below the header; the columns agree because none is fixed.
    auto fore = [&](int col) { return m->data(m->index(0, col), Qt::ForegroundRole).value<QBrush>().color(); };
    auto back = [&](int col) { return m->data(m->index(0, col), Qt::BackgroundRole).value<QBrush>().color(); };
    QCOMPARE(fore(0), QColor(0xFF, 0, 0)); // its own colour; the current cell is not drawn as selected
    QCOMPARE(back(0), QColor(0x40, 0x40, 0x40));
    QCOMPARE(fore(1), QColor(0xFF, 0xFF, 0)); // selected
    QCOMPARE(back(2), QColor(0x26, 0x2D, 0x9D));
    QCOMPARE(fore(3), QColor(0xD9, 0xB8, 0x62)); // the grid's own
    QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(0xF0, 0xCE, 0x80));
    v.setGridColor(0x9D2D26);
    // The line colour reaches the table through a style hint, so it has to be asked of the view's
    // style and not of its palette.
    QCOMPARE(QColor::fromRgba(QRgb(v.style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, &v))),
        QColor(0x26, 0x2D, 0x9D));
    v.setBackColorBkg(0x112233);
    QCOMPARE(v.palette().color(QPalette::Base), QColor(0x33, 0x22, 0x11));
}

void TestGrid::viewOfAGridKeptElsewhere()
{
    // What the grid was given before it had a view shows when the view comes.
    GridModel kept;
    // With one fixed row and no fixed column, the current cell 2,2 is item 1,2, and width 0 hides
    // column 1.
    run(kept, "cols 3; fixedcols 0; rows 1; width 1 0; add a\tb\tc; add d\te\tf; row 2; col 2");
    kept.setForeColor(0x0000FF);
    kept.setRedraw(false);
    int entered = 0;
    {
        // The view is built on a grid that it does not own. It has to take over everything set so
        // far, including the switched-off redraw, as no signal will repeat those changes.
        GridView v(kept);
        QCOMPARE(&v.grid(), &kept);
        QAbstractItemModel *m = v.model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->data(m->index(1, 0)).toString(), QString("d"));
        QCOMPARE(m->data(m->index(0, 2), Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF, 0, 0));
        QVERIFY(v.isColumnHidden(1));
        QCOMPARE(v.currentIndex(), m->index(1, 2));
        QVERIFY(!v.updatesEnabled());
        connect(&v, &GridView::EnterCell, [&entered] { ++entered; });
        v.setRow(1);
        QCOMPARE(entered, 1);
        QCOMPARE(v.currentIndex(), m->index(0, 2));
    }
    // The view went; the grid is the caller's and keeps working.
    run(kept, "add g\th\ti; row 3");
    QCOMPARE(kept.TextMatrix(3, 1), QString("h"));
    QCOMPARE(kept.Row(), 3);
    // Setting row 3 raised EnterCell on the grid again, but the view that passed it on is gone, so
    // the count stays at 1.
    QCOMPARE(entered, 1);
}

void TestGrid::viewHidesColumns()
{
    GridView v;
    // Column 0 is fixed, so its 550 twips set the width of the row header, and item column 0 is
    // grid column 1. Widths are given in twips and compared in pixels through twips().
    run(v.grid(), "cols 4; rows 3; width 0 550; width 1 3000; width 2 0; width 3 300");
    QVERIFY(!v.isColumnHidden(0)); // grid column 1
    QCOMPARE(v.columnWidth(0), twips(3000));
    QVERIFY(v.isColumnHidden(1));
    QCOMPARE(v.columnWidth(2), twips(300));
    QCOMPARE(v.verticalHeader()->width(), twips(550));
    // Widths survive a change of shape, and a hidden fixed column hides the row header.
    v.AddItem("x");
    v.setCols(5);
    QVERIFY(v.isColumnHidden(1));
    QCOMPARE(v.columnWidth(0), twips(3000));
    v.setColWidth(0, 0);
    QVERIFY(v.verticalHeader()->isHidden());
    // Any width above 0 brings a hidden column back.
    v.setColWidth(2, 400);
    QVERIFY(!v.isColumnHidden(1));
}

void TestGrid::pressMakesCellCurrentBeforeMouseDown()
{
    GridView v;
    run(v.grid(), "cols 4; rows 1; add 1\ta\tb\tc; add 2\td\te\tf; add 3\tg\th\ti");
    v.resize(400, 200);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));

    QStringList events;
    // Each entry notes the current cell at the moment of its event, so the list proves the order
    // and also that MouseDown handlers already find the pressed cell in Row and Col.
    connect(&v, &GridView::EnterCell, this, [&] { events << QString("EnterCell %1,%2").arg(v.Row()).arg(v.Col()); });
    connect(&v, &GridView::MouseDown, this, [&](int button, int, int x, int y) {
        // Only the sign of the position is recorded, since exact values depend on the font and the
        // screen.
        events << QString("MouseDown %1,%2 (%3) at %4").arg(v.Row()).arg(v.Col()).arg(button).arg(int(x > 0 && y > 0));
    });
    connect(&v, &GridView::Click, this, [&] { events << "Click"; });

    const QRect cell = v.visualRect(v.model()->index(2, 2)); // grid row 3, column 3
    QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(events, QStringList({ "EnterCell 3,3", "MouseDown 3,3 (1) at 1", "Click" }));

    // A press on the current cell does not enter it again.
    events.clear();
    QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(events, QStringList({ "MouseDown 3,3 (1) at 1", "Click" }));

    events.clear();
    // The right button moves the current cell and raises MouseDown with button 2, but no Click.
    QTest::mouseClick(v.viewport(), Qt::RightButton, Qt::NoModifier, v.visualRect(v.model()->index(0, 0)).center());
    QCOMPARE(events, QStringList({ "EnterCell 1,1", "MouseDown 1,1 (2) at 1" }));
}

void TestGrid::doubleClickRaisesDblClickOnce()
{
    GridView v;
    run(v.grid(), "cols 3; rows 1; add 1\ta\tb; add 2\tc\td");
    v.resize(300, 200);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QSignalSpy clicks(&v, &GridView::Click);
    QSignalSpy dbl(&v, &GridView::DblClick);
    QSignalSpy down(&v, &GridView::MouseDown);
    QSignalSpy enter(&v, &GridView::EnterCell);
    // The point is in viewport coordinates and is mapped to the view when sent, because the
    // window's origin also takes in the headers.
    const QPoint at = v.visualRect(v.model()->index(1, 1)).center();
    // Through the window, as the desktop sends it: press, release, double-click, release.
    QTest::mouseDClick(v.windowHandle(), Qt::LeftButton, Qt::NoModifier, v.viewport()->mapTo(&v, at));
    QCOMPARE(dbl.count(), 1);
    // The first release gives the Click. The double-click and its release must add neither a
    // second Click nor another MouseDown.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(down.count(), 1);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(v.Row(), 2);
    QCOMPARE(v.Col(), 2);
}

void TestGrid::keyboardMovesCurrentCell()
{
    GridView v;
    // Width 0 hides grid column 2, so the way from column 1 to the right leads straight to column
    // 3.
    run(v.grid(), "cols 4; width 2 0; rows 1; add 1\ta\tb\tc; add 2\td\te\tf");
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    v.setRow(1);
    v.setCol(1);
    QSignalSpy enter(&v, &GridView::EnterCell);
    QTest::keyClick(&v, Qt::Key_Down);
    QCOMPARE(v.Row(), 2);
    QTest::keyClick(&v, Qt::Key_Right); // over the hidden column
    QCOMPARE(v.Col(), 3);
    // One event for Down and one for Right: the hidden column is passed over without ever being
    // current.
    QCOMPARE(enter.count(), 2);
    QTest::keyClick(&v, Qt::Key_Up);
    QTest::keyClick(&v, Qt::Key_Up); // the header row cannot become current
    QCOMPARE(v.Row(), 1);
    QTest::keyClick(&v, Qt::Key_A); // typing does not search
    QCOMPARE(v.Row(), 1);
    QCOMPARE(v.Col(), 3);
}

void TestGrid::codeMovesViewCurrentCell()
{
    GridView v;
    run(v.grid(), "cols 3; rows 1; add 1\ta\tb; add 2\tc\td");
    v.setRow(2);
    v.setCol(2);
    QCOMPARE(v.currentIndex(), v.model()->index(1, 1));
    v.setRow(0); // a header cell has no item
    // The grid's current cell and the view's current item part here: the grid stays on row 0, the
    // view has no item. The view must not answer by moving the grid back to a data row.
    QVERIFY(!v.currentIndex().isValid());
    QCOMPARE(v.Row(), 0);
    v.setFocus(); // taking the focus does not move the grid's current cell
    QCOMPARE(v.Row(), 0);
    // Returning to a data row restores the item. The column was still 2, which is item column 1.
    v.setRow(1);
    QCOMPARE(v.currentIndex(), v.model()->index(0, 1));
}

void TestGrid::topRowFollowsScrolling()
{
    GridView v;
    run(v.grid(), "cols 2; rows 1");
    for (int i = 1; i <= 60; ++i)
        v.AddItem(QString("%1\tx").arg(i));
    v.resize(300, 200);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.TopRow(), 1);
    // The scroll bar counts whole rows, so 10 means ten data rows have passed; with the header row
    // added, the top one is grid row 11.
    v.verticalScrollBar()->setValue(10);
    QCOMPARE(v.TopRow(), 11);
    v.setRows(1);
    // With the header alone, TopRow reads 1 although the grid has no row 1, so check it against
    // Rows() before using it.
    QCOMPARE(v.TopRow(), 1);
}

void TestGrid::redrawSwitchesPainting()
{
    GridView v;
    v.setRedraw(false);
    QVERIFY(!v.Redraw());
    QVERIFY(!v.updatesEnabled());
    // The cells are painted in the viewport, so it has to stop updating along with the view.
    QVERIFY(!v.viewport()->updatesEnabled());
    v.setRedraw(true);
    QVERIFY(v.updatesEnabled());
    QVERIFY(v.viewport()->updatesEnabled());
}

void TestGrid::appendingKeepsCurrentCell()
{
    GridView v;
    run(v.grid(), "cols 3; rows 1; add 1\ta\tb; add 2\tc\td; row 2; col 1");
    QSignalSpy enter(&v, &GridView::EnterCell);
    v.AddItem("3\te\tf");
    v.setRows(5);
    // Appending leaves the current cell at 2,1, which is item 1,0.
    QCOMPARE(v.currentIndex(), v.model()->index(1, 0));
    v.setRows(2); // drops the current row
    QCOMPARE(v.Row(), 1);
    QCOMPARE(v.currentIndex(), v.model()->index(0, 0));
    v.setSort(kSortTextDescending);
    QCOMPARE(v.currentIndex(), v.model()->index(0, 0));
    // Of all the steps above only dropping the current row raised the event; appending, growing
    // and sorting raised none.
    QCOMPARE(enter.count(), 1);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
