/*
 * Registers a one-operand operator under two names; its Calculate leaves the RPN list untouched
 * and reports failure through blnOk.
 */
#include "kvcalc/KvOpTanH.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpTanH>({"KvOpTanH", "tanh"});
} // namespace

KvOpTanH::KvOpTanH() { m_intNumOperands = 1; }

int KvOpTanH::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
