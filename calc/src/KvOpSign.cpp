/*
 * Reduces one operand to its sign, with two possible results.
 */
#include "kvcalc/KvOpSign.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSign>({"SIGN", "sign"});
} // namespace

KvOpSign::KvOpSign() { m_intNumOperands = 1; }

int KvOpSign::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // Only a value below zero gives -1.0. Zero, -0 and not a number fail that test and give 1.0;
    // there is no 0 result.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, m_intNumOperands,
                           [](const double* v) { return v[0] < 0.0 ? -1.0 : 1.0; });
}

} // namespace KvCalc
} // namespace KV
