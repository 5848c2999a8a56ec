/*
 * Yields 1 only when both operands are exactly 1.0, otherwise 0, so 2 && 1 gives 0; the operator
 * is registered as "AND", "KvOpBoolAnd" and "&&".
 */
#include "kvcalc/KvOpBoolAnd.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolAnd>({"AND", "KvOpBoolAnd", "&&"});
} // namespace

KvOpBoolAnd::KvOpBoolAnd() { m_intNumOperands = 2; }

int KvOpBoolAnd::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2,
                           [](const double* v) { return (v[0] == 1.0 && v[1] == 1.0) ? 1.0 : 0.0; });
}

} // namespace KvCalc
} // namespace KV
