// Locks: the framework's spin lock beside std::mutex, alone and with eight
// threads fighting over one counter.
#include <mutex>

#include "kelbase/KelGUID128.h"
#include "kelbase/KelSpinLock.h"

#include "bench_main.h"

using namespace KEL;

namespace {

void UncontendedOurs(benchmark::State& state)
{
    KelSpinLock objLock;
    KelGUID128 objOwner;
    for (auto _ : state) {
        objLock.lock(objOwner);
        objLock.unlock(objOwner);
    }
    benchmark::DoNotOptimize(objLock.isLocked());
}

void UncontendedRef(benchmark::State& state)
{
    std::mutex objLock;
    for (auto _ : state) {
        objLock.lock();
        objLock.unlock();
    }
    benchmark::DoNotOptimize(&objLock);
}

// Shared by the threads of one contended run.
KelSpinLock s_objSpin;
std::mutex s_objMutex;
long s_lngCounter = 0;

void ContendedOurs(benchmark::State& state)
{
    KelGUID128 objOwner;
    for (auto _ : state) {
        s_objSpin.lock(objOwner);
        ++s_lngCounter;
        s_objSpin.unlock(objOwner);
    }
}

void ContendedRef(benchmark::State& state)
{
    for (auto _ : state) {
        std::lock_guard<std::mutex> objGuard(s_objMutex);
        ++s_lngCounter;
    }
}

void Register()
{
    benchmark::RegisterBenchmark("LockUncontended/ours", UncontendedOurs)->UseRealTime();
    benchmark::RegisterBenchmark("LockUncontended/ref", UncontendedRef)->UseRealTime();
    // Time per increment across all threads: real time over all iterations.
    benchmark::RegisterBenchmark("LockContended8/ours", ContendedOurs)->Threads(8)->UseRealTime();
    benchmark::RegisterBenchmark("LockContended8/ref", ContendedRef)->Threads(8)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
