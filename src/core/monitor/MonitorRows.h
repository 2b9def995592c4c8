// The Monitor's rows from roll codes: every roll code in a text is decoded and fills the row of its
// character (found by the character key the code carries, or added before the blank last row), the
// per-row values the stats panel reads are kept, the score is rated against the age levels, and the
// last roll read is appended to its row's log. Removing a row moves the rows below it up with
// everything that belongs to them. The grid itself is the window's; the reader sees it through
// MonitorGrid.
#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace vantry {

// The grid's columns.
inline constexpr int kMonitorCols = 15;
enum MonitorColumn {
    kColRollNo = 0, // "Roll#": the row's last roll number and three blanks
    kColCharacter = 1, // name, generation and clan
    kColAgeLevel = 2, // " " + age + " (" + level name + ")"
    kColScoreBand = 3, // "ST": no text, the score band's colour
    kColScore = 4, // total points
    kColWP = 5, // willpower left
    kColBP = 6, // blood left + " "
    kColHealthColor = 7, // no text, the health colour
    kColHealth = 8, // the health word
    kColHealthNo = 9, // hidden from here on: the health number
    kColKey = 10, // the character key
    kColScoreText = 11, // age, benchmark and total, 5 digits each
    kColLatestRoll = 12, // log header, CR LF, result text, CR LF
};
// Widths in twips (0 hides) and header texts of the 15 columns.
inline constexpr std::array<int, kMonitorCols> kMonitorColWidths
    = { 550, 3000, 1500, 300, 500, 400, 400, 100, 1000, 0, 0, 0, 0, 0, 0 };
inline constexpr std::array<QLatin1StringView, kMonitorCols> kMonitorHeaders = { {
    QLatin1StringView("Roll#"),
    QLatin1StringView("Character"),
    QLatin1StringView("Age and Level"),
    QLatin1StringView("ST"),
    QLatin1StringView("Score"),
    QLatin1StringView(" WP"),
    QLatin1StringView("  BP"),
    QLatin1StringView(),
    QLatin1StringView("Health"),
} };

// The Monitor's grid as the reader and the removal use it: row 0 is the header, the last row is
// always blank. A background colour of 0 is the grid's own.
class MonitorGrid
{
public:
    virtual ~MonitorGrid() = default;
    virtual int rows() const = 0;
    virtual void setRows(int rows) = 0; // fewer drops the last ones
    virtual void addRow() = 0; // one empty row at the end
    virtual QString text(int row, int col) const = 0;
    virtual void setText(int row, int col, const QString &text) = 0;
    virtual qint32 backColor(int row, int col) const = 0;
    virtual void setBackColor(int row, int col, qint32 color) = 0;
};

// The grid's cells as plain values, for a Monitor without a window.
class MonitorTable : public MonitorGrid
{
public:
    struct Cell
    {
        QString text;
        qint32 back = 0;
    };
    using Row = std::array<Cell, kMonitorCols>;

    MonitorTable() = default;
    explicit MonitorTable(int rows)
        : m_rows(size_t(std::max(rows, 0)))
    {
    }

    int rows() const override { return int(m_rows.size()); }
    void setRows(int rows) override { m_rows.resize(size_t(std::max(rows, 0))); }
    void addRow() override { m_rows.emplace_back(); }
    // Cells out of range read as empty and are not set.
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString &text) override;
    qint32 backColor(int row, int col) const override;
    void setBackColor(int row, int col, qint32 color) override;

private:
    bool inRange(int row, int col) const
    {
        return row >= 0 && size_t(row) < m_rows.size() && col >= 0 && col < kMonitorCols;
    }
    std::vector<Row> m_rows;
};

// What the Monitor keeps for a row beside its cells.
struct MonitorRowValues
{
    QString RowKey; // the character key, as in column 10
    qint32 RowRollNo = 0; // the number of the row's last roll read
    QString RowTraits; // the ratings part of the state record: two digits per trait, trait index order
    std::array<qint32, 3> RowScore {}; // age, benchmark, total points
    float RowRatio = 0; // total / benchmark
};

