#include "core/text/TextRules.h"

namespace vantry {

namespace {

// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes the page leaves undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QString trimLeftBlanks(QStringView text)
{
    qsizetype b = 0;
    while (b < text.size() && text[b] == u' ')
        ++b;
    return text.mid(b).toString();
}

QString trimBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b).toString();
}

qsizetype inStr(QStringView text, QStringView needle)
{
    if (text.isEmpty())
        return 0;
    if (needle.isEmpty())
        return 1;
    return text.indexOf(needle) + 1;
}

uchar codePageByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return uchar(u);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == u && u != 0)
            return uchar(0x80 + i);
    }
    if (u >= 0x80 && u <= 0x9F && kHighControls[u - 0x80] == 0)
        return uchar(u); // the undefined bytes round-trip through their control characters
    return '?';
}

QByteArray toCodePage(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is one character: one "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append(char(codePageByte(text[i])));
    }
    return out;
}

QString fromCodePage(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        char16_t u = b;
        if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0)
            u = kHighControls[b - 0x80];
        out[i] = QChar(u);
    }
    return out;
}

} // namespace vantry
