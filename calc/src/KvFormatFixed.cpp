#include "KvFormatFixed.h"

#include <charconv>

namespace KV {
namespace KvCalc {

std::string FormatFixed(double dblValue)
{
    // The longest "%f" text of a double is a sign, 309 digits, the point and
    // six decimals (317 characters), so the buffer holds every value whole.
    // to_chars gives the very characters of "%f" in the C locale (the same
    // exact rounding, "inf", "nan" and "-nan"), without the stream machinery
    // that made the text the dearest part of an evaluation step.
    char szBuffer[320];
    const std::to_chars_result objResult =
        std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dblValue, std::chars_format::fixed, 6);
    if (objResult.ec != std::errc())
        return std::string();
    return std::string(szBuffer, objResult.ptr);
}

} // namespace KvCalc
} // namespace KV
