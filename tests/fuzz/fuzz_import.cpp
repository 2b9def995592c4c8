// A generator's plain-text sheet: whatever imports is saved as a sheet that opens again, and that
// sheet saved again holds the same lines (rows move up over empty ones, as in fuzz_chr).
#include "FuzzSupport.h"

#include "core/files/ChrSheet.h"
#include "core/files/VtmImport.h"

using namespace vantry;
using namespace vantry::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const VtmImportResult imported = importVtmSheet(bytesOf(data, size));
    if (!imported.ok)
        return 0;
    require(imported.disciplineRows <= 13 && imported.meritLines <= 16, "the rows stay in the sheet's arrays");
    const QByteArray saved = writeChrSheet(imported.sheet);
    const ChrReadResult opened = readChrSheet(saved);
    require(opened.ok, "an imported sheet, saved, opens again");
    require(sortedLines(writeChrSheet(opened.sheet)) == sortedLines(saved), "an imported sheet saved twice holds the same lines");
    return 0;
}
