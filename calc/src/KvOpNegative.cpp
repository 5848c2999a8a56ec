/*
 * Flips the sign of one operand, so 5 gives -5.
 */
#include "kvcalc/KvOpNegative.h"

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpNegative>({"NEG", "KvOpNegative", "-"});
} // namespace

// One operand makes this the unary minus: it uses up a single unit to its left, though one of its
// names is "-".
KvOpNegative::KvOpNegative() { m_intNumOperands = 1; }

int KvOpNegative::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1, [](const double* v) { return -1.0 * v[0]; });
}

} // namespace KvCalc
} // namespace KV
