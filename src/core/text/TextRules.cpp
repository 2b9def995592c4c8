/*
 * Converts text to bytes and back, choosing between the code page and UTF-8 line by line, and
 * holds the small trimming, searching and surrogate-pair helpers. toFileText and fromFileText cut
 * their input at each CR or LF, copy that break through and hand the piece before it to
 * appendLineBytes or appendLineText. Both of those rely on readUtf8Line, so the writer puts to its
 * bytes the same question the reader will ask later. Nothing is kept between calls.
 */
#include "core/text/TextRules.h"

namespace vantry {

namespace {

// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes the page leaves undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The character of one byte of the code page.
QChar codePageChar(uchar b)
{
    // Byte 0x80 gives U+20AC. An undefined byte such as 0x81 has 0 in the table and falls through
    // to U+0081, which codePageByte turns back into 0x81.
    if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0)
        return QChar(kHighControls[b - 0x80]);
    return QChar(char16_t(b));
}

// A line without line breaks in the code page, appended to out.
void appendCodePageLine(QString &out, QByteArrayView line)
{
    for (char ch : line)
        out.append(codePageChar(uchar(ch)));
}

// Reads line as UTF-8 when it is well-formed UTF-8 (shortest forms only, no surrogate halves,
// nothing above U+10FFFF), appending the text to *out when out is given; false, with nothing
// appended, otherwise.
bool readUtf8Line(QByteArrayView line, QString *out)
{
    // The length before this line: a failure halfway cuts off the characters already appended, so
    // the caller can append its other reading to the same string.
    const qsizetype mark = out ? out->size() : 0;
    auto fail = [&] {
        if (out)
            out->truncate(mark);
        return false;
    };
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n;) {
        const uchar b0 = uchar(line[i]);
        if (b0 < 0x80) {
            if (out)
                out->append(QChar(char16_t(b0)));
            ++i;
            continue;
        }
        int more = 0;
        char32_t cp = 0;
        // Narrowed for four lead bytes: E0 80 80 would be a long form of U+0000, ED A0 80 the
        // surrogate half U+D800, and F4 90 80 80 would lie above U+10FFFF.
        uchar lo = 0x80, hi = 0xBF; // the allowed range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            more = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            more = 2;
            cp = b0 & 0x0F;
            if (b0 == 0xE0)
                lo = 0xA0;
            else if (b0 == 0xED)
                hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            more = 3;
            cp = b0 & 0x07;
            if (b0 == 0xF0)
                lo = 0x90;
            else if (b0 == 0xF4)
                hi = 0x8F;
        } else {
            // Reached by a continuation byte without a lead, by C0 and C1, which could only start
            // long forms of ASCII, and by F5 and up.
            return fail();
        }
        // i + more is the index of the character's last byte. The test must come before the loop
        // below, which would otherwise read past the end of a line cut off inside a character.
        if (i + more >= n)
            return fail();
        for (int k = 1; k <= more; ++k) {
            const uchar b = uchar(line[i + k]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF))
                return fail();
            // Each further byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (b & 0x3F);
        }
        if (out) {
            if (cp >= 0x10000) {
                out->append(QChar::highSurrogate(cp));
                out->append(QChar::lowSurrogate(cp));
            } else {
                out->append(QChar(char16_t(cp)));
            }
        }
        i += more + 1;
    }
    return true;
}

void appendLineText(QString &out, QByteArrayView line)
{
    bool high = false;
    for (char ch : line) {
        if (uchar(ch) >= 0x80) {
            high = true;
            break;
        }
    }
    // Plain ASCII means the same in both forms, so it is copied without a decision.
    if (!high) {
        out.append(QLatin1StringView(line.data(), line.size()));
        return;
    }
    if (!readUtf8Line(line, &out))
        appendCodePageLine(out, line);
}

void appendLineBytes(QByteArray &out, QStringView line)
{
    const qsizetype mark = out.size();
    bool fits = true, high = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const uchar b = codePageByte(c);
        // "?" is also the answer for a character the page lacks, so only a "?" that does not come
        // from a real question mark means the line does not fit.
        if (b == '?' && c != u'?') {
            fits = false;
            break;
        }
        high = high || b >= 0x80;
        out.append(char(b));
    }
    if (fits && !high)
        return;
    // Code-page bytes that form UTF-8 would read back as other letters.
    if (fits && !readUtf8Line(QByteArrayView(out).sliced(mark), nullptr))
        return;
    // Drops only this line's code-page bytes; the lines before mark stay. The whole line is then
    // written again in UTF-8, since the reader decides for a line as a whole.
    out.truncate(mark);
    out.append(line.toUtf8());
}

} // namespace

QString trimLeftBlanks(QStringView text)
{
    qsizetype b = 0;
    while (b < text.size() && text[b] == u' ')
        ++b;
    return text.mid(b).toString();
}

QStringView blankTrimmed(QStringView text)
{
    // In a text of blanks only, b runs up to e, the second loop stops at once and the view is
    // empty.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b);
}

QString trimBlanks(QStringView text)
{
    return blankTrimmed(text).toString();
}

qsizetype inStr(QStringView text, QStringView needle)
{
    // Tested before the needle, so that an empty needle in an empty text gives 0 and not 1.
    if (text.isEmpty())
        return 0;
    if (needle.isEmpty())
        return 1;
    return text.indexOf(needle) + 1;
}

qsizetype charSizeAt(QStringView text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return 0;
    // A surrogate half without its partner counts as one unit, so a reader stepping by this size
    // still moves on.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

qsizetype charSizeBefore(QStringView text, qsizetype end)
{
    if (end <= 0 || end > text.size())
        return 0;
    return text[end - 1].isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate() ? 2 : 1;
}

uchar codePageByte(QChar c)
{
    const char16_t u = c.unicode();
    // Here the page and Unicode share their numbers; only 0x80 to 0x9F need the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return uchar(u);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == u && u != 0)
            return uchar(0x80 + i);
    }
    if (u >= 0x80 && u <= 0x9F && kHighControls[u - 0x80] == 0)
        return uchar(u); // the undefined bytes round-trip through their control characters
    // Control characters whose byte holds a letter or sign end here too: U+0080 gives "?", because
    // byte 0x80 is U+20AC.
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
        // For a pair, i now stands on the low half, which the page lacks, so the pair gives its
        // single "?".
        out.append(char(codePageByte(text[i])));
    }
    return out;
}

QString fromCodePage(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = codePageChar(uchar(bytes[i]));
    return out;
}

QByteArray toFileText(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // Between the CR and the LF of a CRLF lies an empty line, which adds no bytes, so the pair
        // comes through unchanged.
        appendLineBytes(out, text.sliced(start, i - start));
        out.append(char(c.unicode()));
        start = i + 1;
    }
    // The rest after the last break, empty when the text ends with one.
    appendLineBytes(out, text.sliced(start));
    return out;
}

QString fromFileText(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype start = 0;
    // Cutting before decoding cannot split a character: in UTF-8 the bytes of a multi-byte
    // character are all above 0x7F, so none equals CR or LF.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        appendLineText(out, bytes.sliced(start, i - start));
        out.append(QLatin1Char(c));
        start = i + 1;
    }
    appendLineText(out, bytes.sliced(start));
    return out;
}

} // namespace vantry
