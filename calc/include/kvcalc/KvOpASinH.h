/*
 * Declares the one-operand inverse hyperbolic sine operator; on success the operand's unit and its
 * own become one NUMBER.
 */
#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// asinh(x).
class KVCALC_EXPORT KvOpASinH : public KvOpBase {
public:
    KvOpASinH();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
