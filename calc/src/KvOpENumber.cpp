/*
 * Supplies the constant e as an operator without operands.
 */
#include "kvcalc/KvOpENumber.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpENumber>({"E", "e"});
} // namespace

KvOpENumber::KvOpENumber() { m_intNumOperands = 0; }

int KvOpENumber::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // With a count of 0 no unit to the left is checked or read; the result takes the place of the
    // operator's own unit.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 0, [](const double*) { return std::exp(1.0); });
}

} // namespace KvCalc
} // namespace KV
