// The HTML post of a roll: the last roll's result wrapped in the character's HTML settings (a
// picture, font tags, bold, italic, centred, a line of text before the result), with the roll code
// in small print under it, ready to be pasted into a web page.
#pragma once

#include <QString>
#include <array>

namespace vantry {

// The post's settings, by slot: 0 picture address, 1 font name, 2 font colour, 3 font size,
// 4 text before the result, 5 bold, 6 italic, 7 centred ("X" or empty).
using HtmlPostSlots = std::array<QString, 8>;

// The post's text: the opening tags of the set slots, the result text without surrounding blanks,
// two line breaks, the roll code in "<font size=1>", then the closing tags in reverse order; the
// whole without leading and trailing blanks (line breaks stay). A slot counts as set when it is
// not empty once blanks at both ends are removed.
QString buildHtmlPost(const HtmlPostSlots &settings, const QString &result, const QString &rollCode);

} // namespace vantry
