// Opening a character sheet: reading a full .chr file from its bytes into the plain sheet, and the
// writer's turn for a save.
#include <benchmark/benchmark.h>

#include "BenchSheets.h"
#include "core/files/ChrSheet.h"

using namespace vantry;
using vantry::bench::fullSheet;

namespace {


void BM_ReadFullSheet(benchmark::State &state)
{
    const QByteArray bytes = writeChrSheet(fullSheet());
    for (auto _ : state) {
        ChrReadResult r = readChrSheet(bytes);
        benchmark::DoNotOptimize(r);
        if (!r.ok)
            state.SkipWithError("the sheet did not read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadFullSheet)->Unit(benchmark::kMicrosecond);

void BM_WriteFullSheet(benchmark::State &state)
{
    const ChrSheet sheet = fullSheet();
    for (auto _ : state) {
        QByteArray bytes = writeChrSheet(sheet);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteFullSheet)->Unit(benchmark::kMicrosecond);

} // namespace
