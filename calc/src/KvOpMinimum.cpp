#include "kvcalc/KvOpMinimum.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMinimum>({"MIN", "min"});
} // namespace

KvOpMinimum::KvOpMinimum() { m_intNumOperands = 2; }

int KvOpMinimum::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
