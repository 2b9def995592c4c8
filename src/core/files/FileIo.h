// Reading and replacing the program's own text files: a file is read whole into memory with a size
// cap (every file the program reads is small, so anything larger is not one of them) and replaced
// through a temporary file that is renamed over the old one, so a failed or interrupted write leaves
// the old file whole. Appends are whole or taken back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace vantry {

// Larger than any sheet or settings file the program writes by orders of magnitude.
constexpr qint64 kMaxTextFileSize = 16 * 1024 * 1024;

// How a file of the program is opened.
enum class OpenFor { Read, Append };

// The one rule for every file the program opens. Only a regular file is read. Only a regular file
// or a path where nothing stands yet is written or appended to: a folder, a named pipe or a device
// of that name is refused, and the caller acts as for a file that cannot be written. Nothing here
// ever blocks: the file is opened without waiting and its kind checked again on the open handle,
// so a pipe put in place of the file after the first test is refused as well.
bool isRegularFileOrFree(const QString &path);
bool openRegularFile(QFile &file, const QString &path, OpenFor how);

// The whole file, or nothing when it is missing, unreadable, not a regular file or larger than
// maxSize.
std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxSize = kMaxTextFileSize);

// Writes bytes to a temporary file beside path and renames it over path once every byte has reached
// the disk. False when anything fails (the folder missing or not writable, the disk full, a write
// cut short); the old file at path is then untouched and the temporary file removed.
bool writeFileSafely(const QString &path, const QByteArray &bytes);

// Appends bytes to the file at path (created when missing), opened by the rule above. False when it
// cannot be opened or the bytes cannot all be written (a full disk): the part that was written is
// then cut off again, so the file never ends in a piece of them.
bool appendFileWhole(const QString &path, const QByteArray &bytes);

} // namespace vantry
