#include "core/monitor/RollCodeReader.h"

#include "core/text/TextRules.h"

namespace vantry {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

DecodedRollCode readRollCode(QStringView text, qsizetype from)
{
    DecodedRollCode code;
    code.begin = text.indexOf(u"R-ADO", from);
    if (code.begin < 0) {
        code.end = text.size();
        return code;
    }
    QString field;
    qsizetype i = code.begin + 5;
    for (; i + 1 < text.size(); i += 2) {
        const QStringView pair = text.mid(i, 2);
        if (pair == u"XX") {
            code.complete = true;
            i += 2;
            break;
        }
        if (pair == u"00") {
            code.fields.append(field);
            field.clear();
        } else if (pair == u"7C") {
            field += QLatin1StringView("\r\n");
        } else {
            const int hi = hexDigit(pair[0]), lo = hexDigit(pair[1]);
            if (hi < 0 || lo < 0)
                ++code.badPairs;
            else
                field += fromCodePage(QByteArray(1, char(hi * 16 + lo)));
        }
    }
    code.rest = field;
    code.end = code.complete ? i : text.size();
    return code;
}

} // namespace vantry
