// Reading the two discipline data files (Thaum.csv, necro.csv) into their tables. A file is plain
// text, each line in the single-byte code page or UTF-8 (fromFileText), one record a line, nine comma-separated fields to a record; a
// field may be enclosed in double quotes and then hold commas. The files ship beside the program but
// are read as untrusted input: any bytes give a table, never a crash or a hang.
#pragma once

#include "core/roller/PathRoll.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace vantry {

// Far more than a table's 51 records of nine short texts can take; a larger file is read only this
// far, which still holds every record a table has room for.
constexpr qint64 kMaxPathFileRead = 1024 * 1024;

// Fills rows from the text, record n (counting from 0) into row n, and stops when the rows are full.
// Every line is one record, so a damaged line never shifts the records after it: a line with fewer
// than nine fields leaves the missing ones empty, fields past the ninth are dropped. Blanks before a
// field are not part of it. A quoted field runs to its closing quote (a doubled quote inside stands
// for one quote) and whatever follows the quote up to the next comma is dropped; a quote left open
// ends with its line. Rows the text does not reach are left as they are.
void readPathRecords(QStringView text, std::span<PathTableRow> rows);

// The first maxBytes of a regular file; nothing when the path is missing, unreadable or not a regular
// file (a folder, a pipe or a device is never opened).
std::optional<QByteArray> readFileHead(const QString &path, qint64 maxBytes = kMaxPathFileRead);

// Empties the table, then reads the file at path into it. A missing or unreadable file leaves the
// table empty; nothing is reported.
void readPathFile(const QString &path, std::span<PathTableRow> rows);

} // namespace vantry
