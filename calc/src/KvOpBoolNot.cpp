/*
 * Turns an operand of 0 into 1 and any other value into 0, so !2 gives 0; the operator is
 * registered as "NOT", "KvOpBoolNot" and "!".
 */
#include "kvcalc/KvOpBoolNot.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolNot>({"NOT", "KvOpBoolNot", "!"});
} // namespace

KvOpBoolNot::KvOpBoolNot() { m_intNumOperands = 1; }

int KvOpBoolNot::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1,
                           [](const double* v) { return v[0] == 0.0 ? 1.0 : 0.0; });
}

} // namespace KvCalc
} // namespace KV
