/*
 * Takes the base-2 logarithm of one operand.
 */
#include "kvcalc/KvOpLog2.h"

#include <cmath>

#include "KvOpProcedure.h"
#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpLog2>({"KvOpLog2", "log2"});
} // namespace

KvOpLog2::KvOpLog2() { m_intNumOperands = 1; }

int KvOpLog2::Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex)
{
    // 8 gives 3 and 0.5 gives -1. Zero gives minus infinity, a negative operand not a number, with
    // ok still true.
    return ApplyToOperands(*this, vecRpn, blnOk, intOpIndex, 1, [](const double* v) { return std::log2(v[0]); });
}

} // namespace KvCalc
} // namespace KV
