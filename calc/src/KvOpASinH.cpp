/*
 * Computes the inverse hyperbolic sine of one operand with std::asinh, run through
 * ApplyToOperands, and registers the operator as "KvOpASinH" and "asinh" during static
 * initialisation.
 */
#include "kvcalc/KvOpASinH.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpASinH>({"KvOpASinH", "asinh"});
} // namespace

KvOpASinH::KvOpASinH() { m_intNumOperands = 1; }

int KvOpASinH::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1, [](const double* v) { return std::asinh(v[0]); });
}

} // namespace KvCalc
} // namespace KV
