/*
 * Registers a one-operand operator type under the names "KvOpASin" and "asin" from a static
 * initialiser, without any explicit call.
 */
#include "kvcalc/KvOpASin.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpASin>({"KvOpASin", "asin"});
} // namespace

KvOpASin::KvOpASin() { m_intNumOperands = 1; }

int KvOpASin::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
