#include "kvcalc/KvOpBoolAnd.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolAnd>({"AND", "KvOpBoolAnd", "&&"});
} // namespace

KvOpBoolAnd::KvOpBoolAnd() { m_intNumOperands = 2; }

int KvOpBoolAnd::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
