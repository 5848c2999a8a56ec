#include "KvFormatFixed.h"

#include <cstdio>

namespace KV {
namespace KvCalc {

std::string FormatFixed(double dblValue)
{
    // Most values fit the stack buffer; a longer text is sized and printed again.
    char szBuffer[64];
    const int intLength = std::snprintf(szBuffer, sizeof(szBuffer), "%f", dblValue);
    if (intLength < 0)
        return std::string();
    if (intLength < static_cast<int>(sizeof(szBuffer)))
        return std::string(szBuffer, static_cast<size_t>(intLength));
    std::string strText(static_cast<size_t>(intLength), '\0');
    std::snprintf(strText.data(), strText.size() + 1, "%f", dblValue);
    return strText;
}

} // namespace KvCalc
} // namespace KV
