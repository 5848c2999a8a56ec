#include "kvcalc/KvOpVariance.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpVariance>({"VAR", "var"});
} // namespace

KvOpVariance::KvOpVariance() { m_intNumOperands = 3; }

int KvOpVariance::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
