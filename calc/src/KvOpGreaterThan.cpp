/*
 * Registers > under three names as a two-operand operator; its Calculate compares nothing, sets ok
 * false and returns 0 with the units unchanged.
 */
#include "kvcalc/KvOpGreaterThan.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpGreaterThan>({"GT", "KvOpGreaterThan", ">"});
} // namespace

KvOpGreaterThan::KvOpGreaterThan() { m_intNumOperands = 2; }

int KvOpGreaterThan::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
