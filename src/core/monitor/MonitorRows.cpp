/*
 * Turns the roll codes in a dropped text into grid rows, one per character key, and logs the last
 * roll. dropRollCodes decodes code after code, readMonitorState cuts the first field at fixed
 * character positions, and fillState finds or adds the row and fills it. Three stores share the
 * row number: the grid's cells, the values and key index in MonitorRows, and the log file's path.
 * Whatever moves a row must therefore move all three, as removeMonitorRow does. Characters stand
 * between row 0 and a blank last row.
 */
#include "core/monitor/MonitorRows.h"

#include "core/monitor/RollCodeReader.h"
#include "core/monitor/RollLog.h"
#include "core/sheet/AgeLevels.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <algorithm>

namespace vantry {

namespace {

// Characters `first` (1-based) to `first + count - 1` of a text; what lies past its end is left out.
QStringView part(QStringView text, qsizetype first, qsizetype count)
{
    // Start and count are both clamped because sliced needs a range inside the text: characters 6
    // to 10 of a 7-character text start at offset 5 and give two characters, and a start past the
    // end gives an empty view.
    const qsizetype start = std::min(first - 1, text.size());
    return text.sliced(start, std::min(count, text.size() - start));
}

qint32 number(QStringView text)
{
    return toInt32(val(text));
}

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

constexpr qsizetype kKeyedRecordLength = 146;
constexpr qsizetype kUnkeyedRecordLength = 132;

// The row of a key: the first character row that holds it, or a new row before the blank last one.
// The index names the row; a grid changed behind it (laid out again) is searched row by row.
int characterRow(MonitorGrid &grid, const MonitorRows &rows, const QString &key)
{
    const int last = grid.rows() - 2;
    const int indexed = rows.rowOfKey(key);
    if (indexed >= 1 && indexed <= last && grid.text(indexed, kColKey) == key)
        return indexed;
    // A key the index does not know was not set through setKey, so the scan is left out for it.
    // The scan serves a key whose indexed row no longer shows it in the grid.
    if (indexed >= 0) {
        for (int r = 1; r <= last; ++r) {
            if (grid.text(r, kColKey) == key)
                return r;
        }
    }
    // With 5 rows the characters fill rows 1 to 3; after addRow there are 6 and the new character
    // gets row 4, which leaves row 5 as the last.
    grid.addRow();
    int r = grid.rows() - 2;
    // A grid that began with fewer than two rows gives r below 1 here. It is grown to three rows,
    // so that row 1 has a row before it and one after it.
    if (r < 1) {
        r = 1;
        while (grid.rows() < 3)
            grid.addRow();
    }
    return r;
}

// Fills the row of a state record and returns it.
int fillState(MonitorGrid &grid, MonitorRows &rows, const MonitorState &s)
{
    const int row = characterRow(grid, rows, s.key);
    grid.setText(row, kColKey, s.key);
    grid.setText(row, kColScore, plainNumber(s.total));
    grid.setText(row, kColWP, plainNumber(s.wpLeft));
    grid.setText(row, kColBP, plainNumber(s.bpLeft) + QLatin1Char(' '));
    grid.setText(row, kColHealthNo, plainNumber(s.health));
    const HealthLook health = healthLook(s.health);
    grid.setBackColor(row, kColHealthColor, health.color);
    grid.setText(row, kColHealth, health.text);
    grid.setText(row, kColScoreText, s.scoreText);
    rows.setKey(row, s.key);
    // The reference is taken after setKey, which may grow the vector and move its elements.
    // OpponentStat calls at() for the same row, which exists by then, so nothing moves while
    // values is in use.
    MonitorRowValues &values = rows.at(row);
    values.RowRollNo = s.rollNumber;
    grid.setText(row, kColRollNo, plainNumber(s.rollNumber) + QLatin1StringView("   "));
    OpponentStat(grid, rows, row, s.scoreText);
    values.RowTraits = s.traits;
    return row;
}

// What the reader holds when the end mark comes: the result field and anything read after it (the
// name, generation and clan fields were emptied as they ended).
QString resultText(const DecodedRollCode &code)
{
    QString text;
    for (qsizetype f = 4; f < code.fields.size(); ++f)
        text += code.fields[f];
    text += code.rest;
    return text;
}

} // namespace

// A cell outside the table reads as an empty text or colour 0, and a write to it is dropped, so
// callers need no range check of their own.
QString MonitorTable::text(int row, int col) const
{
    return inRange(row, col) ? m_rows[size_t(row)][size_t(col)].text : QString();
}

void MonitorTable::setText(int row, int col, const QString &text)
{
    if (inRange(row, col))
        m_rows[size_t(row)][size_t(col)].text = text;
}

qint32 MonitorTable::backColor(int row, int col) const
{
    return inRange(row, col) ? m_rows[size_t(row)][size_t(col)].back : 0;
}

void MonitorTable::setBackColor(int row, int col, qint32 color)
{
    if (inRange(row, col))
        m_rows[size_t(row)][size_t(col)].back = color;
}

// Grows the list up to the asked row and takes a negative row as row 0. Growth can move the
// elements, so a reference from an earlier call must not be kept across a call for a higher row.
MonitorRowValues &MonitorRows::at(int row)
{
    row = std::max(row, 0);
    if (size_t(row) >= m_rows.size())
        m_rows.resize(size_t(row) + 1);
    return m_rows[size_t(row)];
}

// Reads without growing the list: a row it does not hold gives a shared default value.
const MonitorRowValues &MonitorRows::value(int row) const
{
    static const MonitorRowValues none;
    return row >= 0 && size_t(row) < m_rows.size() ? m_rows[size_t(row)] : none;
}

void MonitorRows::setKey(int row, const QString &key)
{
    MonitorRowValues &values = at(row);
    // The old key must leave the index before RowKey is overwritten, since unindex finds the entry
    // through the key still stored in the row.
    unindex(std::max(row, 0));
    values.RowKey = key;
    // When two rows carry the same key, the index names the one set last.
    m_keyRows.insert(key, std::max(row, 0));
}

int MonitorRows::rowOfKey(const QString &key) const
{
    return m_keyRows.value(key, -1);
}

void MonitorRows::unindex(int row)
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return;
    const auto it = m_keyRows.constFind(m_rows[size_t(row)].RowKey);
    // The entry goes only if it names this row; another row that has taken over the same key keeps
    // its entry.
    if (it != m_keyRows.cend() && it.value() == row)
        m_keyRows.erase(it);
}

