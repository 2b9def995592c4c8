// The line ends of the program's texts: CR LF in its files and texts, a lone LF or a lone CR read
// as an end too.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace vantry {

// The lines of a text as the design's line input takes them: each line ends at CR LF, at a lone LF
// or at a lone CR; a last line without an end counts, an end at the very end of the text starts no
// further line. The views point into text.
std::vector<QStringView> splitLines(QStringView text);

// The text with each CR LF as a lone LF, the line break of a text box or a label; a lone CR or LF
// stays as it is.
QString crLfToLf(QString text);

} // namespace vantry
