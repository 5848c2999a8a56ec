/*
 * Enters cosh in the factory with one operand; its Calculate answers ok false and 0, and leaves
 * the units alone.
 */
#include "kvcalc/KvOpCosH.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpCosH>({"KvOpCosH", "cosh"});
} // namespace

KvOpCosH::KvOpCosH() { m_intNumOperands = 1; }

int KvOpCosH::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
