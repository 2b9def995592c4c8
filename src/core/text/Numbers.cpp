/*
 * Turns typed text into numbers and numbers back into text. val reads the longest numeric
 * beginning of a text as a double and falls back to 0; toInt16 and toInt32 then round that double
 * through roundHalfEven and hold it within their range. isNumberText is the stricter test,
 * accepting a text only when all of it is a number. The functions share no state, so they can be
 * called in any order.
 */
#include "core/text/Numbers.h"

#include "core/text/TextRules.h"

#include <cmath>
#include <limits>

namespace vantry {

namespace {

bool isSkippable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

int digitValue(QChar c, int radix)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    // The radix test ends an octal number at 8 or 9 and lets the -1 of a non-digit through
    // unchanged.
    return d < radix ? d : -1;
}

double radixNumber(QStringView t, qsizetype i, int radix)
{
    // &H and &O numbers are 16-bit when they fit there (so &HFFFF is -1), otherwise 32-bit.
    quint64 value = 0;
    for (; i < t.size(); ++i) {
        if (isSkippable(t[i]))
            continue;
        const int d = digitValue(t[i], radix);
        if (d < 0)
            break;
        value = value * quint64(radix) + quint64(d);
        // Leaving here gives 0 for anything wider than 32 bits and also keeps the 64-bit sum from
        // ever wrapping.
        if (value > 0xFFFFFFFFull)
            return 0.0;
    }
    // The value decides the width, not the count of digits typed: &H8000 gives -32768, &H10000
    // gives 65536 and &HFFFFFFFF gives -1.
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

} // namespace

// Collects the accepted characters in a buffer and converts them at the end. Blanks, tabs and line
// ends inside the digits are passed over, so "1 2" gives 12, while a second point or any other
// character stops the reading: "1.2.3" gives 1.2.
double val(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && isSkippable(t[i]))
        ++i;
    if (i + 1 < n && t[i] == u'&') {
        const QChar p = t[i + 1].toUpper();
        if (p == u'H')
            return radixNumber(t, i + 2, 16);
        if (p == u'O')
            return radixNumber(t, i + 2, 8);
    }
    QByteArray digits;
    digits.reserve(32);
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        digits.append(char(t[i].unicode()));
        ++i;
    }
    bool seenDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (isSkippable(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            seenDigit = true;
            if (digits.size() < 400)
                digits.append(char(c.unicode()));
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            digits.append('.');
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        qsizetype j = i + 1;
        // D marks an exponent as E does, but the conversion knows only "e", so "1D2" is passed on
        // as "1e2".
        QByteArray exp = "e";
        if (j < n && (t[j] == u'-' || t[j] == u'+'))
            exp.append(char(t[j++].unicode()));
        qsizetype start = j;
        while (j < n && t[j] >= u'0' && t[j] <= u'9' && j - start < 6)
            exp.append(char(t[j++].unicode()));
        if (j > start)
            digits.append(exp);
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // A number too large for a double becomes the largest finite one with its sign, so callers
    // never receive an infinity.
    if (!ok || !std::isfinite(v))
        return v > 0 ? std::numeric_limits<double>::max() : (v < 0 ? -std::numeric_limits<double>::max() : 0.0);
    return v;
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

// Rounding comes before the range test: 32767.4 fits, while 32767.5 rounds to 32768, is held at
// 32767 and reported. The flag is only ever set, never cleared, so one flag can gather several
// conversions but must start as false.
qint16 toInt16(double v, bool *overflow)
{
    const double r = roundHalfEven(v);
    if (std::isnan(r) || r < -32768.0 || r > 32767.0) {
        if (overflow)
            *overflow = true;
        return std::isnan(r) ? 0 : (r < 0 ? qint16(-32768) : qint16(32767));
    }
    return qint16(r);
}

qint32 toInt32(double v, bool *overflow)
{
    const double r = roundHalfEven(v);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0) {
        if (overflow)
            *overflow = true;
        return std::isnan(r) ? 0 : (r < 0 ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max());
    }
    return qint32(r);
}

qint16 clampInt16(long long v)
{
    return qint16(std::clamp<long long>(v, -32768, 32767));
}

QString plainNumber(long long n) { return QString::number(n); }

QString blankedNumber(long long n) { return QLatin1Char(' ') + QString::number(n); }

QString printNumber(double v)
{
    QString digits;
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        digits = QString::number(qint64(std::fabs(v)));
    } else {
        // Single precision carries seven significant digits; a fraction below 1 has no leading 0.
        digits = QString::number(std::fabs(v), 'g', 7);
        // The padded forms go first to drop the exponent's leading zero: "1e-05" becomes "1E-5",
        // while "1e+20" is left for the next line.
        digits.replace(QLatin1String("e+0"), QLatin1String("E+")).replace(QLatin1String("e-0"), QLatin1String("E-"));
        digits.replace(QLatin1String("e+"), QLatin1String("E+")).replace(QLatin1String("e-"), QLatin1String("E-"));
        if (digits.startsWith(QLatin1String("0.")))
            digits.remove(0, 1);
    }
    // The sign place is a blank for zero and above, and a blank always follows: 0.5 gives " .5 "
    // and -3 gives "-3 ".
    return (v < 0 ? QLatin1String("-") : QLatin1String(" ")) + digits + QLatin1Char(' ');
}

// Unlike val, this refuses leftovers and inner blanks: "12abc" and "1 2" fail, as does "1E"
// without exponent digits. "5." and ".5" pass, since one digit on either side of the point is
// enough.
bool isNumberText(QStringView text)
{
    const QStringView t = blankTrimmed(text);
    const qsizetype n = t.size();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    if (n >= 3 && t[0] == u'&' && (t[1].toUpper() == u'H' || t[1].toUpper() == u'O')) {
        const bool hex = t[1].toUpper() == u'H';
        for (i = 2; i < n; ++i) {
            const QChar c = t[i];
            const bool ok
                = hex ? (isDigit(c) || (c.toUpper() >= u'A' && c.toUpper() <= u'F')) : (c >= u'0' && c <= u'7');
            if (!ok)
                return false;
        }
        return true;
    }
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < n && isDigit(t[i])) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        const qsizetype start = i;
        while (i < n && isDigit(t[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

} // namespace vantry
