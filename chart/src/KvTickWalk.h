#pragma once

#include <cmath>

// The model values at which an axis puts its ticks and grid lines. The walk
// is in single precision (m += step) with a margin of 0.001 on the upper
// bound, as the axes' tick positions and labels are pinned to it. It never
// starts on bounds or steps it could not finish with, and stops when a step
// no longer moves the value or after more ticks than any drawable axis has.
namespace KV {
namespace KvChart {

constexpr int kvMaxTicks = 100000;

// fnTick(m) for m = LB, LB + step, ... up to UB.
template <class F>
void WalkLinearTicks(float sngLB, float sngUB, float sngStep, F&& fnTick)
{
    if (!std::isfinite(sngLB) || !std::isfinite(sngUB) || !std::isfinite(sngStep) || !(sngStep > 0.0f))
        return;
    float m = sngLB;
    for (int i = 0; i < kvMaxTicks && static_cast<double>(sngUB) + 0.001 > static_cast<double>(m); ++i) {
        fnTick(m);
        const float sngNext = m + sngStep;
        if (sngNext == m)
            return;
        m = sngNext;
    }
}

// fnTick(m, blnLabel) for m = LB, 2 LB, ... 9 LB, 10 LB, 20 LB, ... up to UB;
// blnLabel is true for the first tick and for each decade tick.
template <class F>
void WalkLogTicks(float sngLB, float sngUB, F&& fnTick)
{
    if (!std::isfinite(sngLB) || !std::isfinite(sngUB) || !(sngLB > 0.0f))
        return;
    float sngStep = sngLB;
    float sngDecade = static_cast<float>(static_cast<double>(sngLB) * 10.0);
    float m = sngLB;
    for (int i = 0; i < kvMaxTicks && static_cast<double>(sngUB) + 0.001 > static_cast<double>(m); ++i) {
        const bool blnDecade = m >= sngDecade;
        fnTick(m, i == 0 || blnDecade);
        if (blnDecade) {
            sngStep = sngDecade;
            sngDecade = 10.0f * sngDecade;
        }
        const float sngNext = m + sngStep;
        if (sngNext == m)
            return;
        m = sngNext;
    }
}

} // namespace KvChart
} // namespace KV
