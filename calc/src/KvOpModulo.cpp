#include "kvcalc/KvOpModulo.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpModulo>({"MOD", "mod"});
} // namespace

KvOpModulo::KvOpModulo() { m_intNumOperands = 2; }

int KvOpModulo::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
