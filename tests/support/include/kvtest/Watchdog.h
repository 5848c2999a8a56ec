#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

namespace kvtest {

// How many times longer than a plain build the sanitizer builds may take:
// KV_TEST_TIME_SCALE (a whole number, 1 when unset), set by their make targets.
inline int TimeScale()
{
    const char* szScale = std::getenv("KV_TEST_TIME_SCALE");
    const int intScale = szScale ? std::atoi(szScale) : 1;
    return intScale > 0 ? intScale : 1;
}

// Runs a scenario that would spin for ever on a re-entered lock; a hang
// ends the test program at once instead of stalling the run.
template <class F>
void RunWithWatchdog(F&& fnScenario, std::chrono::seconds objLimit = std::chrono::seconds(20))
{
    auto objDone = std::async(std::launch::async, std::forward<F>(fnScenario));
    if (objDone.wait_for(objLimit * TimeScale()) != std::future_status::ready) {
        std::fprintf(stderr, "watchdog: scenario did not finish\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    objDone.get();
}

} // namespace kvtest
