#include "kvcalc/KvOpRowCol.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRowCol>({"RC", "rc"});
} // namespace

KvOpRowCol::KvOpRowCol() { m_intNumOperands = 2; }

int KvOpRowCol::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
