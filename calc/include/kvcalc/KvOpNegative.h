/*
 * Declares the sign-changing operator, which takes only the one value left of its unit: 5 becomes
 * -5, and -5 becomes 5.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Negation: -1 * X.
class KVCALC_EXPORT KvOpNegative : public KvOpBase {
public:
    KvOpNegative();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
