/*
 * Declares the base-2 logarithm operator, which takes the one value left of its unit: 8 gives 3.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// log2(x).
class KVCALC_EXPORT KvOpLog2 : public KvOpBase {
public:
    KvOpLog2();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
