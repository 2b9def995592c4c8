// Roll codes. The input as a text handed to the Monitor (dropped or pasted): every code in it read
// into the grid, with the logs in a folder that does not exist. Then the input as the values of a
// roll: the code made from them, decoded, gives each field back (the encoding's own rules aside: a
// character 0 is written as "?", a "|" and a line break of the result come back as CR LF).
#include "FuzzSupport.h"

#include "core/monitor/MonitorRows.h"
#include "core/monitor/RollCodeReader.h"
#include "core/roller/RollCode.h"
#include "core/text/TextRules.h"

#include <QDateTime>

#include <fuzzer/FuzzedDataProvider.h>

using namespace vantry;
using namespace vantry::fuzz;

namespace {

// What the decoder gives back for a text field: every character as it was (letters the code page
// lacks included), "?" for a character 0, CR LF for a "|" (its byte is the line break's pair); in the
// result a CR and the character after it become CR LF.
QString decodedForm(const QString &text, bool result)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'|' || (result && c == u'\r')) {
            out += QLatin1StringView("\r\n");
            if (c == u'\r' && ++i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
                ++i;
        } else {
            out += c == QChar(0) ? QChar(u'?') : c;
        }
    }
    return out;
}

QString takeText(FuzzedDataProvider &p)
{
    const std::string s = p.ConsumeRandomLengthString(200);
    return fromFileText(QByteArray(s.data(), qsizetype(s.size())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString handed = QString::fromUtf8(bytesOf(data, size));
    MonitorTable grid(2);
    MonitorRows rows;
    dropRollCodes(grid, rows, handed, QStringLiteral("/nonexistent-vantry-fuzz"), [](int, const QString &) {});
    for (qsizetype from = 0;;) {
        const DecodedRollCode code = readRollCode(handed, from);
        if (!code.found())
            break;
        require(code.end > code.begin && code.end <= handed.size(), "a code read ends past its start");
        from = code.end;
    }

    FuzzedDataProvider p(data, size);
    RollCodeInput in;
    for (int &rating : in.ratings)
        rating = p.ConsumeIntegral<int>();
    const std::string key = p.ConsumeBytesAsString(14);
    in.charKey = QString::fromLatin1(key.data(), qsizetype(key.size()));
    in.charAge = p.ConsumeIntegral<int>();
    in.benchPoints = p.ConsumeFloatingPoint<double>();
    in.totalPoints = p.ConsumeIntegral<int>();
    in.wpLeft = p.ConsumeIntegral<int>();
    in.bpLeft = p.ConsumeIntegral<int>();
    in.bloodPerTurn = p.ConsumeIntegral<int>();
    in.healthIndex = p.ConsumeIntegralInRange<int>(-1, 5);
    const qint16 rollNumber = p.ConsumeIntegral<qint16>();
    const QDateTime when(QDate(p.ConsumeIntegralInRange<int>(1, 9999), p.ConsumeIntegralInRange<int>(1, 12),
                             p.ConsumeIntegralInRange<int>(1, 28)),
        QTime::fromMSecsSinceStartOfDay(p.ConsumeIntegralInRange<int>(0, 86399999)));
    in.name = takeText(p);
    in.generation = takeText(p);
    in.clan = takeText(p);
    const QString result = takeText(p);

    const QString code = rollCode(rollNumber, when, in, result);
    const DecodedRollCode back = readRollCode(code);
    require(back.found() && back.begin == 0 && back.complete, "a made code is read to its end mark");
    require(back.end == code.size() - 2, "the end mark is followed by CR LF only");
    require(back.fields.size() == 5 && back.rest.isEmpty() && back.badPairs == 0, "a made code has five fields");
    const QString record = rollCodeRecord(rollNumber, when, in);
    require(record.size() == kStateRecordLength && back.fields[0] == record, "the state record comes back");
    require(back.fields[1] == decodedForm(in.name, false), "the name comes back");
    require(back.fields[2] == decodedForm(in.generation, false), "the generation comes back");
    require(back.fields[3] == decodedForm(trimBlanks(in.clan), false), "the clan comes back");
    require(back.fields[4] == decodedForm(result, true), "the result comes back");
    const MonitorState state = readMonitorState(back.fields[0]);
    require(state.rollNumber == std::max<int>(rollNumber, 0), "the roll number comes back");
    return 0;
}
