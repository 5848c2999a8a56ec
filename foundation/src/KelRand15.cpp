/*
 * Produces pseudo-random integers from 0 to 32767 out of one linear congruential state shared by
 * all callers. The state is seeded on first use and can be replaced with a chosen seed; a mutex
 * guards each step and each reseed.
 */
#include "kelbase/KelRand15.h"

#include <chrono>
#include <mutex>
#include <random>

namespace KEL {

namespace {

uint32_t EntropySeed()
{
    try {
        return std::random_device{}();
    } catch (...) {
        // No entropy source: the clock still differs from run to run.
        return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

struct Rand15State {
    Rand15State() : uintState(EntropySeed()) {}

    std::mutex objMutex;
    uint32_t uintState;
};

Rand15State& State()
{
    // Built on the first call, which the language makes thread-safe.
    static Rand15State objState;
    return objState;
}

} // namespace

int rand15()
{
    Rand15State& objState = State();
    std::lock_guard<std::mutex> objGuard(objState.objMutex);
    objState.uintState = objState.uintState * 214013u + 2531011u;
    // Keeps bits 16 to 30: seed 1 steps to 2745024, which gives 41.
    return static_cast<int>((objState.uintState >> 16) & 0x7fff);
}

void srand15(uint32_t uintSeed)
{
    Rand15State& objState = State();
    std::lock_guard<std::mutex> objGuard(objState.objMutex);
    objState.uintState = uintSeed;
}

} // namespace KEL
