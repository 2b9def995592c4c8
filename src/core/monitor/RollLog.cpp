/*
 * Keeps one text log per row, named by the row's number, so a row that changes place needs its log
 * moved too. The path versions of the check and the read open the file and hand it to the device
 * versions.
 */
#include "core/monitor/RollLog.h"

#include "core/files/FileIo.h"
#include "core/monitor/TextFileLines.h"
#include "core/text/TextRules.h"

#include <QFile>
#include <QFileInfo>

namespace vantry {

QString rollLogName(int row)
{
    return QStringLiteral("RADO") + QString::number(row) + QStringLiteral(".rol");
}

QString rollLogPath(const QString &folder, int row)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + rollLogName(row);
}

QString rollLogEntry(QStringView character, QStringView latestRoll)
{
    QString entry;
    // The 4 covers the two CR LF pairs.
    entry.reserve(character.size() + latestRoll.size() + 4);
    entry += character;
    entry += QLatin1StringView("\r\n");
    entry += trimLeftBlanks(latestRoll);
    entry += QLatin1StringView("\r\n");
    return entry;
}

RollLogCheck rollLogHolds(const QString &path, QStringView logHeader)
{
    if (!QFileInfo::exists(path))
        return RollLogCheck::Missing;
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return RollLogCheck::Unreadable;
    return rollLogHolds(file, logHeader);
}

RollLogCheck rollLogHolds(QIODevice &log, QStringView logHeader)
{
    // Leading blanks are cut as in rollLogEntry; with them the header would not match its stored
    // line.
    const QString wanted = trimLeftBlanks(logHeader);
    bool holds = false;
    const bool read = forEachLine(log, [&](const QString &line) {
        holds = line.contains(wanted);
        return !holds;
    });
    // A match stops the reading early, so it is tested before the read's outcome.
    if (holds)
        return RollLogCheck::Holds;
    return read ? RollLogCheck::Lacks : RollLogCheck::Unreadable;
}

bool appendRollLog(const QString &path, QStringView entry)
{
    const QByteArray bytes = toFileText(entry);
    return appendFileWhole(path, bytes);
}

std::optional<QString> readRollLog(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return std::nullopt;
    return readRollLog(file);
}

std::optional<QString> readRollLog(QIODevice &log)
{
    QString text;
    if (!forEachLine(log, [&](const QString &line) {
            text += line;
            text += QLatin1StringView("\r\n");
            return true;
        }))
        return std::nullopt;
    return text;
}

bool removeRollLog(const QString &path)
{
    // exists() follows links, so a link whose target is gone needs the second test to be removed.
    // Nothing to remove counts as success.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    return QFile::remove(path);
}

bool moveRollLog(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from) && !QFileInfo(from).isSymLink())
        return true;
    // rename() does not overwrite, so the target goes first; if it cannot be removed, the rename
    // fails and gives false.
    removeRollLog(to);
    return QFile::rename(from, to);
}

} // namespace vantry
