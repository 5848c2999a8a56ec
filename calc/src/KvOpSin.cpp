/*
 * Enters sin in the factory as a one-operand operator; its Calculate returns 0 with ok false and
 * leaves the units untouched.
 */
#include "kvcalc/KvOpSin.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSin>({"KvOpSin", "sin"});
} // namespace

KvOpSin::KvOpSin() { m_intNumOperands = 1; }

int KvOpSin::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
