/*
 * Converts one operand from degrees to radians, the reverse of KvOpDegrees.
 */
#include "kvcalc/KvOpRadians.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRadians>({"RAD", "rad"});
} // namespace

KvOpRadians::KvOpRadians() { m_intNumOperands = 1; }

int KvOpRadians::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // The factor pi/180 is formed first and then multiplied by the operand: 180 gives about
    // 3.14159, and -90 about -1.5708.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands,
                           [](const double* v) { return (kPi / 180.0) * v[0]; });
}

} // namespace KvCalc
} // namespace KV
