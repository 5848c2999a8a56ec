/*
 * Cuts one operand toward zero to a whole number, so negative values move up.
 */
#include "kvcalc/KvOpFloor.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpFloor>({"KvOpFloor", "floor"});
} // namespace

KvOpFloor::KvOpFloor() { m_intNumOperands = 1; }

int KvOpFloor::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // 2.7 gives 2 and -2.7 gives -2. -0.4 is cut to -0, which adding 0.0 turns into 0.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1,
                           [](const double* v) { return std::trunc(v[0]) + 0.0; });
}

} // namespace KvCalc
} // namespace KV
