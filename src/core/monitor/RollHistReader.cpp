#include "core/monitor/RollHistReader.h"

#include "core/files/FileIo.h"
#include "core/monitor/TextFileLines.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

namespace {

constexpr QStringView kSeparator = u"||";

// Characters `first` (1-based) to `first + count - 1`; what lies past the end is left out.
QStringView part(QStringView text, qsizetype first, qsizetype count)
{
    const qsizetype start = std::min(first - 1, text.size());
    return text.sliced(start, std::min(count, text.size() - start));
}

// The text up to the next separator, which is dropped with it; the whole rest when there is none.
QStringView takeField(QStringView &rest)
{
    const qsizetype at = rest.indexOf(kSeparator);
    if (at < 0) {
        const QStringView all = rest;
        rest = QStringView();
        return all;
    }
    const QStringView field = rest.first(at);
    rest = rest.sliced(at + kSeparator.size());
    return field;
}

} // namespace

bool splitRollHistRecord(QStringView record, RollHistEntry &entry)
{
    QStringView rest = record;
    if (rest.startsWith(u"\r\n"))
        rest = rest.sliced(2);
    const qsizetype first = rest.indexOf(kSeparator);
    if (first < 0)
        return false;
    entry = RollHistEntry();
    entry.rollNumber = plainNumber(toInt32(val(rest.first(first))));
    rest = rest.sliced(first + kSeparator.size());

    QString &when = entry.dateTime;
    when += part(rest, 5, 2);
    when += u'/';
    when += part(rest, 7, 2);
    when += u'/';
    when += part(rest, 1, 4);
    when += u' ';
    when += part(rest, 9, 8);
    entry.sortKey = takeField(rest).toString();
    if (!rest.isEmpty())
        entry.character = takeField(rest).toString();
    if (!rest.isEmpty())
        entry.result = takeField(rest).toString();
    if (!rest.isEmpty())
        entry.rollCode = trimBlanks(rest);
    return true;
}

void RollHistParser::addLine(QStringView line)
{
    if (!line.endsWith(u"|||")) {
        m_record += QLatin1StringView("\r\n");
        m_record += line;
        return;
    }
    RollHistEntry entry;
    if (splitRollHistRecord(m_record, entry))
        m_entries.push_back(std::move(entry));
    m_record.clear();
}

std::vector<RollHistEntry> readRollHistFile(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return {};
    return readRollHist(file);
}

std::vector<RollHistEntry> readRollHist(QIODevice &history)
{
    RollHistParser parser;
    // Line by line, so a history of any size is read without holding its bytes twice. What was
    // read before a failure is listed.
    forEachLine(history, [&parser](const QString &line) {
        parser.addLine(line);
        return true;
    });
    return std::move(parser.entries());
}

} // namespace vantry
