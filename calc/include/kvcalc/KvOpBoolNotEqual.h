#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Comparison: 0 when L == R, else 1.
class KVCALC_EXPORT KvOpBoolNotEqual : public KvOpBase {
public:
    KvOpBoolNotEqual();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
