#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Comparison: 1 when L > R, else 0.
class KVCALC_EXPORT KvOpGreaterThan : public KvOpBase {
public:
    KvOpGreaterThan();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
