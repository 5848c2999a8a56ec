#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Logical or: 1 when an operand is exactly 1.
class KVCALC_EXPORT KvOpBoolOr : public KvOpBase {
public:
    KvOpBoolOr();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
