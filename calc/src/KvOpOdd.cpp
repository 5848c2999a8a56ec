#include "kvcalc/KvOpOdd.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpOdd>({"ODD", "odd"});
} // namespace

KvOpOdd::KvOpOdd() { m_intNumOperands = 1; }

int KvOpOdd::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
