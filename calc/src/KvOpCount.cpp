/*
 * Counts the cells of a range whose text reads as a number. Calculate hands CalculateOverRange a
 * lambda that asks IsNumeric about the text of each cell it is given, so an empty list counts 0.0.
 */
#include "kvcalc/KvOpCount.h"

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpCount>({"COUNT", "count"});
} // namespace

KvOpCount::KvOpCount()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    m_intNumOperands = 4;
}

KvOpCount::~KvOpCount() = default;

int KvOpCount::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, [](const std::vector<KvCellData*>& vecCells) {
        double dblCount = 0.0;
        for (const KvCellData* ptrCell : vecCells)
            dblCount += IsNumeric(ptrCell->m_strData) ? 1.0 : 0.0;
        return dblCount;
    });
}

// Skips leading spaces, then wants a digit, '-' or '.', and after it digits or dots: " -12.5"
// passes, "12a" and "1e5" do not. Empty or all-space text is refused.
bool KvOpCount::IsNumeric(const std::string& strText)
{
    size_t i = strText.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    const auto fnDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (!fnDigit(strText[i]) && strText[i] != '-' && strText[i] != '.')
        return false;
    // For a lone "-" the index equals the size, where std::string yields the null character, so
    // the text is refused.
    if (strText[i] == '-' && !fnDigit(strText[i + 1]))
        return false;
    for (++i; i < strText.size(); ++i) {
        const char ch = strText[i];
        // A line end or tab after the number does no harm: "5\r\n" still counts.
        if (ch == '\r' || ch == '\t' || ch == '\n')
            continue;
        if (!fnDigit(ch) && ch != '.')
            return false;
    }
    return true;
}

int KvOpCount::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpCount::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
