#include "KvFormatFixed.h"

#include <charconv>
#include <cstdint>

namespace KV {
namespace KvCalc {

std::string FormatFixed(double dblValue, int intDecimals, int intWidth)
{
    // The longest "%f" text of a double is a sign, 309 digits, the point and
    // the decimals, so the buffer holds every value whole. to_chars gives the
    // very characters of "%f" in the C locale (the same exact rounding,
    // "inf", "nan" and "-nan"), without the stream machinery that made the
    // text the dearest part of an evaluation step.
    char szBuffer[340];
    if (intDecimals < 0 || intDecimals > 16)
        intDecimals = 6;
    const std::to_chars_result objResult =
        std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dblValue, std::chars_format::fixed, intDecimals);
    if (objResult.ec != std::errc())
        return std::string();
    const auto intLength = static_cast<int>(objResult.ptr - szBuffer);
    std::string strText;
    if (intWidth > intLength)
        strText.assign(static_cast<size_t>(intWidth - intLength), ' ');
    strText.append(szBuffer, objResult.ptr);
    return strText;
}

namespace {

// Past the blanks strtod and strtol skip, and past a sign (true for minus).
const char* SkipToDigits(const char* szText, bool& blnNegative)
{
    while (*szText == ' ' || (*szText >= '\t' && *szText <= '\r'))
        ++szText;
    blnNegative = *szText == '-';
    if (*szText == '-' || *szText == '+')
        ++szText;
    return szText;
}

} // namespace

double ReadLeadingDouble(const std::string& strText)
{
    bool blnNegative = false;
    const char* szStart = SkipToDigits(strText.c_str(), blnNegative);
    // from_chars takes no sign of its own besides '-', so the sign is applied here.
    if (*szStart == '-' || *szStart == '+')
        return 0.0;
    double dblValue = 0.0;
    const char* szEnd = strText.c_str() + strText.size();
    const std::from_chars_result objResult = std::from_chars(szStart, szEnd, dblValue);
    if (objResult.ptr == szStart)
        return 0.0;
    return blnNegative ? -dblValue : dblValue;
}

long ReadLeadingLong(const std::string& strText)
{
    bool blnNegative = false;
    const char* szStart = SkipToDigits(strText.c_str(), blnNegative);
    if (*szStart < '0' || *szStart > '9')
        return 0;
    const char* szEnd = szStart;
    int64_t llngValue = 0;
    // Digits past the 32-bit range only keep the value at its bound.
    for (; *szEnd >= '0' && *szEnd <= '9'; ++szEnd) {
        if (llngValue <= INT32_MAX)
            llngValue = llngValue * 10 + (*szEnd - '0');
    }
    if (blnNegative)
        llngValue = -llngValue;
    if (llngValue > INT32_MAX)
        return INT32_MAX;
    if (llngValue < INT32_MIN)
        return INT32_MIN;
    return static_cast<long>(llngValue);
}

} // namespace KvCalc
} // namespace KV
