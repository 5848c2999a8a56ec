/*
 * Enters sqrt in the factory as a one-operand operator; its Calculate takes no root, sets ok false
 * and returns 0, the units unchanged.
 */
#include "kvcalc/KvOpSquareRoot.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSquareRoot>({"KvOpSquareRoot", "sqrt"});
} // namespace

KvOpSquareRoot::KvOpSquareRoot() { m_intNumOperands = 1; }

int KvOpSquareRoot::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
