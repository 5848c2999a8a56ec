#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Division: L / R, infinities and not-a-number as IEEE gives them.
class KVCALC_EXPORT KvOpDivide : public KvOpBase {
public:
    KvOpDivide();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
