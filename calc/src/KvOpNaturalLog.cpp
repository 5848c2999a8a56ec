/*
 * Enters ln in the factory as a one-operand operator; its Calculate takes no logarithm but returns
 * 0 with ok false, the units unchanged.
 */
#include "kvcalc/KvOpNaturalLog.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpNaturalLog>({"KvOpNaturalLog", "ln"});
} // namespace

KvOpNaturalLog::KvOpNaturalLog() { m_intNumOperands = 1; }

int KvOpNaturalLog::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
