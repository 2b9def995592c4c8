// Small text rules shared by every subsystem: trimming blanks only, the design's "contains" test,
// the single-byte code page, and the per-line rule by which files and roll codes carry text in it or
// in UTF-8.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vantry {

// Removes blanks (U+0020) at both ends and nothing else: tabs and line breaks stay.
QString trimBlanks(QStringView text);
QStringView blankTrimmed(QStringView text); // the same, as a view into text
QString trimLeftBlanks(QStringView text);

// The design's substring test: 1-based position of needle in text, 0 when absent. An empty needle
// is found at position 1 of every non-empty text and not in an empty one.
qsizetype inStr(QStringView text, QStringView needle);
inline bool containsText(QStringView text, QStringView needle) { return inStr(text, needle) > 0; }

// The length in UTF-16 units of the character that starts at i, or that ends just before end: 2 for
// a character outside the basic plane (a surrogate pair), 1 for any other, 0 outside the text. The
// readers that drop a line's first or last characters drop whole characters with them.
qsizetype charSizeAt(QStringView text, qsizetype i);
qsizetype charSizeBefore(QStringView text, qsizetype end);

// The single-byte code page (windows-1252). A character the page lacks is written as "?"; bytes the
// page leaves undefined read back as the control character of the same number.
QByteArray toCodePage(QStringView text);
QString fromCodePage(const QByteArray &bytes);
// One character's code in the page (0x3F for a character the page lacks).
uchar codePageByte(QChar c);

// The text of every file the program writes and reads, and of the roll code's fields, line by line
// (a line ends at a CR or an LF, the same byte in both forms below):
// - writing: a line whose characters all fit the code page is written in it, byte for byte as the
//   files always were; a line holding any other character is written in UTF-8, and so is a line
//   that fits but whose code-page bytes happen to form UTF-8 with a byte above 127 (two letters
//   such as "\u00C3\u00A9"), which would otherwise read back as other letters;
// - reading: a line that is valid UTF-8 and holds a byte above 127 is read as UTF-8; every other
//   line is read in the code page.
// So any text read from a file is written back to bytes that read as the same text.
QByteArray toFileText(QStringView text);
QString fromFileText(QByteArrayView bytes);

} // namespace vantry
