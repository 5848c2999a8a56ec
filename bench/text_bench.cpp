// Strings: building a long text from short pieces and writing numbers, with
// the framework's string beside the standard one.
#include <charconv>
#include <string>

#include "kelbase/KelString.h"
#include "kelbase/KelStringAlg.h"

#include "bench_main.h"

using namespace KEL;

namespace {

// Times two jobs in ours and ref pairs, each pair fed the same input in the same order. The append
// pair starts a new string in each iteration, so growing the storage is part of the time. The
// number pair keeps one string throughout and overwrites it.
const char* const s_arrPieces[] = {"A1", "cell", "=SUM(", "12.5", ";", "total", ")", "x"};
constexpr int s_intPieceCount = sizeof(s_arrPieces) / sizeof(s_arrPieces[0]);

// The eight pieces hold 23 characters together, so a full run builds 125000 rounds, or 2875000
// characters, and a smoke run 2875.
int PieceCount() { return kvbench::Smoke() ? 1000 : 1000000; }

void AppendOurs(benchmark::State& state)
{
    const int intCount = PieceCount();
    for (auto _ : state) {
        KelString strText;
        for (int i = 0; i < intCount; ++i)
            strText.append(s_arrPieces[i % s_intPieceCount]);
        benchmark::DoNotOptimize(strText.charString());
    }
    state.SetItemsProcessed(state.iterations() * intCount);
}

void AppendRef(benchmark::State& state)
{
    const int intCount = PieceCount();
    for (auto _ : state) {
        std::string strText;
        for (int i = 0; i < intCount; ++i)
            strText.append(s_arrPieces[i % s_intPieceCount]);
        benchmark::DoNotOptimize(strText.data());
    }
    state.SetItemsProcessed(state.iterations() * intCount);
}

constexpr int s_intNumbers = 1000;

// Mixes signs and lengths without overflow: index 0 gives -3000000, 378 gives -6618, 379 gives
// 1301 and 999 gives 4911081.
int NumberAt(int i) { return (i * 7919) - 3000000; }

void SetNumberOurs(benchmark::State& state)
{
    KelString strText;
    for (auto _ : state) {
        for (int i = 0; i < s_intNumbers; ++i) {
            KelStringAlg::SetNumber(strText, NumberAt(i), 10);
            // Stays inside the inner loop because the next number overwrites this one.
            benchmark::DoNotOptimize(strText.charString());
        }
    }
    state.SetItemsProcessed(state.iterations() * s_intNumbers);
}

void SetNumberRef(benchmark::State& state)
{
    std::string strText;
    // Room enough: the longest number here, -3000000, takes 8 characters.
    char szBuffer[16];
    for (auto _ : state) {
        for (int i = 0; i < s_intNumbers; ++i) {
            auto objResult = std::to_chars(szBuffer, szBuffer + sizeof szBuffer, NumberAt(i), 10);
            // to_chars writes no terminating zero, so the returned end pointer marks the length.
            strText.assign(szBuffer, objResult.ptr);
            benchmark::DoNotOptimize(strText.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * s_intNumbers);
}

void Register()
{
    benchmark::RegisterBenchmark("StringAppend/ours", AppendOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("StringAppend/ref", AppendRef)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("SetNumber/ours", SetNumberOurs)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("SetNumber/ref", SetNumberRef)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
