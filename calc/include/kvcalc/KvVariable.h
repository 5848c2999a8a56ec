#pragma once

#include <string>

namespace KV {
namespace KvCalc {

// A named value of a formula evaluator.
struct KvVariable {
    std::string m_strName;
    double m_dblValue = 0.0;
};

} // namespace KvCalc
} // namespace KV
