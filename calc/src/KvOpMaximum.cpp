#include "kvcalc/KvOpMaximum.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMaximum>({"MAX", "max"});
} // namespace

KvOpMaximum::KvOpMaximum() { m_intNumOperands = 3; }

int KvOpMaximum::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
