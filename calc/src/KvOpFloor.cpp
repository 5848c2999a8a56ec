#include "kvcalc/KvOpFloor.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpFloor>({"KvOpFloor", "floor"});
} // namespace

KvOpFloor::KvOpFloor() { m_intNumOperands = 1; }

int KvOpFloor::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
