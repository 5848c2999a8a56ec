// Signals: one emission reaching 1, 10 and 100 member-function slots, beside
// a loop over a vector of std::function.
#include <functional>
#include <vector>

#include "kelbase/KelHasSlots.h"
#include "kvcore/KelSignal00.h"

#include "bench_main.h"

using namespace KEL;

namespace {

// Both benchmarks raise the same plain counter, so their rows differ by the cost of reaching the
// slot. Register passes the slot count as the benchmark argument, and each function builds its
// slots before the timed loop, leaving connection out of the measured time.
class Counter : public KelHasSlots {
public:
    void Tick() { ++m_lngTicks; }
    long m_lngTicks = 0;
};

void EmitOurs(benchmark::State& state)
{
    const int intSlots = static_cast<int>(state.range(0));
    Counter objCounter;
    // Declared after the counter, so it is destroyed first, while its receiver still exists.
    KelSignal00 sigTick;
    for (int i = 0; i < intSlots; ++i)
        sigTick.SlotConnect(&objCounter, &Counter::Tick);
    for (auto _ : state)
        sigTick.Emit();
    benchmark::DoNotOptimize(objCounter.m_lngTicks);
    // Items are slot calls, not emissions: 1000 iterations with 10 slots count as 10000.
    state.SetItemsProcessed(state.iterations() * intSlots);
}

void EmitRef(benchmark::State& state)
{
    const int intSlots = static_cast<int>(state.range(0));
    Counter objCounter;
    std::vector<std::function<void()>> arrSlots;
    for (int i = 0; i < intSlots; ++i)
        arrSlots.emplace_back([&objCounter] { objCounter.Tick(); });
    for (auto _ : state) {
        for (auto& fnSlot : arrSlots)
            fnSlot();
        // Forces the ticks into memory on each pass, so the compiler cannot merge passes.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(objCounter.m_lngTicks);
    state.SetItemsProcessed(state.iterations() * intSlots);
}

void Register()
{
    for (int intSlots : {1, 10, 100}) {
        std::string strRow = "Signal" + std::to_string(intSlots);
        benchmark::RegisterBenchmark((strRow + "/ours").c_str(), EmitOurs)->Arg(intSlots)->UseRealTime();
        benchmark::RegisterBenchmark((strRow + "/ref").c_str(), EmitRef)->Arg(intSlots)->UseRealTime();
    }
}

} // namespace

KV_BENCH_MAIN(Register)