// The per-row values by grid row; they grow with the grid, so every row keeps its values. The
// rows' character keys are also indexed, key to row, so that the reader finds a character's row
// without walking the grid.
class MonitorRows
{
public:
    MonitorRowValues &at(int row); // grows as needed; row >= 0
    const MonitorRowValues &value(int row) const; // empty values for a row never kept
    // RowKey of a row, kept in the index; set it only through here.
    void setKey(int row, const QString &key);
    // The row whose RowKey is the key, or -1.
    int rowOfKey(const QString &key) const;
    void clear(int row);
    // Row `from` takes the place of row from - 1; row `from` is emptied.
    void moveUp(int from);
    void clearAll()
    {
        m_rows.clear();
        m_keyRows.clear();
    }

private:
    void unindex(int row);
    std::vector<MonitorRowValues> m_rows;
    QHash<QString, int> m_keyRows;
};

// The 146-digit state record of a code as the Monitor reads it, by fixed positions. Positions past
// the end of a short record read as empty (their numbers as 0). A record of 132 digits is a code
// made before any sheet was opened, written without its key: it reads as the key of 14 zeros, the
// one such codes carry now.
struct MonitorState
{
    QString key; // positions 110-123
    QString scoreText; // 124-138: age, benchmark and total, 5 digits each
    QString traits; // 20-109
    qint32 rollNumber = 0; // 1-5
    qint32 total = 0; // 134-138
    qint32 wpLeft = 0; // 139-140
    qint32 bpLeft = 0; // 141-142
    qint32 health = 0; // 145-146
    // "  Roll # " + roll number + "  -  " + MM/DD/YYYY + "  " + HH:MM:SS, from the record.
    QString logHeader;
};
MonitorState readMonitorState(QStringView record);

// Health number to column 7's colour and column 8's text: 0 and 1 green, 2 to 4 yellow, 5 and 6
// red, any other white with "Incapacitated".
struct HealthLook
{
    qint32 color;
    QLatin1StringView text;
};
HealthLook healthLook(qint32 health);

// The score of a row from its 15-character text of age, benchmark and total. `kept` is false when
// the benchmark is 0 (nothing of the row changes); `level` is -1 below the first age cap (column 2
// and the colour stay as they were).
struct OpponentScore
{
    bool kept = false;
    qint32 age = 0;
    qint32 benchmark = 0;
    qint32 total = 0;
    float ratio = 0;
    int level = -1;
    QString ageText; // column 2
    qint32 color = 0; // column 3: the score band's colour
};
OpponentScore opponentScore(QStringView scoreText);
// Applies it to the row: its score values, column 2 and column 3's colour.
void OpponentStat(MonitorGrid &grid, MonitorRows &rows, int row, QStringView scoreText);

// An error of the reader, reported as the design's "Error Number " message: the error's number
// and the system's description of it.
using MonitorErrorReport = std::function<void(int number, const QString &description)>;
inline constexpr int kErrTypeMismatch = 13; // a pair that is not hexadecimal
inline constexpr int kErrFileAccess = 75; // a log that cannot be read or appended to
QString errorDescription(int number);

struct DropRollsResult
{
    int codes = 0; // codes whose state record was read
    int lastRow = -1; // the row of the last of them
    bool logged = false; // the last roll was appended to its row's log
};

// Reads every roll code in the text, in order, into the grid: a character with several codes ends
// with the values of its last one; a code cut short ends the scan, keeping what its complete fields
// set. Only the last code's roll is logged, and only when it was read to its end mark and its log
// does not hold it yet.
DropRollsResult dropRollCodes(
    MonitorGrid &grid, MonitorRows &rows, QStringView text, const QString &logFolder, const MonitorErrorReport &report);

// Removes the character of row r (its log deleted, its values emptied) and moves every row below it
// up by one with its texts, the colours of columns 3 and 7, its values and its log; the blank last
// row stays last. For the blank row or a row past the grid only the values and the log of that row
// number are cleared. Failures to delete or move a log are not reported.
void removeMonitorRow(MonitorGrid &grid, MonitorRows &rows, int r, const QString &logFolder);

} // namespace vantry
