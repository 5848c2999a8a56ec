#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Power: L raised to R.
class KVCALC_EXPORT KvOpPower : public KvOpBase {
public:
    KvOpPower();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
