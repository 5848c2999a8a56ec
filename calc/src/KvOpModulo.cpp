/*
 * Gives the remainder of the left operand divided by the right one.
 */
#include "kvcalc/KvOpModulo.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpModulo>({"MOD", "mod"});
} // namespace

KvOpModulo::KvOpModulo() { m_intNumOperands = 2; }

int KvOpModulo::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // Both are cut to whole numbers first: -7.9 and 3.2 become -7 and 3 and give -1. A divisor
    // such as 0.5 is cut to 0 and gives not a number.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands,
                           [](const double* v) { return Modulo(v[0], v[1]); });
}

} // namespace KvCalc
} // namespace KV
