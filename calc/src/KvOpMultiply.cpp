/*
 * Registers * under three names as a two-operand operator; its Calculate forms no product, sets ok
 * false, returns 0 and keeps the units.
 */
#include "kvcalc/KvOpMultiply.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMultiply>({"MULT", "KvOpMultiply", "*"});
} // namespace

KvOpMultiply::KvOpMultiply() { m_intNumOperands = 2; }

int KvOpMultiply::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
