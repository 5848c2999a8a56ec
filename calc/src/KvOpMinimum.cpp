/*
 * Finds the smallest cell value of a range. CalculateOverRange passes the cells to the lambda,
 * which keeps a running minimum over CellValue.
 */
#include "kvcalc/KvOpMinimum.h"

#include "KvOpRegistration.h"
#include "KvRangeProcedure.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMinimum>({"MIN", "min"});
} // namespace

KvOpMinimum::KvOpMinimum()
    : m_blnSheetOperand(false), m_lngRow1(-1), m_lngCol1(-1), m_lngRow2(-1), m_lngCol2(-1)
{
    m_intNumOperands = 2;
}

KvOpMinimum::~KvOpMinimum() = default;

int KvOpMinimum::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return CalculateOverRange(*this, vecRpn, blnOk, intOpIndex, [](const std::vector<KvCellData*>& vecCells) {
        // Starting from 0.0 would report 0 for a range of only positive values; from the first
        // cell, 7 and 4 give 4. The list must therefore hold at least one cell.
        double dblMin = CellValue(vecCells.front());
        // Only a strictly smaller value replaces the minimum, so not a number in a later cell is
        // passed over.
        for (const KvCellData* ptrCell : vecCells)
            dblMin = CellValue(ptrCell) < dblMin ? CellValue(ptrCell) : dblMin;
        return dblMin;
    });
}

int KvOpMinimum::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    return CheckRangeOperands(vecRpn, blnOk, intOpIndex, intCount);
}

int KvOpMinimum::CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    return CollectCells(*this, vecRpn, intOpIndex);
}

} // namespace KvCalc
} // namespace KV
