#include "kvcalc/KvOpCeiling.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpCeiling>({"KvOpCeiling", "ceil"});
} // namespace

KvOpCeiling::KvOpCeiling() { m_intNumOperands = 1; }

int KvOpCeiling::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
