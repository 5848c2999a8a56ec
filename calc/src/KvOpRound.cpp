#include "kvcalc/KvOpRound.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRound>({"KvOpRound", "round"});
} // namespace

KvOpRound::KvOpRound() { m_intNumOperands = 2; }

int KvOpRound::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
