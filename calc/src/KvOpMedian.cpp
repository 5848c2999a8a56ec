/*
 * Finds the median cell value of a range. The lambda run by CalculateOverRange copies the values
 * out, sorts the copy and takes its middle.
 */
#include "kvcalc/KvOpMedian.h"

#include <algorithm>

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMedian>({"MEDIAN", "median"});
} // namespace

KvOpMedian::KvOpMedian()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    m_intNumOperands = 2;
}

KvOpMedian::~KvOpMedian() = default;

int KvOpMedian::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, [](const std::vector<KvCellData*>& vecCells) {
        // The cell list is const and holds pointers, so sorting a separate vector of values leaves
        // the order of the cells alone.
        std::vector<double> vecValues;
        vecValues.reserve(vecCells.size());
        for (const KvCellData* ptrCell : vecCells)
            vecValues.push_back(CellValue(ptrCell));
        std::sort(vecValues.begin(), vecValues.end());
        const size_t uintMiddle = vecValues.size() / 2;
        if (vecValues.size() % 2 == 1)
            return vecValues[uintMiddle];
        // For an even count the two middle values are averaged: 1, 3, 5, 10 has uintMiddle 2, so
        // (3 + 5) / 2 gives 4. The list must hold a cell, or uintMiddle - 1 wraps round.
        return (vecValues[uintMiddle - 1] + vecValues[uintMiddle]) / 2.0;
    });
}

int KvOpMedian::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpMedian::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
