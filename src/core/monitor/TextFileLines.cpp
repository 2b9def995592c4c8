/*
 * Reads the device LF by LF, then splits each stretch at the CRs inside it.
 */
#include "core/monitor/TextFileLines.h"

#include "core/text/TextRules.h"

#include <QIODevice>

namespace vantry {

bool forEachLine(QIODevice &device, const std::function<bool(const QString &line)> &line)
{
    while (!device.atEnd()) {
        QByteArray bytes = device.readLine();
        // Before the end, a successful read yields at least one byte; without this exit a failing
        // device would loop forever.
        if (bytes.isEmpty())
            return false;
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // A lone CR inside ends a line too.
        qsizetype start = 0;
        for (;;) {
            const qsizetype cr = bytes.indexOf('\r', start);
            // A callback's stop counts as success.
            if (!line(fromFileText(cr < 0 ? bytes.mid(start) : bytes.mid(start, cr - start))))
                return true;
            if (cr < 0)
                break;
            start = cr + 1;
        }
    }
    return true;
}

} // namespace vantry
