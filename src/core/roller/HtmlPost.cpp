/*
 * Builds the post as one string, from the outermost tag inward and back out again. Slots are
 * trimmed once at the start, and the opening and closing halves ask the same test of the same
 * copies, which keeps the tags paired.
 */
#include "core/roller/HtmlPost.h"

#include "core/text/TextRules.h"

namespace vantry {

QString buildHtmlPost(const HtmlPostSlots &settings, const QString &result, const QString &rollCode)
{
    std::array<QString, 8> s;
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = trimBlanks(settings[i]);
    const auto set = [&s](size_t i) { return !s[i].isEmpty(); };
    const QString crlf = QStringLiteral("\r\n");

    QString post;
    if (set(0))
        post += QStringLiteral("<IMG SRC=\"") + s[0] + QStringLiteral("\">");
    if (set(1))
        post += QStringLiteral("<font name=") + s[1] + QLatin1Char('>');
    if (set(2))
        post += QStringLiteral("<font color=") + s[2] + QLatin1Char('>');
    if (set(3))
        post += QStringLiteral("<font size=") + s[3] + QLatin1Char('>');
    if (set(5))
        post += QStringLiteral("<B>");
    if (set(6))
        post += QStringLiteral("<I>");
    if (set(7))
        post += QStringLiteral("<CENTER>");
    // Slot 4 is handled out of number order so that its text falls inside the font, bold, italic
    // and centre tags, directly before the result.
    if (set(4))
        post += crlf + s[4];
    post += trimBlanks(result);
    post += crlf + crlf + QStringLiteral("<font size=1>") + rollCode + QStringLiteral("</font>");
    if (set(7))
        post += QStringLiteral("</CENTER>");
    if (set(6))
        post += QStringLiteral("</I>");
    if (set(5))
        post += QStringLiteral("</B>");
    // One closing tag is needed for each font slot that opened one; slot 0 opens a picture, which
    // has none.
    for (size_t i : {size_t(3), size_t(2), size_t(1)})
        if (set(i))
            post += QStringLiteral("</font>");
    return trimBlanks(post);
}

} // namespace vantry
