/*
 * Finds a code's opening mark, then walks on two characters at a time, gathering bytes in one
 * buffer that is converted and emptied at each field end. Passing a result's end as the next start
 * reads the code that follows.
 */
#include "core/monitor/RollCodeReader.h"

#include "core/text/TextRules.h"

namespace vantry {

namespace {

int hexDigit(char16_t u)
{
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
    // A field is gathered as bytes and turned into text once, when it ends.
    QByteArray field;
    qsizetype i = code.begin + 5;
    // An odd last character has no partner and stays unread.
    for (; i + 1 < text.size(); i += 2) {
        const char16_t a = text[i].unicode();
        const char16_t b = text[i + 1].unicode();
        if (a == u'X' && b == u'X') {
            code.complete = true;
            // The break skips the loop's own step, so i is moved past the mark here.
            i += 2;
            break;
        }
        if (a == u'0' && b == u'0') {
            code.fields.append(fromFileText(field));
            field.clear();
        } else if (a == u'7' && b == u'C') {
            field.append("\r\n", 2);
        } else {
            // "4A" gives 4 * 16 + 10 = 74; one bad digit drops the whole pair.
            const int hi = hexDigit(a), lo = hexDigit(b);
            if (hi < 0 || lo < 0)
                ++code.badPairs;
            else
                field.append(char(hi * 16 + lo));
        }
    }
    code.rest = fromFileText(field);
    code.end = code.complete ? i : text.size();
    return code;
}

} // namespace vantry
