#include "kvcalc/KvOpSign.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSign>({"SIGN", "sign"});
} // namespace

KvOpSign::KvOpSign() { m_intNumOperands = 1; }

int KvOpSign::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
