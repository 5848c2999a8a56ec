#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// MIN over a rectangle of cells.
class KvOpMinimum : public KvOpBase {
public:
    KvOpMinimum();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