void MonitorRows::clear(int row)
{
    if (row >= 0 && size_t(row) < m_rows.size()) {
        unindex(row);
        m_rows[size_t(row)] = MonitorRowValues();
    }
}

void MonitorRows::moveUp(int from)
{
    if (from < 1)
        return;
    if (size_t(from) < m_rows.size()) {
        // Clearing the target first takes its key out of the index, which would otherwise go on
        // naming a row that now holds another character.
        clear(from - 1);
        // Key and index state are read before the move, because a moved-from RowKey can no longer
        // be relied on.
        const QString key = m_rows[size_t(from)].RowKey;
        const bool indexed = m_keyRows.value(key, -1) == from;
        m_rows[size_t(from - 1)] = std::move(m_rows[size_t(from)]);
        m_rows[size_t(from)] = MonitorRowValues();
        if (indexed)
            m_keyRows.insert(key, from - 1);
    } else {
        // The list may be shorter than the grid. A source row beyond its end has no values, so the
        // target just becomes empty.
        clear(from - 1);
    }
}

MonitorState readMonitorState(QStringView field)
{
    QString keyed;
    QStringView record = field;
    // A record of 132 digits lacks the 14 key characters. Zeros go in after character 109, and 109
    // + 14 + 23 gives the 146 characters that the positions below count on. A field of another
    // length, or with a non-digit in it, is read as it stands.
    if (field.size() == kUnkeyedRecordLength && allDigits(field)) {
        keyed.reserve(kKeyedRecordLength);
        keyed += field.first(109);
        keyed += QLatin1StringView("00000000000000");
        keyed += field.sliced(109);
        record = keyed;
    }
    MonitorState s;
    s.rollNumber = number(part(record, 1, 5));
    s.traits = part(record, 20, 90).toString();
    s.key = part(record, 110, 14).toString();
    s.scoreText = part(record, 124, 15).toString();
    // These five characters are also the end of scoreText (124 to 138), where opponentScore reads
    // them as its total.
    s.total = number(part(record, 134, 5));
    s.wpLeft = number(part(record, 139, 2));
    s.bpLeft = number(part(record, 141, 2));
    s.health = number(part(record, 145, 2));
    // The header puts characters 6 to 19 in a new order: "ABCDEFGHIJKLMN" there gives "EF/GH/ABCD
    // IJ:KL:MN". dropRollCodes later looks for this header in the log to tell whether the roll is
    // already there, so a change of its format would make older entries go unrecognised.
    QString &h = s.logHeader;
    h.reserve(40);
    h += QLatin1StringView("  Roll # ");
    h += plainNumber(s.rollNumber);
    h += QLatin1StringView("  -  ");
    h += part(record, 10, 2);
    h += u'/';
    h += part(record, 12, 2);
    h += u'/';
    h += part(record, 6, 4);
    h += QLatin1StringView("  ");
    h += part(record, 14, 2);
    h += u':';
    h += part(record, 16, 2);
    h += u':';
    h += part(record, 18, 2);
    return s;
}

