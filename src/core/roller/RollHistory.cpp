/*
 * Turns a finished roll into a history record and appends it to a file. The roll code is made
 * first, because the record carries both the code and the raised counter; a failed append is only
 * reported in the returned struct.
 */
#include "core/roller/RollHistory.h"

#include "core/app/Clock.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <QDateTime>
#include "core/files/FileIo.h"

#include <QFile>

namespace vantry {

QString rollHistRecord(
    qint16 rollNumber, const QDateTime &when, QStringView name, QStringView result, QStringView rollCode)
{
    const QString time = timeDigits(when);
    QString out;
    out.reserve(40 + name.size() + result.size() + rollCode.size());
    out += plainNumber(rollNumber);
    out += QLatin1StringView("||");
    out += dateDigits(when);
    // The six time digits are cut in pairs: 142305 becomes 14:23:05.
    out += QStringView(time).left(2);
    out += u':';
    out += QStringView(time).mid(2, 2);
    out += u':';
    out += QStringView(time).mid(4, 2);
    out += QLatin1StringView("||");
    out += trimBlanks(name);
    out += QLatin1StringView("||");
    out += result;
    out += QLatin1StringView("||");
    out += rollCode;
    out += QLatin1StringView("|||\r\n");
    return out;
}

bool appendRollHist(const QString &path, QStringView record)
{
    const QByteArray bytes = toFileText(record);
    return appendFileWhole(path, bytes);
}

RecordedRoll recordRoll(
    qint16 &RollCounter, const RollCodeInput &input, QStringView result, Clock &clock, const QString &histPath)
{
    RecordedRoll rec;
    // Leaving before MakeRollCode keeps RollCounter as it was, so a result of only CR LF uses up
    // no number.
    if (result.size() <= 2)
        return rec;
    rec.recorded = true;
    rec.rollCode = MakeRollCode(RollCounter, input, result, clock);
    rec.rollNumber = RollCounter;
    // The clock is read again here, so this time can be slightly later than the one inside the
    // roll code.
    rec.histRecord = rollHistRecord(RollCounter, clock.now(), input.name, result, rec.rollCode);
    rec.histWritten = appendRollHist(histPath, rec.histRecord);
    return rec;
}

} // namespace vantry
