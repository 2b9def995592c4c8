#include "core/roller/RollCode.h"

#include "core/app/Clock.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <QDateTime>

namespace vantry {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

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
    if (!(r > 0))
        return 0;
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
    if (b == 0)
        b = '?';
    out.append(QLatin1Char(kHex[b >> 4]));
    out.append(QLatin1Char(kHex[b & 15]));
}

void appendEncoded(QString &out, QStringView text)
{
    const QByteArray bytes = toCodePage(text);
    for (char b : bytes)
        appendByte(out, uchar(b));
}

void appendEncodedResult(QString &out, QStringView text)
{
    const QByteArray bytes = toCodePage(text);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            out.append(QLatin1StringView("7C"));
            ++i;
        } else {
            appendByte(out, uchar(bytes[i]));
        }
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
    appendDigits(r, in.healthIndex < 0 ? 0 : in.healthIndex + 1, 2);
    return r;
}

QString rollCode(qint16 rollNumber, const QDateTime &when, const RollCodeInput &in, QStringView result)
{
    const QString record = rollCodeRecord(rollNumber, when, in);
    const QString clan = trimBlanks(in.clan);
    QString code;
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
    return RollCounter >= 32767 || RollCounter < 0 ? qint16(1) : qint16(RollCounter + 1);
}

QString MakeRollCode(qint16 &RollCounter, const RollCodeInput &input, QStringView result, Clock &clock)
{
    RollCounter = nextRollNumber(RollCounter);
    return rollCode(RollCounter, clock.now(), input, result);
}

} // namespace vantry
