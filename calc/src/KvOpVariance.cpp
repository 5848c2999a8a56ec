/*
 * Replaces a cell range in an RPN list with the sample variance of its cells, so 2, 4 and 6 give 8
 * / 2 = 4. CalculateOverRange drives the work and calls back into CheckOperands and
 * CollectRangeCells on this object.
 */
#include "kvcalc/KvOpVariance.h"

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpVariance>({"VAR", "var"});
} // namespace

KvOpVariance::KvOpVariance()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    // Counts the optional sheet operand before the two corner cells.
    m_intNumOperands = 3;
}

KvOpVariance::~KvOpVariance() = default;

int KvOpVariance::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, VarianceOfCells);
}

int KvOpVariance::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpVariance::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
