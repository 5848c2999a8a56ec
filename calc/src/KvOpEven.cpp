/*
 * Enters even in the factory as a one-operand operator; its Calculate reports ok false with 0 and
 * changes no unit.
 */
#include "kvcalc/KvOpEven.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpEven>({"EVEN", "even"});
} // namespace

KvOpEven::KvOpEven() { m_intNumOperands = 1; }

int KvOpEven::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
