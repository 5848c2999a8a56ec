/*
 * Declares the operator raising Euler's number to the one value left of it, so an operand of 0
 * gives 1.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// exp(x).
class KVCALC_EXPORT KvOpExponential : public KvOpBase {
public:
    KvOpExponential();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
