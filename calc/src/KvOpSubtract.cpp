#include "kvcalc/KvOpSubtract.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSubtract>({"SUB", "KvOpSubtract", " - "});
} // namespace

KvOpSubtract::KvOpSubtract() { m_intNumOperands = 2; }

int KvOpSubtract::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
