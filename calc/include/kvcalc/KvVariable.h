#pragma once

#include <string>

#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// A named value of a formula evaluator.
struct KVCALC_EXPORT KvVariable {
    std::string m_strName;
    double m_dblValue = 0.0;
};

} // namespace KvCalc
} // namespace KV
