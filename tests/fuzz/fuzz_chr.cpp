// A .chr sheet: whatever opens survives save, open, save, and the second save equals the first,
// except for what the format itself does: the rows of disciplines, backgrounds and merits move up
// over the rows left empty, each list on its own, so a background line may come before a merit line
// it followed. The second save then holds the same lines, and a third equals the second.
#include "FuzzSupport.h"

#include "core/files/ChrSheet.h"

using namespace vantry;
using namespace vantry::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ChrReadResult read = readChrSheet(bytesOf(data, size));
    if (!read.ok)
        return 0;
    const QByteArray first = writeChrSheet(read.sheet);
    const ChrReadResult again = readChrSheet(first);
    require(again.ok, "a saved sheet opens again");
    require(again.hasKeyedLines, "a saved sheet has its keyed lines");
    const QByteArray second = writeChrSheet(again.sheet);
    if (second == first)
        return 0;
    require(sortedLines(second) == sortedLines(first), "the second save holds the lines of the first");
    require(writeChrSheet(readChrSheet(second).sheet) == second, "the third save equals the second");
    return 0;
}
