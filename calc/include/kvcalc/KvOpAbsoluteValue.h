/*
 * Declares the operator that drops the sign of the one value left of it, so -3 and 3 both give 3.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// abs(x).
class KVCALC_EXPORT KvOpAbsoluteValue : public KvOpBase {
public:
    KvOpAbsoluteValue();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
