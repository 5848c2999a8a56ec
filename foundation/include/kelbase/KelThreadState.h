/*
 * Numbers the thread states: 0 is stopped, positive values run from paused to normal exit, and
 * negative values mark termination and crash.
 */
#pragma once

namespace KEL {

enum KelThreadState {
    ThreadStopped = 0,
    ThreadPaused = 1,
    ThreadWaiting = 2,
    ThreadRunning = 3,
    ThreadFinished = 4,
    ThreadExitedNormal = 5,
    ThreadTerminated = -1,
    ThreadCrash = -2
};

} // namespace KEL
