// The one entry point of the benchmark executable: every other file in this folder only registers
// benchmarks. The windows they keep are torn down before main returns.
#include <benchmark/benchmark.h>

#include "BenchSheets.h"

#include <vector>

namespace vantry::bench {

namespace {
std::vector<std::function<void()>> &teardowns()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void atBenchEnd(std::function<void()> teardown)
{
    teardowns().push_back(std::move(teardown));
}

} // namespace vantry::bench

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The last window kept is torn down first; the one that made the application goes last.
    auto &list = vantry::bench::teardowns();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)();
    list.clear();
    return 0;
}
