/*
 * Declares the one-operand hyperbolic cosine operator, an even function: x and -x give the same
 * result, and 0 gives 1.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// cosh(x).
class KVCALC_EXPORT KvOpCosH : public KvOpBase {
public:
    KvOpCosH();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
