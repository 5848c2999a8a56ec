/*
 * Tests whether one operand is odd, leaving 1.0 or 0.0.
 */
#include "kvcalc/KvOpOdd.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpOdd>({"ODD", "odd"});
} // namespace

KvOpOdd::KvOpOdd() { m_intNumOperands = 1; }

int KvOpOdd::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // IsOdd rounds half away from zero before testing: 2.5 counts as 3 and gives 1.0, and -3 is
    // odd too.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands,
                           [](const double* v) { return IsOdd(v[0]) ? 1.0 : 0.0; });
}

} // namespace KvCalc
} // namespace KV
