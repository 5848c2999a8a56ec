#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Logical and: 1 when both operands are exactly 1.
class KVCALC_EXPORT KvOpBoolAnd : public KvOpBase {
public:
    KvOpBoolAnd();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
