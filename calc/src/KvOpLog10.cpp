#include "kvcalc/KvOpLog10.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpLog10>({"KvOpLog10", "log10"});
} // namespace

KvOpLog10::KvOpLog10() { m_intNumOperands = 1; }

int KvOpLog10::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
