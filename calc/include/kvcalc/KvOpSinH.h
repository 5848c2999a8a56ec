/*
 * Declares the one-operand hyperbolic sine operator, an odd function: negating x negates the
 * result, and 0 gives 0.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// sinh(x).
class KVCALC_EXPORT KvOpSinH : public KvOpBase {
public:
    KvOpSinH();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
