/*
 * Computes the factorial of one operand.
 */
#include "kvcalc/KvOpFactorial.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpFactorial>({"FACT", "fact"});
} // namespace

KvOpFactorial::KvOpFactorial() { m_intNumOperands = 1; }

int KvOpFactorial::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // Factorial rounds first, so 2.5 becomes 3 and gives 6. A rounded value below 0 gives 0, and
    // one above 170 gives infinity, still with ok true.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands,
                           [](const double* v) { return Factorial(v[0]); });
}

} // namespace KvCalc
} // namespace KV
