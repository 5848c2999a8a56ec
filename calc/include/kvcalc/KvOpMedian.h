#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// MEDIAN over a rectangle of cells.
class KvOpMedian : public KvOpBase {
public:
    KvOpMedian();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