HealthLook healthLook(qint32 health)
{
    // Red is in the lowest byte and blue in the highest, the reverse of the usual RRGGBB notation.
    constexpr qint32 green = 0x00FF00, yellow = 0x00FFFF, red = 0x0000FF, white = 0xFFFFFF;
    switch (health) {
    case 0:
        return { green, QLatin1StringView(" OK") };
    case 1:
        return { green, QLatin1StringView(" Bruised") };
    case 2:
        return { yellow, QLatin1StringView(" Hurt") };
    case 3:
        return { yellow, QLatin1StringView(" Injured") };
    case 4:
        return { yellow, QLatin1StringView(" Wounded") };
    case 5:
        return { red, QLatin1StringView(" Mauled") };
    case 6:
        return { red, QLatin1StringView(" Crippled") };
    // Negative numbers land here too, along with 7 and above.
    default:
        return { white, QLatin1StringView("Incapacitated") };
    }
}

// The text holds three fields of five characters: "000120034000510" gives age 12, benchmark 340
// and total 510. A zero or missing benchmark returns with kept false. An age without a level
// returns the numbers but neither caption nor colour.
OpponentScore opponentScore(QStringView scoreText)
{
    OpponentScore s;
    const float benchmark = float(val(part(scoreText, 6, 5)));
    if (benchmark == 0)
        return s;
    s.kept = true;
    s.age = number(part(scoreText, 1, 5));
    s.benchmark = toInt32(benchmark);
    s.total = number(part(scoreText, 11, 5));
    s.ratio = scoreRatio(s.total, benchmark);
    s.level = findAgeLevel(s.age);
    if (s.level < 0)
        return s;
    s.ageText = QLatin1Char(' ') + plainNumber(s.age) + QLatin1StringView(" (")
        + trimBlanks(QString(LevelNames[size_t(s.level)])) + QLatin1Char(')');
    s.color = scoreBandColor(s.ratio);
    return s;
}

// Writes only what the score text supports: without a benchmark the row's earlier values and cells
// stay, and without a level just the age caption and the band colour stay.
void OpponentStat(MonitorGrid &grid, MonitorRows &rows, int row, QStringView scoreText)
{
    const OpponentScore s = opponentScore(scoreText);
    if (!s.kept)
        return;
    MonitorRowValues &values = rows.at(row);
    values.RowScore = { s.age, s.benchmark, s.total };
    values.RowRatio = s.ratio;
    if (s.level < 0)
        return;
    grid.setText(row, kColAgeLevel, s.ageText);
    grid.setBackColor(row, kColScoreBand, s.color);
}

