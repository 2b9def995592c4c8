// The Monitor's roll logs: one text file per grid row in the program's folder, "RADO" + the row
// number + ".rol", to which each roll read for that row is appended once (the row's character line,
// then the roll's log header and result). The files stay on disk after the run; removing a row
// deletes its file and moves the files of the rows below it up by one.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;

namespace vantry {

// "RADO" + the row number (no leading blank) + ".rol".
QString rollLogName(int row);
// The log of a row in a folder; a "/" is added when the folder does not end with one.
QString rollLogPath(const QString &folder, int row);

// One log entry: the row's character text, CR LF, the row's latest roll with the blanks at its start
// removed (so it begins "Roll # "), CR LF.
QString rollLogEntry(QStringView character, QStringView latestRoll);

enum class RollLogCheck {
    Missing, // no such file
    Holds, // a line of the file contains the text
    Lacks,
    Unreadable, // the file exists but cannot be read
};
// Whether a line of the log contains the log header without its leading blanks: then that roll is
// already logged.
RollLogCheck rollLogHolds(const QString &path, QStringView logHeader);

// Appends an entry as the files' bytes (toFileText); the file is created when missing. False when it cannot be
// opened or written.
bool appendRollLog(const QString &path, QStringView entry);

// The log as the Monitor's text box shows it: every line followed by CR LF. Nothing when the file
// is missing or cannot be read.
std::optional<QString> readRollLog(const QString &path);

// The same two from a device open for reading (a file, or bytes in memory); never Missing.
RollLogCheck rollLogHolds(QIODevice &log, QStringView logHeader);
std::optional<QString> readRollLog(QIODevice &log);

// Deleting and moving a row's log; a missing file is not an error. Moving replaces a file that
// stands at the new name.
bool removeRollLog(const QString &path);
bool moveRollLog(const QString &from, const QString &to);

} // namespace vantry
