/*
 * Registers a one-operand operator type under the names "KvOpATan" and "atan" from a static
 * initialiser, without any explicit call.
 */
#include "kvcalc/KvOpATan.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpATan>({"KvOpATan", "atan"});
} // namespace

KvOpATan::KvOpATan() { m_intNumOperands = 1; }

int KvOpATan::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
