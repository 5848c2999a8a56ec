/*
 * Supplies the constant pi as an operator without operands.
 */
#include "kvcalc/KvOpPINumber.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpPINumber>({"PI", "pi"});
} // namespace

KvOpPINumber::KvOpPINumber() { m_intNumOperands = 0; }

int KvOpPINumber::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // The count of 0 means no unit to the left is used up; the result replaces the operator's own
    // unit alone.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands, [](const double*) { return kPi; });
}

} // namespace KvCalc
} // namespace KV
