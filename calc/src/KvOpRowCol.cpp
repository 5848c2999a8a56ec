#include "kvcalc/KvOpRowCol.h"

#include <cmath>
#include <cstdlib>

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRowCol>({"RC", "rc"});
} // namespace

KvOpRowCol::KvOpRowCol() { m_intNumOperands = 2; }

// Reads only the formula's own sheet; a missing sheet or cell, and a row or
// column that is no 32-bit position, read 0.
int KvOpRowCol::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    KvCore::KvObject* ptrOwnSheet = m_ptrSheet;
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2, [ptrOwnSheet](const double* v) {
        auto* ptrSheet = dynamic_cast<KvSheetView*>(ptrOwnSheet);
        const double dblRow = std::trunc(v[0]);
        const double dblCol = std::trunc(v[1]);
        if (!ptrSheet || !IsInt32(dblRow) || !IsInt32(dblCol))
            return 0.0;
        KvCellData* ptrCell = ptrSheet->GetCellPtr(static_cast<long>(dblRow), static_cast<long>(dblCol));
        return ptrCell ? std::atof(ptrCell->m_strData.c_str()) : 0.0;
    });
}

} // namespace KvCalc
} // namespace KV
