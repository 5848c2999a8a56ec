/*
 * Takes the second of two operands from the first, leaving the work on the RPN list to
 * ApplyToOperands and passing it just the arithmetic as a lambda.
 */
#include "kvcalc/KvOpSubtract.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpSubtract>({"SUB", "KvOpSubtract", " - "});
} // namespace

KvOpSubtract::KvOpSubtract() { m_intNumOperands = 2; }

int KvOpSubtract::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2, [](const double* v) { return v[0] - v[1]; });
}

} // namespace KvCalc
} // namespace KV
