#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// MEAN over a rectangle of cells.
class KvOpMean : public KvOpBase {
public:
    KvOpMean();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
