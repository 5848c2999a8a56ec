/*
 * Registers <= under three names as a two-operand operator; its Calculate makes no comparison and
 * returns 0 with ok false, the units left in place.
 */
#include "kvcalc/KvOpLessThanEqual.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpLessThanEqual>({"LTE", "KvOpLessThanEqual", "<="});
} // namespace

KvOpLessThanEqual::KvOpLessThanEqual() { m_intNumOperands = 2; }

int KvOpLessThanEqual::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
