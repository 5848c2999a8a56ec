/*
 * Takes the hyperbolic sine of one operand.
 */
#include "kvcalc/KvOpSinH.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSinH>({"KvOpSinH", "sinh"});
} // namespace

KvOpSinH::KvOpSinH() { m_intNumOperands = 1; }

int KvOpSinH::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // 0 gives 0. The result grows exponentially, so operands beyond about 710 in size overflow to
    // infinity of the same sign, with ok true.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1, [](const double* v) { return std::sinh(v[0]); });
}

} // namespace KvCalc
} // namespace KV
