/*
 * Converts one operand from radians to degrees.
 */
#include "kvcalc/KvOpDegrees.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpDegrees>({"DEG", "deg"});
} // namespace

KvOpDegrees::KvOpDegrees() { m_intNumOperands = 1; }

int KvOpDegrees::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // The factor 180/pi is formed first and then multiplied by the operand, so pi gives about 180
    // and a negative angle keeps its sign.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands,
                           [](const double* v) { return (180.0 / kPi) * v[0]; });
}

} // namespace KvCalc
} // namespace KV
