#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>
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

// Polls the condition every 10 ms until it holds or the time, scaled as
// above, has passed; what the condition says last.
inline bool WaitUntil(const std::function<bool()>& fnDone,
                      std::chrono::milliseconds objLimit = std::chrono::seconds(10))
{
    const auto objDeadline = std::chrono::steady_clock::now() + objLimit * TimeScale();
    while (std::chrono::steady_clock::now() < objDeadline) {
        if (fnDone())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fnDone();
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
