/*
 * Registers a two-operand operator as SUM and sum, whose Calculate leaves the list untouched and
 * reports failure through blnOk.
 */
#include "kvcalc/KvOpSum.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSum>({"SUM", "sum"});
} // namespace

KvOpSum::KvOpSum() { m_intNumOperands = 2; }

int KvOpSum::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
