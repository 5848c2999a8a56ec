/*
 * Makes || known to the factory as a two-operand operator whose Calculate refuses: ok turns false,
 * 0 is returned and the units stay as they were.
 */
#include "kvcalc/KvOpBoolOr.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpBoolOr>({"OR", "KvOpBoolOr", "||"});
} // namespace

KvOpBoolOr::KvOpBoolOr() { m_intNumOperands = 2; }

int KvOpBoolOr::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
