#include "kvcalc/KvOpSinH.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSinH>({"KvOpSinH", "sinh"});
} // namespace

KvOpSinH::KvOpSinH() { m_intNumOperands = 1; }

int KvOpSinH::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
