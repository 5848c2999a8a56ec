#include "kvcalc/KvOpMean.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMean>({"MEAN", "mean"});
} // namespace

KvOpMean::KvOpMean() { m_intNumOperands = 4; }

int KvOpMean::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
