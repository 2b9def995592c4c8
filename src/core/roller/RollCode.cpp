#include "core/roller/RollCode.h"

#include "core/app/Clock.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <QDateTime>

namespace vantry {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Writes exactly width digits, filled from the last one backwards. With width 2, top is 100, so 7
// gives "07", 123 gives "99" and -4 gives "00". The width must stay at 18 or below, or top
// overflows and the buffer may be too small.
void appendDigits(QString &out, long long value, int width)
{
    long long top = 1;
    for (int i = 0; i < width; ++i)
        top *= 10;
    value = value < 0 ? 0 : (value >= top ? top - 1 : value);
    char buf[20];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(QLatin1StringView(buf, width));
}

// A whole number for a digit field from a value that may lie beyond any whole number: clamped as
// appendDigits clamps, no number (NaN) is 0.
long long wholeForField(double v)
{
    const double r = roundHalfEven(v);
    // The negated test catches NaN as well as zero and negative values, since every comparison
    // with NaN is false.
    if (!(r > 0))
        return 0;
    // Converting a double beyond the range of long long is undefined, so huge values become 18
    // nines before the cast.
    return r >= 1e18 ? 999999999999999999LL : static_cast<long long>(r);
}

bool isKey(QStringView key)
{
    if (key.size() != 14)
        return false;
    for (QChar c : key) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void appendByte(QString &out, uchar b)
{
    // A "00" can still appear across two pairs, as in 50 0D, so a reader has to step through the
    // code two digits at a time to find the field ends.
    if (b == 0)
        b = '?';
    out.append(QLatin1Char(kHex[b >> 4]));
    out.append(QLatin1Char(kHex[b & 15]));
}

// The bytes of a field's text: the files' bytes (toFileText: the code page, or UTF-8 for a line the
// page lacks letters for) of each piece between the "|" marks, for the Monitor reads the bar's pair
// as a line break and each line by itself.
QByteArray fieldBytes(QStringView text)
{
    if (!text.contains(u'|'))
        return toFileText(text);
    QByteArray out;
    for (qsizetype start = 0;;) {
        const qsizetype bar = text.indexOf(u'|', start);
        out += toFileText(text.sliced(start, (bar < 0 ? text.size() : bar) - start));
        if (bar < 0)
            return out;
        out += '|';
        start = bar + 1;
    }
}

// Each byte as two hexadecimal digits.
void appendEncoded(QString &out, QStringView text)
{
    for (char b : fieldBytes(text))
        appendByte(out, uchar(b));
}

// The result: each CR is written as 7C and the character after it (the LF of a line break) left out.
void appendEncodedResult(QString &out, QStringView text)
{
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        lines.append(text[i]);
        if (text[i] != u'\r' || i + 1 >= text.size())
            continue;
        ++i;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    for (char b : fieldBytes(lines)) {
        if (b == '\r')
            out.append(QLatin1StringView("7C"));
        else
            appendByte(out, uchar(b));
    }
}

} // namespace

QString rollCodeRecord(qint16 rollNumber, const QDateTime &when, const RollCodeInput &in)
{
    QString r;
    r.reserve(kStateRecordLength);
    appendDigits(r, rollNumber, 5);
    r += dateDigits(when);
    r += timeDigits(when);
    for (int value : in.ratings)
        appendDigits(r, value, 2);
    if (isKey(in.charKey))
        r += in.charKey;
    else
        r += QLatin1StringView("00000000000000");
    appendDigits(r, in.charAge, 5);
    appendDigits(r, wholeForField(in.benchPoints), 5);
    appendDigits(r, in.totalPoints, 5);
    appendDigits(r, in.wpLeft, 2);
    appendDigits(r, in.bpLeft, 2);
    appendDigits(r, in.bloodPerTurn, 2);
    // Shifted by one so that 00 can mean no selection: option 0 is written as 01 and option 5 as
    // 06.
    appendDigits(r, in.healthIndex < 0 ? 0 : in.healthIndex + 1, 2);
    return r;
}

QString rollCode(qint16 rollNumber, const QDateTime &when, const RollCodeInput &in, QStringView result)
{
    const QString record = rollCodeRecord(rollNumber, when, in);
    const QString clan = trimBlanks(in.clan);
    QString code;
    // The 14 covers the five "00" ends, "XX" and CR LF.
    code.reserve(5 + 2 * (record.size() + in.name.size() + in.generation.size() + clan.size() + result.size()) + 14);
    code += QLatin1StringView("R-ADO");
    appendEncoded(code, record);
    code += QLatin1StringView("00");
    appendEncoded(code, in.name);
    code += QLatin1StringView("00");
    appendEncoded(code, in.generation);
    code += QLatin1StringView("00");
    appendEncoded(code, clan);
    code += QLatin1StringView("00");
    appendEncodedResult(code, result);
    code += QLatin1StringView("00XX\r\n");
    return code;
}

qint16 nextRollNumber(qint16 RollCounter)
{
    // The limit is tested before adding because 32768 does not fit in a qint16; a negative counter
    // also restarts at 1.
    return RollCounter >= 32767 || RollCounter < 0 ? qint16(1) : qint16(RollCounter + 1);
}

QString MakeRollCode(qint16 &RollCounter, const RollCodeInput &input, QStringView result, Clock &clock)
{
    RollCounter = nextRollNumber(RollCounter);
    return rollCode(RollCounter, clock.now(), input, result);
}

} // namespace vantry
