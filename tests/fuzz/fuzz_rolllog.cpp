// A roll log RADO<n>.rol: read as the Monitor shows it, the shown text read again is the same, and
// every line of it is found by the check whether a roll is logged already.
#include "FuzzSupport.h"

#include "core/monitor/RollLog.h"
#include "core/text/TextRules.h"

#include <QBuffer>

using namespace vantry;
using namespace vantry::fuzz;

namespace {

std::optional<QString> readFrom(QByteArray bytes)
{
    QBuffer log(&bytes);
    log.open(QIODevice::ReadOnly);
    return readRollLog(log);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const std::optional<QString> shown = readFrom(bytes);
    require(shown.has_value(), "a log in memory is read");
    const QByteArray again = toFileText(*shown);
    require(readFrom(again) == shown, "the shown log read again is the same");

    // The last line of the log, as a header: the log holds it.
    const QString text = *shown;
    const qsizetype end = text.size() - 2;
    if (end > 0) {
        const qsizetype start = text.lastIndexOf(QLatin1StringView("\r\n"), end - 1);
        const QString last = text.mid(start < 0 ? 0 : start + 2, end - (start < 0 ? 0 : start + 2));
        if (!trimLeftBlanks(last).isEmpty()) {
            QByteArray copy = again;
            QBuffer log(&copy);
            log.open(QIODevice::ReadOnly);
            require(rollLogHolds(log, last) == RollLogCheck::Holds, "a log holds its own last line");
        }
    }
    return 0;
}
