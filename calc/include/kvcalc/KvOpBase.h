#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCore {
class KvObject;
}
namespace KvCalc {

struct KvRpnUnit;

// Base of every formula operator. Calculate finds its operands in the units
// directly left of its own unit, replaces them and itself by one NUMBER unit
// and reports through ok; an operator that leaves ok false is not applicable
// and the evaluator tries the next one.
class KVCALC_EXPORT KvOpBase {
public:
    KvOpBase();
    KvOpBase(const KvOpBase& objSrc) = default;
    KvOpBase& operator=(const KvOpBase& objSrc) = default;
    // Operators are deleted through this base.
    virtual ~KvOpBase();

    virtual int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) = 0;
    // The count units left of the index must be values (NUMBER, VAR, CELL).
    virtual int CheckOperands(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex, int32_t intCount);

    // 1 read; -1 (value 0.0) for an unlinked VAR, a CELL without sheet or
    // cell, and every other type.
    int GetOperandValue(KvRpnUnit& objUnit, double& dblValue);
    int GetOperandText(KvRpnUnit* ptrUnit, std::string& strText);
    int SetOperandValue(KvRpnUnit& objUnit, double& dblValue);
    // The units first..opIndex become the one result unit. -1, the list
    // unchanged, for indexes out of order or outside the list.
    int ReplaceOperands(std::vector<KvRpnUnit>& vecRpn, int32_t intFirst, int32_t intOpIndex, KvRpnUnit objResult);

    int32_t Get_intNumOperands() const { return m_intNumOperands; }
    KvCore::KvObject* Get_ptrSheet() const { return m_ptrSheet; }
    void Set_ptrSheet(KvCore::KvObject* ptrSheet) { m_ptrSheet = ptrSheet; }

protected:
    int32_t m_intNumOperands;
    KvCore::KvObject* m_ptrSheet;
};

} // namespace KvCalc
} // namespace KV
