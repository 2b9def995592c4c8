// RollHist.txt: read line by line from the file, as the Roll History window does, and from the whole
// text split into lines at once; both readings list the same rolls.
#include "FuzzSupport.h"

#include "core/monitor/RollHistReader.h"
#include "core/text/LineEnds.h"
#include "core/text/TextRules.h"

#include <QBuffer>

using namespace vantry;
using namespace vantry::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = bytesOf(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const std::vector<RollHistEntry> byLines = readRollHist(file);
    const QString text = fromFileText(bytes);
    RollHistParser parser;
    for (QStringView line : splitLines(text))
        parser.addLine(line);
    const std::vector<RollHistEntry> &whole = parser.entries();
    require(byLines.size() == whole.size(), "both readings list as many rolls");
    for (size_t i = 0; i < whole.size(); ++i) {
        const RollHistEntry &a = byLines[i], &b = whole[i];
        require(a.rollNumber == b.rollNumber && a.dateTime == b.dateTime && a.character == b.character
                && a.rollCode == b.rollCode && a.sortKey == b.sortKey && a.result == b.result,
            "both readings list the same rolls");
    }
    return 0;
}
