#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// STDEV over a rectangle of cells (sample standard deviation).
class KvOpStandardDeviation : public KvOpBase {
public:
    KvOpStandardDeviation();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
