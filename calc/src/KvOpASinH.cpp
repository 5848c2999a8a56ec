#include "kvcalc/KvOpASinH.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpASinH>({"KvOpASinH", "asinh"});
} // namespace

KvOpASinH::KvOpASinH() { m_intNumOperands = 1; }

int KvOpASinH::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
