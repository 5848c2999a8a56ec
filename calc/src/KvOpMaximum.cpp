/*
 * Finds the largest cell value of a range. CalculateOverRange passes the cells to the lambda,
 * which keeps a running maximum over CellValue.
 */
#include "kvcalc/KvOpMaximum.h"

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMaximum>({"MAX", "max"});
} // namespace

KvOpMaximum::KvOpMaximum()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    m_intNumOperands = 3;
}

KvOpMaximum::~KvOpMaximum() = default;

int KvOpMaximum::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, [](const std::vector<KvCellData*>& vecCells) {
        // Starting from the first cell, not from 0.0, keeps ranges of only negative values right:
        // -5 and -2 give -2. It needs at least one cell in the list.
        double dblMax = CellValue(vecCells.front());
        // A later value that is not a number compares false and so never replaces the maximum.
        for (const KvCellData* ptrCell : vecCells)
            dblMax = CellValue(ptrCell) > dblMax ? CellValue(ptrCell) : dblMax;
        return dblMax;
    });
}

int KvOpMaximum::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpMaximum::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
