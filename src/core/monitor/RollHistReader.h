// Reading the roll history RollHist.txt back for the Roll History window: the file's lines are
// gathered into records, each closed by a line that ends with "|||", and every record is split at
// its "||" separators into roll number, date-time, name, result text and roll code. A record never
// closed (the file's last lines) is not listed.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class QIODevice;

namespace vantry {

// One roll as the window's grid lists it.
struct RollHistEntry
{
    QString rollNumber; // column 0: the leading number, without leading blank
    QString dateTime; // column 1: "MM/DD/YYYY HH:MM:SS"
    QString character; // column 2
    QString rollCode; // column 3: the roll code line, blanks at both ends removed
    QString sortKey; // column 4: the raw date-time, "YYYYMMDD" then "HH:MM:SS"
    QString result; // column 5: the result text, with the line break that ends it
};

// Gathers lines into records as they are read.
class RollHistParser
{
public:
    void addLine(QStringView line);
    std::vector<RollHistEntry> &entries() { return m_entries; }

private:
    QString m_record;
    std::vector<RollHistEntry> m_entries;
};

// One record's text (its lines, each after a CR LF) split into its fields. A record without a "||"
// is no roll and gives nothing; a record missing a later separator is listed in part, the text
// that remains taking the place of the field it was cut in.
bool splitRollHistRecord(QStringView record, RollHistEntry &entry);

// Every record of the file, read line by line (fromFileText); nothing when the file is missing,
// not a regular file or unreadable.
std::vector<RollHistEntry> readRollHistFile(const QString &path);

// The same from a device open for reading (a file, or bytes in memory).
std::vector<RollHistEntry> readRollHist(QIODevice &history);

} // namespace vantry
