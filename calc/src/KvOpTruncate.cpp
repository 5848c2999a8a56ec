/*
 * Hands two operands, in list order, to TruncateToDecimals, with ApplyToOperands doing the work on
 * the RPN list, so the second operand is the decimals argument.
 */
#include "kvcalc/KvOpTruncate.h"

#include "KvOpMath.h"
#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpTruncate>({"KvOpTruncate", "trunc"});
} // namespace

KvOpTruncate::KvOpTruncate() { m_intNumOperands = 2; }

int KvOpTruncate::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 2,
                           [](const double* v) { return TruncateToDecimals(v[0], v[1]); });
}

} // namespace KvCalc
} // namespace KV
