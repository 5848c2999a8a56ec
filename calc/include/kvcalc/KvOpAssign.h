#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Assignment: with two operands writes R through a linked variable on the left; with one yields it.
class KVCALC_EXPORT KvOpAssign : public KvOpBase {
public:
    KvOpAssign();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
