#pragma once
// Numbers of the date dialog's edits.

#include <stdlib.h>

#include <climits>
#include <cstdio>
#include <string>

#include "KvCLocale.h"

namespace KV {
namespace KvGui {

inline std::string DecimalText(int intValue)
{
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", intValue);
    return szText;
}

// The number a text begins with, as atoi reads it (0 for none: "MM" is 0),
// but a number past the int range stops at its end instead of being
// undefined.
inline int NumberText(const std::string& strText)
{
    const long long lngValue = strtoll_l(strText.c_str(), nullptr, 10, CLocale());
    if (lngValue > INT_MAX)
        return INT_MAX;
    if (lngValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(lngValue);
}

} // namespace KvGui
} // namespace KV
