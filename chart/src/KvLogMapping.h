#pragma once

#include <cmath>

// The logarithmic mapping shared by the logarithmic and the power scale, in
// single precision as the tick walk expects.
namespace KV {
namespace KvChart {

inline float LogModelToView(float sngScale, float sngOrigin, float sngModel)
{
    const float sngLog = static_cast<float>(std::log10(static_cast<double>(sngModel)));
    return sngScale * sngLog + sngOrigin;
}

inline float LogViewToModel(float sngScale, float sngOrigin, float sngView)
{
    const float sngExponent = (sngView - sngOrigin) / sngScale;
    return static_cast<float>(std::pow(10.0, static_cast<double>(sngExponent)));
}

} // namespace KvChart
} // namespace KV
