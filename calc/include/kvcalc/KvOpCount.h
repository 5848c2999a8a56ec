#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// COUNT over a rectangle of cells: the cells whose shown text is numeric.
class KvOpCount : public KvOpBase {
public:
    KvOpCount();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
