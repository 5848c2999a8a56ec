/*
 * Declares the base-10 logarithm operator, which takes the one value left of its unit: 1000 gives
 * 3.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// log10(x).
class KVCALC_EXPORT KvOpLog10 : public KvOpBase {
public:
    KvOpLog10();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
