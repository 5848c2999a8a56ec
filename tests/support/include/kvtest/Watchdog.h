#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

namespace kvtest {

// Runs a scenario that would spin for ever on a re-entered lock; a hang
// ends the test program at once instead of stalling the run.
template <class F>
void RunWithWatchdog(F&& fnScenario, std::chrono::seconds objLimit = std::chrono::seconds(20))
{
    auto objDone = std::async(std::launch::async, std::forward<F>(fnScenario));
    if (objDone.wait_for(objLimit) != std::future_status::ready) {
        std::fprintf(stderr, "watchdog: scenario did not finish\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    objDone.get();
}

} // namespace kvtest
