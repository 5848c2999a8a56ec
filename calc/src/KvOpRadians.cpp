#include "kvcalc/KvOpRadians.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRadians>({"RAD", "rad"});
} // namespace

KvOpRadians::KvOpRadians() { m_intNumOperands = 1; }

int KvOpRadians::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
