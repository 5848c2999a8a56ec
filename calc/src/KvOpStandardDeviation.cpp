#include "kvcalc/KvOpStandardDeviation.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpStandardDeviation>({"STDEV", "stdev"});
} // namespace

KvOpStandardDeviation::KvOpStandardDeviation() { m_intNumOperands = 4; }

int KvOpStandardDeviation::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
