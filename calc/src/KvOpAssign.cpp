#include "kvcalc/KvOpAssign.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpAssign>({"ASSIGN", "KvOpAssign", "="});
} // namespace

KvOpAssign::KvOpAssign() { m_intNumOperands = 2; }

// Two operands first: the right value is written into the left one (a
// linked variable keeps it; a cell does not, and the result is then 0).
// Otherwise one: the value passes through, as in a cell formula "=...".
int KvOpAssign::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    blnOk = true;
    try {
        bool blnChecked = false;
        CheckOperands(vecRpn, blnChecked, intOpIndex, 2);
        if (blnChecked) {
            double dblRight = 0.0;
            double dblLeft = 0.0;
            GetOperandValue(vecRpn[static_cast<size_t>(intOpIndex) - 1], dblRight);
            GetOperandValue(vecRpn[static_cast<size_t>(intOpIndex) - 2], dblLeft);
            double dblAssigned = dblRight;
            SetOperandValue(vecRpn[static_cast<size_t>(intOpIndex) - 2], dblAssigned);
            ReplaceOperands(vecRpn, intOpIndex - 2, intOpIndex, MakeResultUnit(dblAssigned));
            blnOk = true;
            return 1;
        }
        CheckOperands(vecRpn, blnChecked, intOpIndex, 1);
        if (blnChecked) {
            double dblValue = 0.0;
            GetOperandValue(vecRpn[static_cast<size_t>(intOpIndex) - 1], dblValue);
            ReplaceOperands(vecRpn, intOpIndex - 1, intOpIndex, MakeResultUnit(dblValue));
            blnOk = true;
            return 1;
        }
        blnOk = false;
        return 0;
    } catch (...) {
        blnOk = false;
        return -1;
    }
}

} // namespace KvCalc
} // namespace KV
