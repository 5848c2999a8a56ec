/*
 * Reads cell references such as "R12C3": ParseCellReference checks the letters and leaves both
 * numbers to ParseInteger, whose length output tells it where the column letter must stand.
 */
#include "KvCellReference.h"

#include "KvCharClass.h"

namespace KV {
namespace KvCalc {

bool ParseInteger(const std::string& strText, int32_t intPos, int32_t& intLength, int32_t& intValue)
{
    const int32_t intSize = static_cast<int32_t>(strText.size());
    if (intPos < 0 || intPos >= intSize || !IsDigitOrPoint(strText[intPos]))
        return false;
    int32_t intEnd = intPos;
    // Points belong to the run but end the value: "12.5" gives length 4 and value 12, and ".5"
    // gives 0.
    while (intEnd < intSize && IsDigitOrPoint(strText[intEnd]))
        ++intEnd;
    // Accumulated in 64 bits so that a run past the 32-bit range is refused
    // instead of wrapping.
    int64_t lngValue = 0;
    for (int32_t i = intPos; i < intEnd && IsDigit(strText[i]); ++i) {
        lngValue = lngValue * 10 + (strText[i] - '0');
        if (lngValue > INT32_MAX)
            return false;
    }
    intLength = intEnd - intPos;
    intValue = static_cast<int32_t>(lngValue);
    return true;
}

bool ParseCellReference(const std::string& strText, int32_t& intRow, int32_t& intColumn)
{
    intRow = -1;
    intColumn = -1;
    if (strText.empty() || (strText[0] != 'R' && strText[0] != 'r'))
        return false;
    int32_t intLength = 0;
    int32_t intParsedRow = 0;
    if (!ParseInteger(strText, 1, intLength, intParsedRow))
        return false;
    const size_t uintC = 1 + static_cast<size_t>(intLength);
    // For "R12C3" the length is 2, so the C is expected at index 3, and at least one character
    // must follow it.
    if (uintC + 1 >= strText.size() || (strText[uintC] != 'C' && strText[uintC] != 'c'))
        return false;
    int32_t intParsedColumn = 0;
    if (!ParseInteger(strText, static_cast<int32_t>(uintC + 1), intLength, intParsedColumn))
        return false;
    // Stored only now, so a bad column does not leave a valid row behind.
    intRow = intParsedRow;
    intColumn = intParsedColumn;
    return true;
}

} // namespace KvCalc
} // namespace KV
