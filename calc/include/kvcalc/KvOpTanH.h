/*
 * Declares the one-operand hyperbolic tangent operator, whose result stays within -1 and 1 however
 * large x is.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// tanh(x).
class KVCALC_EXPORT KvOpTanH : public KvOpBase {
public:
    KvOpTanH();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
