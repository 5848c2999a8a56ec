#pragma once
// Conversions from the painter's values to what GDI takes.

#include <cmath>
#include <limits>

#include "kvcore/KvColor.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

// GDI takes the low bytes of red, green and blue; alpha is not used.
inline COLORREF ToColorRef(const KvColor& objColor)
{
    return RGB(objColor.m_intRed & 0xff, objColor.m_intGreen & 0xff, objColor.m_intBlue & 0xff);
}

// Truncation toward zero for coordinates; NaN gives 0 and values beyond the
// int range its nearest end, so no conversion is undefined.
inline int TruncToInt(double dblValue)
{
    if (std::isnan(dblValue))
        return 0;
    if (dblValue <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (dblValue >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(dblValue);
}

} // namespace KvCore
} // namespace KV
