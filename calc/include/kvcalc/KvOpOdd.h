#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// ODD(x): 1 when x rounded is odd, else 0.
class KVCALC_EXPORT KvOpOdd : public KvOpBase {
public:
    KvOpOdd();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
