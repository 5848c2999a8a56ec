/*
 * Computes the inverse hyperbolic cosine of one operand by passing a lambda to ApplyToOperands,
 * and registers the operator as "KvOpACosH" and "acosh" during static initialisation.
 */
#include "kvcalc/KvOpACosH.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpACosH>({"KvOpACosH", "acosh"});
} // namespace

KvOpACosH::KvOpACosH() { m_intNumOperands = 1; }

int KvOpACosH::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1,
                           [](const double* v) { return InverseHyperbolicCosine(v[0]); });
}

} // namespace KvCalc
} // namespace KV
