// Numbers held as text: how the design reads a number from the start of a text, rounds it to a
// whole number, and writes numbers back in the three forms its boxes and files use.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace vantry {

// The leading number of a text: blanks, tabs and line feeds are skipped, then an optional sign,
// digits with at most one decimal point and an optional exponent (E or D), or a &H / &O prefixed
// whole number. Reading stops at the first character that does not fit; no number gives 0.
// "1HL" gives 1, "WP" gives 0, " 2.5x" gives 2.5.
double val(QStringView text);

// True when the whole text, blanks at both ends aside, is one number as the design's conversion of
// a text to a number takes it: an optional sign, digits with at most one decimal point and an
// optional exponent (E or D with digits), or a &H / &O whole number. Its value is then val(text).
// "", "12abc" and "-" are no numbers.
bool isNumberText(QStringView text);

// Round to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double v);

// Whole numbers of the sheet: 16-bit signed. On overflow the value is clamped to the range and
// *overflow (when given) is set; callers that must react to an overflow check it.
qint16 toInt16(double v, bool *overflow = nullptr);
qint32 toInt32(double v, bool *overflow = nullptr);
qint16 clampInt16(long long v);

// The rating of a box: its leading number, rounded half-even, as a 16-bit number (clamped).
inline qint16 rating(QStringView text) { return toInt16(val(text)); }

// Written forms of a number.
QString plainNumber(long long n);   // "5", "-3": the sheet's boxes, pool and difficulty
QString blankedNumber(long long n); // " 5", " -3": the combat panels' number boxes
QString printNumber(double v);      // " 5 ", "-3 ", " 1.5 ": the settings file's print form

} // namespace vantry
