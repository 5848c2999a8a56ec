/*
 * Registers a one-operand operator type under the names "KvOpAbsoluteValue" and "abs" from a
 * static initialiser, without any explicit call.
 */
#include "kvcalc/KvOpAbsoluteValue.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpAbsoluteValue>({"KvOpAbsoluteValue", "abs"});
} // namespace

KvOpAbsoluteValue::KvOpAbsoluteValue() { m_intNumOperands = 1; }

int KvOpAbsoluteValue::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
