#pragma once
// The clamped steps of the integer range widgets (slider, scroll bars, spin
// box): the sum is formed without overflow and clamped only at the end the
// step moves towards, as the widgets' steps are defined.

#include <climits>
#include <cstdint>

namespace KV {
namespace KvGui {

inline int ClampToInt(int64_t lngValue)
{
    return lngValue > INT_MAX ? INT_MAX : lngValue < INT_MIN ? INT_MIN : static_cast<int>(lngValue);
}

// value + step, lowered to the maximum when above it.
inline int StepUp(int intValue, int intStep, int intMax)
{
    const int64_t lngValue = static_cast<int64_t>(intValue) + intStep;
    return ClampToInt(lngValue > intMax ? intMax : lngValue);
}

// value - step, raised to the minimum when below it.
inline int StepDown(int intValue, int intStep, int intMin)
{
    const int64_t lngValue = static_cast<int64_t>(intValue) - intStep;
    return ClampToInt(lngValue < intMin ? intMin : lngValue);
}

} // namespace KvGui
} // namespace KV
