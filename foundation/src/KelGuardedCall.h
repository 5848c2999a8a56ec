#pragma once
// No exception leaves the library: an entry point runs its work through
// GuardedCall, which turns an exception into the failure result and leaves a
// line in the trace file "Exceptions.txt" saying where and what.

#include <exception>
#include <utility>

#include "kelbase/KelDebugPrinter.h"

namespace KEL {

template <class F>
int GuardedCall(const char* ptrWhere, F&& fnWork, int intFailure = -1)
{
    try {
        return std::forward<F>(fnWork)();
    } catch (const std::exception& objError) {
        LocalDebugPrint("Exceptions.txt", "", "%s: %s\n", ptrWhere, objError.what());
    } catch (...) {
        LocalDebugPrint("Exceptions.txt", "", "%s: an exception of unknown type\n", ptrWhere);
    }
    return intFailure;
}

} // namespace KEL
