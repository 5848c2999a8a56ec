/*
 * Rounds one operand away from zero to a whole number, whichever its sign.
 */
#include "kvcalc/KvOpCeiling.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpCeiling>({"KvOpCeiling", "ceil"});
} // namespace

KvOpCeiling::KvOpCeiling() { m_intNumOperands = 1; }

int KvOpCeiling::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // 2.1 goes through ceil to 3 and -2.1 through floor to -3. Adding 0.0 turns a -0 operand into
    // 0.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1,
                           [](const double* v) { return (v[0] >= 0.0 ? std::ceil(v[0]) : std::floor(v[0])) + 0.0; });
}

} // namespace KvCalc
} // namespace KV
