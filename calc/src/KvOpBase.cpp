/*
 * Gives operators the shared steps for working on an RPN list in which the operands stand directly
 * before their operator. KvOpAssign shows the order: check the operands, read their values, then
 * replace operands and operator by one result unit.
 */
#include "kvcalc/KvOpBase.h"

#include <cstdlib>
#include <utility>

#include "KvCellReference.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvRpnUnit.h"
#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

KvOpBase::KvOpBase() : m_intNumOperands(1), m_ptrSheet(nullptr) {}

KvOpBase::~KvOpBase() = default;

// With intOpIndex 2 and intCount 2 it checks units 1 and 0. Running off the list returns -1, while
// a wrong type still returns 1, so blnOk must be read.
int KvOpBase::CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount)
{
    blnOk = true;
    const int64_t lngSize = static_cast<int64_t>(vecRpn.size());
    for (int64_t i = static_cast<int64_t>(intOpIndex) - 1; i >= static_cast<int64_t>(intOpIndex) - intCount; --i) {
        if (i < 0 || i >= lngSize) {
            blnOk = false;
            return -1;
        }
        const KvTokenType eType = vecRpn[static_cast<size_t>(i)].m_type;
        if (eType != NUMBER && eType != VAR && eType != CELL)
            blnOk = false;
    }
    return 1;
}

int KvOpBase::GetOperandValue(KvRpnUnit& objUnit, double& dblValue)
{
    if (objUnit.m_type == NUMBER) {
        dblValue = objUnit.m_dblValue;
        return 1;
    }
    if (objUnit.m_type == VAR && objUnit.m_ptrVariable) {
        dblValue = *objUnit.m_ptrVariable;
        return 1;
    }
    if (objUnit.m_type == CELL && objUnit.m_ptrSheet) {
        int32_t intRow = -1;
        int32_t intColumn = -1;
        if (ParseCellReference(objUnit.m_strText, intRow, intColumn)) {
            if (KvCellData* ptrCell = objUnit.m_ptrSheet->GetCellPtr(intRow, intColumn)) {
                // Text that does not start with a number reads as 0 and still counts as success.
                dblValue = std::atof(ptrCell->m_strData.c_str());
                return 1;
            }
        }
    }
    dblValue = 0.0;
    return -1;
}

int KvOpBase::GetOperandText(KvRpnUnit* ptrUnit, std::string& strText)
{
    if (!ptrUnit)
        return 0;
    strText = ptrUnit->m_strText;
    return 1;
}

int KvOpBase::SetOperandValue(KvRpnUnit& objUnit, double& dblValue)
{
    if (objUnit.m_type == NUMBER) {
        objUnit.m_dblValue = dblValue;
        return 1;
    }
    if (objUnit.m_type == VAR) {
        if (!objUnit.m_ptrVariable)
            return -1;
        *objUnit.m_ptrVariable = dblValue;
        return 1;
    }
    // dblValue is also an output: a unit that cannot be written resets it to 0, which KvOpAssign
    // then uses as its result.
    dblValue = 0.0;
    return -1;
}

int KvOpBase::ReplaceOperands(std::vector<KvRpnUnit>& vecRpn, int32_t intFirst, int32_t intOpIndex,
                              KvRpnUnit objResult)
{
    if (intFirst < 0 || intFirst > intOpIndex || static_cast<size_t>(intOpIndex) >= vecRpn.size())
        return -1;
    // Units move without throwing, so the list is either rebuilt whole or
    // left as it was; only the units after the operator shift.
    auto itFirst = vecRpn.begin() + intFirst;
    *itFirst = std::move(objResult);
    // For "2 3 +" with intFirst 0 and intOpIndex 2, unit 0 holds the result and units 1 and 2 go.
    vecRpn.erase(itFirst + 1, vecRpn.begin() + intOpIndex + 1);
    return 1;
}

} // namespace KvCalc
} // namespace KV
