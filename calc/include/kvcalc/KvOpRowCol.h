#pragma once

#include <vector>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// RC(row,column): the value of a cell of the formula's own sheet.
class KVCALC_EXPORT KvOpRowCol : public KvOpBase {
public:
    KvOpRowCol();
    int Calculate(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int32_t intOpIndex) override;
};

} // namespace KvCalc
} // namespace KV
