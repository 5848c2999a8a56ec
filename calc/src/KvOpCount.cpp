#include "kvcalc/KvOpCount.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpCount>({"COUNT", "count"});
} // namespace

KvOpCount::KvOpCount() { m_intNumOperands = 4; }

int KvOpCount::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
