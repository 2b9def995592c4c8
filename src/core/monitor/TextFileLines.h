// Line-by-line reading of the Monitor's text files (the roll logs and the roll history), which grow
// without end: one line in memory at a time, each read as fromFileText reads it, lines ended by CR LF,
// a lone LF or a lone CR as the design's line input takes them.
#pragma once

#include <QString>

class QIODevice;

#include <functional>

namespace vantry {

// Calls `line` for every line of a device open for reading (a file, or bytes in memory) in order
// until it returns false. False when it cannot be read to its end.
bool forEachLine(QIODevice &device, const std::function<bool(const QString &line)> &line);

} // namespace vantry
