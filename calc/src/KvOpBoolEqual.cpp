/*
 * Registers a two-operand operator type under the names "EQ", "KvOpBoolEqual" and "==" from a
 * static initialiser, without any explicit call.
 */
#include "kvcalc/KvOpBoolEqual.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolEqual>({"EQ", "KvOpBoolEqual", "=="});
} // namespace

KvOpBoolEqual::KvOpBoolEqual() { m_intNumOperands = 2; }

int KvOpBoolEqual::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
