#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// E(): Euler's number.
class KVCALC_EXPORT KvOpENumber : public KvOpBase {
public:
    KvOpENumber();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
