#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// SUM over a rectangle of cells.
class KvOpSum : public KvOpBase {
public:
    KvOpSum();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