QString errorDescription(int number)
{
    switch (number) {
    case kErrTypeMismatch:
        return QStringLiteral("Type mismatch");
    case kErrFileAccess:
        return QStringLiteral("Path/File access error");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

DropRollsResult dropRollCodes(
    MonitorGrid &grid, MonitorRows &rows, QStringView text, const QString &logFolder, const MonitorErrorReport &report)
{
    // The report callback may be empty; errors then pass silently and the work goes on.
    auto fail = [&report](int number) {
        if (report)
            report(number, errorDescription(number));
    };
    DropRollsResult result;
    QString header; // the log header of the last state record read
    bool lastReadWhole = false; // that code was read to its end mark
    qsizetype from = 0;
    for (;;) {
        const DecodedRollCode code = readRollCode(text, from);
        if (!code.found())
            break;
        // One message for a damaged code, however many of its pairs are not hexadecimal.
        if (code.badPairs > 0)
            fail(kErrTypeMismatch);
        // Stays -1 until field 0 has given a row. Fields come in order, so the name, generation
        // and clan branches always find it set.
        int row = -1;
        for (qsizetype f = 0; f < code.fields.size() && f < 4; ++f) {
            const QString &field = code.fields[f];
            if (f == 0) {
                const MonitorState state = readMonitorState(field);
                row = fillState(grid, rows, state);
                header = state.logHeader;
                // Cleared with each new state record and set again at the end mark, so a roll cut
                // short fills its row but is not logged.
                lastReadWhole = false;
                ++result.codes;
                result.lastRow = row;
            } else if (f == 1) {
                grid.setText(row, kColCharacter, trimBlanks(field));
            } else if (f == 2) {
                // The cell is built up field by field: "Name", "12" and "Clan" end as "Name, 12th
                // Gen  Clan". Field 1 replaces the old text, which keeps a repeated roll from
                // lengthening it.
                grid.setText(row, kColCharacter,
                    grid.text(row, kColCharacter) + QLatin1StringView(", ") + trimBlanks(field)
                        + QLatin1StringView("th Gen"));
            } else {
                grid.setText(
                    row, kColCharacter, grid.text(row, kColCharacter) + QLatin1StringView("  ") + trimBlanks(field));
            }
        }
        if (!code.complete)
            break;
        // A code without a state record has no row of its own: it changes nothing.
        if (row >= 0) {
            grid.setText(
                row, kColLatestRoll, header + QLatin1StringView("\r\n") + resultText(code) + QLatin1StringView("\r\n"));
            lastReadWhole = true;
        }
        from = code.end;
    }

    // Of several codes in one text, just the last with a state record can reach the log, and only
    // if it was complete. header and lastRow both belong to that code.
    if (result.codes == 0 || !lastReadWhole)
        return result;
    const QString path = rollLogPath(logFolder, result.lastRow);
    switch (rollLogHolds(path, header)) {
    // The roll is in the log already, as when the same text is dropped twice; logged stays false
    // and no error is reported.
    case RollLogCheck::Holds:
        break;
    case RollLogCheck::Unreadable:
        // Appending to a log that cannot be read could only write the roll twice.
        fail(kErrFileAccess);
        break;
    case RollLogCheck::Missing:
    case RollLogCheck::Lacks:
        if (appendRollLog(path,
                rollLogEntry(grid.text(result.lastRow, kColCharacter), grid.text(result.lastRow, kColLatestRoll))))
            result.logged = true;
        else
            fail(kErrFileAccess);
        break;
    }
    return result;
}

void removeMonitorRow(MonitorGrid &grid, MonitorRows &rows, int r, const QString &logFolder)
{
    // The log and the stored values go before the range check, so for row 0 or the blank last row
    // these are removed while the grid stays as it is.
    removeRollLog(rollLogPath(logFolder, r));
    rows.clear(r);
    const int count = grid.rows();
    if (r < 1 || r >= count - 1)
        return;
    // Rows move up in ascending order, so each target has already been vacated. With 6 rows and r
    // = 2, rows 3, 4 and 5 go to 2, 3 and 4, the blank row last, and the grid is then cut to 5.
    for (int k = r + 1; k < count; ++k) {
        for (int c = 0; c < kMonitorCols; ++c) {
            grid.setText(k - 1, c, grid.text(k, c));
            grid.setText(k, c, QString());
        }
        for (int c : { int(kColScoreBand), int(kColHealthColor) }) {
            grid.setBackColor(k - 1, c, grid.backColor(k, c));
            grid.setBackColor(k, c, 0);
        }
        rows.moveUp(k);
        moveRollLog(rollLogPath(logFolder, k), rollLogPath(logFolder, k - 1));
        // Runs after moveUp, which replaces the values of row k - 1 and would overwrite what is
        // worked out here.
        OpponentStat(grid, rows, k - 1, grid.text(k - 1, kColScoreText));
    }
    grid.setRows(count - 1);
    // The blank row now has a new number; its two coloured cells are reset so that no character's
    // colours show there.
    const int last = grid.rows() - 1;
    grid.setBackColor(last, kColScoreBand, 0);
    grid.setBackColor(last, kColHealthColor, 0);
}

} // namespace vantry
