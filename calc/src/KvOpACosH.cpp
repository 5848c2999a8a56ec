#include "kvcalc/KvOpACosH.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpACosH>({"KvOpACosH", "acosh"});
} // namespace

KvOpACosH::KvOpACosH() { m_intNumOperands = 1; }

int KvOpACosH::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
