/*
 * Registers < under three names with two operands; its Calculate compares nothing, answers ok
 * false and 0, and keeps the units.
 */
#include "kvcalc/KvOpLessThan.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpLessThan>({"LT", "KvOpLessThan", "<"});
} // namespace

KvOpLessThan::KvOpLessThan() { m_intNumOperands = 2; }

int KvOpLessThan::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
