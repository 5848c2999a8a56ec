#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "KvCellReference.h"
#include "KvOpProcedure.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvRpnUnit.h"
#include "kvcalc/KvSheetServer.h"
#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

// The shared procedure of the eight range aggregates.

inline double CellValue(const KvCellData* ptrCell) { return std::atof(ptrCell->m_strData.c_str()); }

inline double SumOfCells(const std::vector<KvCellData*>& vecCells)
{
    double dblSum = 0.0;
    for (const KvCellData* ptrCell : vecCells)
        dblSum += CellValue(ptrCell);
    return dblSum;
}

// The sum of squared distances from the mean, over n - 1.
inline double VarianceOfCells(const std::vector<KvCellData*>& vecCells)
{
    const double dblMean = SumOfCells(vecCells) / static_cast<double>(vecCells.size());
    double dblSquares = 0.0;
    for (const KvCellData* ptrCell : vecCells) {
        const double dblDistance = CellValue(ptrCell) - dblMean;
        dblSquares += dblDistance * dblDistance;
    }
    return dblSquares / (static_cast<double>(vecCells.size()) - 1.0);
}

inline int CheckRangeOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    blnOk = true;
    const int64_t lngSize = static_cast<int64_t>(vecRpn.size());
    for (int64_t i = static_cast<int64_t>(intOpIndex) - 1; i >= static_cast<int64_t>(intOpIndex) - intCount; --i) {
        if (i < 0 || i >= lngSize) {
            blnOk = false;
            return -1;
        }
        const KvTokenType eType = vecRpn[static_cast<size_t>(i)].m_type;
        if (eType != CELL && eType != SHEET)
            blnOk = false;
    }
    return 1;
}

// Walks only the rows and columns of the rectangle that lie inside the
// sheet: a sized sheet has a cell at every position below its counts and
// none beyond, so this collects the same cells in the same order, and a
// rectangle reaching far past the sheet costs what the sheet holds.
template <class Op>
int CollectCells(Op& objOp, std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex)
{
    KvSheetView* ptrSheet = nullptr;
    if (objOp.m_blnSheetOperand)
        ptrSheet = KvSheetServer::GetServerPtr()->GetSheetPtr(vecRpn[static_cast<size_t>(intOpIndex) - 3].m_strText);
    else
        ptrSheet = dynamic_cast<KvSheetView*>(objOp.m_ptrSheet);
    if (!ptrSheet) {
        objOp.m_vecCells.clear();
        return 0;
    }
    const int64_t lngLastRow = std::min<int64_t>(objOp.m_lngRow2, static_cast<int64_t>(ptrSheet->CountRows()) - 1);
    const int64_t lngLastCol = std::min<int64_t>(objOp.m_lngCol2, static_cast<int64_t>(ptrSheet->CountColumns()) - 1);
    for (int64_t lngRow = objOp.m_lngRow1; lngRow <= lngLastRow; ++lngRow) {
        for (int64_t lngCol = objOp.m_lngCol1; lngCol <= lngLastCol; ++lngCol) {
            if (KvCellData* ptrCell = ptrSheet->GetCellPtr(static_cast<long>(lngRow), static_cast<long>(lngCol)))
                objOp.m_vecCells.push_back(ptrCell);
        }
    }
    return 1;
}

// fnStatistic gets the collected cells (at least one) in collection order.
template <class Op, class Statistic>
int CalculateOverRange(Op& objOp, std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex,
                       Statistic fnStatistic)
{
    blnOk = true;
    try {
        // Each call starts from an empty list, so one object can be asked again.
        objOp.m_vecCells.clear();
        // A sheet operand only where one stands: a SHEET, or a VAR (a name
        // that is no sheet, refused below rather than read as this sheet).
        objOp.m_blnSheetOperand = false;
        if (intOpIndex >= 3 && static_cast<size_t>(intOpIndex) <= vecRpn.size()) {
            const KvTokenType eType = vecRpn[static_cast<size_t>(intOpIndex) - 3].m_type;
            objOp.m_blnSheetOperand = eType == SHEET || eType == VAR;
        }
        const int32_t intCount = objOp.m_blnSheetOperand ? 3 : 2;
        bool blnChecked = false;
        objOp.CheckOperands(vecRpn, blnChecked, intOpIndex, intCount);
        if (!blnChecked) {
            blnOk = false;
            return 0;
        }
        std::string strText;
        objOp.GetOperandText(&vecRpn[static_cast<size_t>(intOpIndex) - 1], strText);
        ParseCellReference(strText, objOp.m_lngRow2, objOp.m_lngCol2);
        objOp.GetOperandText(&vecRpn[static_cast<size_t>(intOpIndex) - 2], strText);
        ParseCellReference(strText, objOp.m_lngRow1, objOp.m_lngCol1);
        if (objOp.m_blnSheetOperand) {
            objOp.GetOperandText(&vecRpn[static_cast<size_t>(intOpIndex) - 3], strText);
            if (KvSheetView* ptrNamed = KvSheetServer::GetServerPtr()->GetSheetPtr(strText))
                objOp.Set_ptrSheet(ptrNamed);
        }
        if (objOp.m_lngRow1 < 1 || objOp.m_lngCol1 < 1 || objOp.m_lngRow2 < 1 || objOp.m_lngCol2 < 1) {
            blnOk = false;
            return 0;
        }
        objOp.CollectRangeCells(vecRpn, intOpIndex);
        if (objOp.m_vecCells.empty()) {
            blnOk = false;
            return 0;
        }
        const double dblResult = fnStatistic(objOp.m_vecCells);
        objOp.ReplaceOperands(vecRpn, intOpIndex - intCount, intOpIndex, MakeResultUnit(dblResult));
        blnOk = true;
        return 1;
    } catch (...) {
        blnOk = false;
        return -1;
    }
}

} // namespace KvCalc
} // namespace KV
