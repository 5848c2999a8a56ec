#include "kvcalc/KvOpNegative.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpNegative>({"NEG", "KvOpNegative", "-"});
} // namespace

KvOpNegative::KvOpNegative() { m_intNumOperands = 1; }

int KvOpNegative::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
