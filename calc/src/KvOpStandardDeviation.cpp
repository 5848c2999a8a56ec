/*
 * Computes the standard deviation of a range's cell values. Calculate gives CalculateOverRange a
 * lambda that takes the square root of what VarianceOfCells returns for the cells.
 */
#include "kvcalc/KvOpStandardDeviation.h"

#include <cmath>

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpStandardDeviation>({"STDEV", "stdev"});
} // namespace

KvOpStandardDeviation::KvOpStandardDeviation()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    m_intNumOperands = 4;
}

KvOpStandardDeviation::~KvOpStandardDeviation() = default;

int KvOpStandardDeviation::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, [](const std::vector<KvCellData*>& vecCells) {
        // A variance of 9 gives 3. The divisor and the treatment of short lists are settled in
        // VarianceOfCells, so a change there changes this result too; a variance that is not a
        // number stays so.
        return std::pow(VarianceOfCells(vecCells), 0.5);
    });
}

int KvOpStandardDeviation::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex,
                                         int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpStandardDeviation::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
