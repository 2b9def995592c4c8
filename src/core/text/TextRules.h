// Small text rules shared by every subsystem: trimming blanks only, the design's "contains" test,
// and the single-byte code page of its files and roll codes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vantry {

// Removes blanks (U+0020) at both ends and nothing else: tabs and line breaks stay.
QString trimBlanks(QStringView text);
QString trimLeftBlanks(QStringView text);

// The design's substring test: 1-based position of needle in text, 0 when absent. An empty needle
// is found at position 1 of every non-empty text and not in an empty one.
qsizetype inStr(QStringView text, QStringView needle);
inline bool containsText(QStringView text, QStringView needle) { return inStr(text, needle) > 0; }

// The single-byte code page (windows-1252). A character the page lacks is written as "?"; bytes the
// page leaves undefined read back as the control character of the same number.
QByteArray toCodePage(QStringView text);
QString fromCodePage(const QByteArray &bytes);
// One character's code in the page (0x3F for a character the page lacks).
uchar codePageByte(QChar c);

} // namespace vantry
