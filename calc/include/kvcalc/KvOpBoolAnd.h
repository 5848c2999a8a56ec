#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// Logical and: 1 when both operands are exactly 1.
class KvOpBoolAnd : public KvOpBase {
public:
    KvOpBoolAnd();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
