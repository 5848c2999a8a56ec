/*
 * Enters cos in the factory as a one-operand operator; its Calculate sets ok false and returns 0
 * without touching the units.
 */
#include "kvcalc/KvOpCos.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpCos>({"KvOpCos", "cos"});
} // namespace

KvOpCos::KvOpCos() { m_intNumOperands = 1; }

int KvOpCos::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
