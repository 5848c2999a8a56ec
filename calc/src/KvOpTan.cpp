/*
 * Registers a one-operand operator under two names; its Calculate leaves the RPN list untouched
 * and reports failure through blnOk.
 */
#include "kvcalc/KvOpTan.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpTan>({"KvOpTan", "tan"});
} // namespace

KvOpTan::KvOpTan() { m_intNumOperands = 1; }

int KvOpTan::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
