// The roll-history record that each recorded roll appends to RollHist.txt in the program's folder,
// which the Roll History window lists, and the one step both rolls take to record a roll: the roll
// code, then the record.
#pragma once

#include "core/roller/RollCode.h"

#include <QString>
#include <QStringView>

class QDateTime;

namespace vantry {

class Clock;

inline constexpr QStringView kRollHistFile = u"RollHist.txt";

// The record as it is appended, final CR LF included: the roll number, "||", the date and time
// ("YYYYMMDD" then "HH:MM:SS"), "||", the name trimmed, "||", the result text (ended by its own CR
// LF), "||", the roll code (with its CR LF), "|||", CR LF.
QString rollHistRecord(
    qint16 rollNumber, const QDateTime &when, QStringView name, QStringView result, QStringView rollCode);

// Appends the record to the file (created when missing) as the files' bytes (toFileText). False when the file
// cannot be opened or written; nothing is thrown and nothing else is touched.
bool appendRollHist(const QString &path, QStringView record);

struct RecordedRoll
{
    bool recorded = false; // false for a result of two characters or fewer: nothing was made
    qint16 rollNumber = 0;
    QString rollCode; // the new `RollCode`, for the clipboard
    QString histRecord;
    bool histWritten = false; // false when the history file could not be written; the roll stands
};

// Records a roll when its result has more than two characters: MakeRollCode (raising RollCounter),
// then the record, stamped with a second reading of the clock, appended to histPath.
RecordedRoll recordRoll(
    qint16 &RollCounter, const RollCodeInput &input, QStringView result, Clock &clock, const QString &histPath);

} // namespace vantry
