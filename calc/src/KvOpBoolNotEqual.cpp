#include "kvcalc/KvOpBoolNotEqual.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolNotEqual>({"NEQ", "KvOpBoolNotEqual", "!="});
} // namespace

KvOpBoolNotEqual::KvOpBoolNotEqual() { m_intNumOperands = 2; }

int KvOpBoolNotEqual::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
