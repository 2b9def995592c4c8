#include "core/combat/PathFile.h"

#include "core/files/FileIo.h"
#include "core/text/LineEnds.h"
#include "core/text/TextRules.h"

#include <QFile>
#include <QFileInfo>

namespace vantry {

namespace {

constexpr int kFields = 9;

// Reads the field that starts at pos (blanks before it skipped) and moves pos past the comma that ends
// it, or to the line's end. A line's end is reported by atEnd once no comma is left.
QString nextField(QStringView line, qsizetype &pos, bool &atEnd)
{
    const qsizetype n = line.size();
    while (pos < n && line[pos] == u' ')
        ++pos;
    QString value;
    if (pos < n && line[pos] == u'"') {
        ++pos;
        while (pos < n) {
            if (line[pos] == u'"') {
                if (pos + 1 < n && line[pos + 1] == u'"') {
                    value += u'"';
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            value += line[pos++];
        }
        // What follows the closing quote up to the next comma is no part of the field.
        while (pos < n && line[pos] != u',')
            ++pos;
    } else {
        const qsizetype comma = line.indexOf(u',', pos);
        const qsizetype end = comma < 0 ? n : comma;
        value = line.sliced(pos, end - pos).toString();
        pos = end;
    }
    if (pos < n) {
        ++pos; // the comma
        atEnd = false;
    } else
        atEnd = true;
    return value;
}

} // namespace

void readPathRecords(QStringView text, std::span<PathTableRow> rows)
{
    size_t row = 0;
    for (QStringView line : splitLines(text)) {
        if (row >= rows.size())
            break;
        PathTableRow &r = rows[row++];
        qsizetype pos = 0;
        bool atEnd = false;
        for (int f = 0; f < kFields; ++f) {
            if (atEnd) {
                r.field[size_t(f)].clear();
                continue;
            }
            r.field[size_t(f)] = nextField(line, pos, atEnd);
        }
    }
}

std::optional<QByteArray> readFileHead(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty() || maxBytes < 0)
        return std::nullopt;
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return std::nullopt;
    QByteArray bytes = file.read(maxBytes);
    file.close();
    return bytes;
}

void readPathFile(const QString &path, std::span<PathTableRow> rows)
{
    for (PathTableRow &r : rows)
        r = PathTableRow {};
    const std::optional<QByteArray> bytes = readFileHead(path);
    if (!bytes)
        return;
    readPathRecords(fromFileText(*bytes), rows);
}

} // namespace vantry
