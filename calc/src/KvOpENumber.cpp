#include "kvcalc/KvOpENumber.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpENumber>({"E", "e"});
} // namespace

KvOpENumber::KvOpENumber() { m_intNumOperands = 0; }

int KvOpENumber::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
