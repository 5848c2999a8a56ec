#include "kvcalc/KvOpAssign.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpAssign>({"ASSIGN", "KvOpAssign", "="});
} // namespace

KvOpAssign::KvOpAssign() { m_intNumOperands = 2; }

int KvOpAssign::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
