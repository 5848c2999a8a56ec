/*
 * Makes exp known to the factory as a one-operand operator; its Calculate turns ok false, returns
 * 0 and leaves the units as they came.
 */
#include "kvcalc/KvOpExponential.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpExponential>({"KvOpExponential", "exp"});
} // namespace

KvOpExponential::KvOpExponential() { m_intNumOperands = 1; }

int KvOpExponential::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
