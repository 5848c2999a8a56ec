/*
 * Declares the base-e logarithm operator, the inverse of the exponential one, with a single
 * operand: 1 gives 0.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// ln(x).
class KVCALC_EXPORT KvOpNaturalLog : public KvOpBase {
public:
    KvOpNaturalLog();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
