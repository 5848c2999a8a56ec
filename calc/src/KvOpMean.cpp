/*
 * Averages the cell values of a range: the lambda run by CalculateOverRange divides the cells' sum
 * by the number of cells in the list.
 */
#include "kvcalc/KvOpMean.h"

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMean>({"MEAN", "mean"});
} // namespace

KvOpMean::KvOpMean()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    m_intNumOperands = 4;
}

KvOpMean::~KvOpMean() = default;

int KvOpMean::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, [](const std::vector<KvCellData*>& vecCells) {
        // Every listed cell counts in the divisor, whatever its text holds: a sum of 6 over 4
        // cells gives 1.5. The list must not be empty, or the divisor is 0.
        return SumOfCells(vecCells) / static_cast<double>(vecCells.size());
    });
}

int KvOpMean::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpMean::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
