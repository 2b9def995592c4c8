// The one entry point of the benchmark executable: every other file in this folder only registers
// benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
