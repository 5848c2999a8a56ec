#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

class KvCellData;

// MAX over a rectangle of cells.
// Operands: two corner cells, or a sheet name and two corners when the unit
// before the corners is a SHEET (or a VAR: an unknown sheet name, refused).
// Only the part of the rectangle inside the sheet is walked.
class KVCALC_EXPORT KvOpMaximum : public KvOpBase {
public:
    KvOpMaximum();
    ~KvOpMaximum() override;
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
    // Every operand must be a CELL or a SHEET.
    int CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount) override;
    // 1 the sheet was found and walked, 0 none (the cell list is emptied).
    int CollectRangeCells(std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex);

protected:
    template <class Op, class Statistic>
    friend int CalculateOverRange(Op& objOp, std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex,
                                  Statistic fnStatistic);
    template <class Op>
    friend int CollectCells(Op& objOp, std::vector<KvRpnUnit>& vecRpn, int32_t intOpIndex);

    bool m_blnSheetOperand;
    std::string m_strSheetName;
    int32_t m_lngRow1;
    int32_t m_lngCol1;
    int32_t m_lngRow2;
    int32_t m_lngCol2;
    // Borrowed from the sheet; emptied at the start of every calculation.
    std::vector<KvCellData*> m_vecCells;
};

} // namespace KvCalc
} // namespace KV
