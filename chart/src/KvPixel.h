#pragma once

#include <cmath>
#include <cstdint>

// The one road from a computed view coordinate to a pixel. Pixels are 32-bit:
// a value that is not finite or whose truncation lies outside that range is
// refused (false) and the output left as it was, because converting it to an
// integer would be undefined.
namespace KV {
namespace KvChart {

inline bool KvTruncPixel(double dblValue, long& lngPixel)
{
    if (!std::isfinite(dblValue))
        return false;
    const double dblWhole = std::trunc(dblValue);
    if (dblWhole < static_cast<double>(INT32_MIN) || dblWhole > static_cast<double>(INT32_MAX))
        return false;
    lngPixel = static_cast<long>(dblWhole);
    return true;
}

} // namespace KvChart
} // namespace KV
