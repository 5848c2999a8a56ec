#pragma once

#include <cstdint>
#include <vector>

#include "KvFormatFixed.h"
#include "kvcalc/KvOpBase.h"
#include "kvcalc/KvRpnUnit.h"

namespace KV {
namespace KvCalc {

// Whether result units get their text on this thread; off only while the
// evaluator's own walk runs, which reads the results' values alone. The
// library is loaded with the program, so the flag sits in the static block.
inline thread_local bool t_blnResultTexts [[gnu::tls_model("initial-exec")]] = true;

class KvResultTextsOff {
public:
    KvResultTextsOff() : m_blnSaved(t_blnResultTexts) { t_blnResultTexts = false; }
    ~KvResultTextsOff() { t_blnResultTexts = m_blnSaved; }
    KvResultTextsOff(const KvResultTextsOff&) = delete;
    KvResultTextsOff& operator=(const KvResultTextsOff&) = delete;

private:
    bool m_blnSaved;
};

// The unit an operator leaves in place of its operands: a NUMBER holding
// the result, its text the full "%f" form (empty while texts are off).
inline KvRpnUnit MakeResultUnit(double dblValue)
{
    KvRpnUnit objUnit;
    objUnit.m_type = NUMBER;
    objUnit.m_dblValue = dblValue;
    if (t_blnResultTexts)
        objUnit.m_strText = FormatFixed(dblValue);
    else
        objUnit.m_strText.clear();
    return objUnit;
}

// The procedure of every operator with plain operands: check the count
// units left of the operator, read them (an unreadable one is 0.0), compute,
// and replace operands and operator by the result. fnCompute gets the
// values leftmost first. ok false and 0 when the check refuses, -1 on an
// exception.
template <class Compute>
int ApplyToOperands(KvOpBase& objOp, std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex,
                    int32_t intCount, Compute fnCompute)
{
    blnOk = true;
    try {
        bool blnChecked = false;
        objOp.CheckOperands(vecRpn, blnChecked, intOpIndex, intCount);
        if (!blnChecked) {
            blnOk = false;
            return 0;
        }
        double arrValues[2] = {0.0, 0.0};
        for (int32_t i = intCount - 1; i >= 0; --i)
            objOp.GetOperandValue(vecRpn[static_cast<size_t>(intOpIndex - intCount + i)], arrValues[i]);
        const double dblResult = fnCompute(arrValues);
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
