#pragma once
// What every benchmark program shares: the smoke switch and the main.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace kvbench {

// The smoke pass sets KV_BENCH_SMOKE: tiny inputs, so it only proves each road runs.
inline bool Smoke() { return std::getenv("KV_BENCH_SMOKE") != nullptr; }

}  // namespace kvbench

// Benchmarks are registered at run time (sizes depend on the smoke switch).
#define KV_BENCH_MAIN(REGISTER)                                      \
    int main(int argc, char** argv)                                  \
    {                                                                \
        REGISTER();                                                  \
        benchmark::Initialize(&argc, argv);                          \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))      \
            return 1;                                                \
        benchmark::RunSpecifiedBenchmarks();                         \
        benchmark::Shutdown();                                       \
        return 0;                                                    \
    }
