#include "kvcalc/KvOpPower.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpPower>({"pow", "KvOpPower", "^"});
} // namespace

KvOpPower::KvOpPower() { m_intNumOperands = 2; }

int KvOpPower::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
