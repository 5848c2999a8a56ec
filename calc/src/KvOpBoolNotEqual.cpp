/*
 * Compares two operands for the != operator and leaves 1.0 when they differ, 0.0 when they are
 * equal.
 */
#include "kvcalc/KvOpBoolNotEqual.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolNotEqual>({"NEQ", "KvOpBoolNotEqual", "!="});
} // namespace

KvOpBoolNotEqual::KvOpBoolNotEqual() { m_intNumOperands = 2; }

int KvOpBoolNotEqual::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // The comparison is exact, with no tolerance: 2 and 2.0000001 give 1.0, and not a number
    // differs even from itself.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2,
                           [](const double* v) { return v[0] == v[1] ? 0.0 : 1.0; });
}

} // namespace KvCalc
} // namespace KV
