/*
 * Takes the base-10 logarithm of one operand.
 */
#include "kvcalc/KvOpLog10.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpLog10>({"KvOpLog10", "log10"});
} // namespace

KvOpLog10::KvOpLog10() { m_intNumOperands = 1; }

int KvOpLog10::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // 1000 gives 3. Zero gives minus infinity and a negative operand not a number; both become
    // results with ok true.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1, [](const double* v) { return std::log10(v[0]); });
}

} // namespace KvCalc
} // namespace KV
