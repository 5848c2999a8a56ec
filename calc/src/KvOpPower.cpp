/*
 * Raises the left operand to the power of the right one.
 */
#include "kvcalc/KvOpPower.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpPower>({"pow", "KvOpPower", "^"});
} // namespace

KvOpPower::KvOpPower() { m_intNumOperands = 2; }

int KvOpPower::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // Order matters: 2 and 3 give 8, not 9. A negative base with a fractional exponent gives not a
    // number, with ok true.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2, [](const double* v) { return std::pow(v[0], v[1]); });
}

} // namespace KvCalc
} // namespace KV
