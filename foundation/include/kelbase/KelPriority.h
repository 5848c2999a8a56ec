/*
 * Names thread priority levels; numbers ascend but skip 6, 7 and 9.
 */
#pragma once

namespace KEL {

enum KelPriority {
    IdlePriority = 0,
    LowestPriority = 1,
    LowPriority = 2,
    NormalPriority = 3,
    HighPriority = 4,
    HighestPriority = 5,
    TimeCriticalPriority = 8,
    InheritPriority = 10
};

} // namespace KEL
