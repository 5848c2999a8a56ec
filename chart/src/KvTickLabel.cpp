#include "KvTickLabel.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace KV {
namespace KvChart {

namespace {

// Up to two decimal digits from position i; i moves past them.
void SkipDigits(const std::string& strText, std::size_t& i, int& intCount)
{
    intCount = 0;
    while (i < strText.size() && std::isdigit(static_cast<unsigned char>(strText[i]))) {
        ++i;
        ++intCount;
    }
}

} // namespace

bool IsTickLabelFormat(const std::string& strFormat)
{
    // The text goes to snprintf, which stops at the first null character.
    if (strFormat.find('\0') != std::string::npos)
        return false;
    int intConversions = 0;
    for (std::size_t i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] != '%')
            continue;
        ++i;
        if (i < strFormat.size() && strFormat[i] == '%')
            continue;
        while (i < strFormat.size() && std::strchr("-+ #0", strFormat[i]))
            ++i;
        int intDigits = 0;
        SkipDigits(strFormat, i, intDigits);
        if (intDigits > 2)
            return false;
        if (i < strFormat.size() && strFormat[i] == '.') {
            ++i;
            SkipDigits(strFormat, i, intDigits);
            if (intDigits > 2)
                return false;
        }
        if (i < strFormat.size() && strFormat[i] == 'l')
            ++i;
        if (i >= strFormat.size() || !std::strchr("fFeEgGaA", strFormat[i]))
            return false;
        if (++intConversions > 1)
            return false;
    }
    return true;
}

std::string FormatTickLabel(const std::string& strFormat, double dblValue)
{
    const char* szFormat = IsTickLabelFormat(strFormat) ? strFormat.c_str() : "%3.1f";
    char szText[32];
    // The format has been checked to take exactly this one double, or none.
    const int intWritten = std::snprintf(szText, sizeof szText, szFormat, dblValue);
    if (intWritten < 0)
        return std::string();
    return std::string(szText);
}

} // namespace KvChart
} // namespace KV
