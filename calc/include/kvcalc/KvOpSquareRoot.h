/*
 * Declares the square root operator, which replaces its one operand and its own unit by the root:
 * 9 gives 3.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// sqrt(x).
class KVCALC_EXPORT KvOpSquareRoot : public KvOpBase {
public:
    KvOpSquareRoot();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
