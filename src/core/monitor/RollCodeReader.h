// Reads a roll code back into its texts, the way the Monitor takes codes from the clipboard: from
// "R-ADO", pairs of characters up to the end mark "XX"; "00" ends a field, "7C" is a line break and
// any other pair is a byte of that hexadecimal value; a field's bytes are read as the files' lines
// are (fromFileText: UTF-8 when they form it with a byte above 127, the code page otherwise).
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace vantry {

struct DecodedRollCode
{
    qsizetype begin = -1; // where "R-ADO" stands; -1 when the text holds no code
    qsizetype end = 0; // just past the "XX", or the text's end for a code cut short
    bool complete = false; // the end mark was read
    QList<QString> fields; // each field ended by "00": state record, name, generation, clan, result
    QString rest; // what was read after the last "00" before the end mark (normally empty)
    int badPairs = 0; // pairs that are not hexadecimal; they add nothing
    bool found() const { return begin >= 0; }
};

// The first code found at or after `from`.
DecodedRollCode readRollCode(QStringView text, qsizetype from = 0);

} // namespace vantry
