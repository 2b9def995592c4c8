/*
 * Cuts a text into lines without copying characters, and separately reduces CR LF pairs to single
 * LFs.
 */
#include "core/text/LineEnds.h"

namespace vantry {

std::vector<QStringView> splitLines(QStringView text)
{
    std::vector<QStringView> lines;
    lines.reserve(text.size() / 16 + 1);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.push_back(text.mid(start, i - start));
        // Steps over the LF of a pair, so "a\r\nb" gives two lines and not an empty third between
        // them.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back(text.mid(start));
    return lines;
}

QString crLfToLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace vantry
