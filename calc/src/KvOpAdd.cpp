/*
 * Registers a two-operand operator type under the names "ADD", "KvOpAdd" and "+" from a static
 * initialiser, without any explicit call.
 */
#include "kvcalc/KvOpAdd.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpAdd>({"ADD", "KvOpAdd", "+"});
} // namespace

KvOpAdd::KvOpAdd() { m_intNumOperands = 2; }

int KvOpAdd::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
