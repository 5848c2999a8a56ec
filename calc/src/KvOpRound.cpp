/*
 * Rounds the left operand to the number of decimals given by the right one.
 */
#include "kvcalc/KvOpRound.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRound>({"KvOpRound", "round"});
} // namespace

KvOpRound::KvOpRound() { m_intNumOperands = 2; }

int KvOpRound::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // 1.25 and 1 scale to 12.5, which rounds to 13 and gives 1.3. A negative count works as 0
    // decimals.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2,
                           [](const double* v) { return RoundToDecimals(v[0], v[1]); });
}

} // namespace KvCalc
} // namespace KV
