#include "kvcalc/KvOpTruncate.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpTruncate>({"KvOpTruncate", "trunc"});
} // namespace

KvOpTruncate::KvOpTruncate() { m_intNumOperands = 2; }

int KvOpTruncate::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
