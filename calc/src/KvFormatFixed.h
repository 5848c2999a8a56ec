#pragma once

#include <string>

namespace KV {
namespace KvCalc {

// The value printed with "%f", in full however long ("%f" of 1e300 has
// more than 300 characters).
std::string FormatFixed(double dblValue);

} // namespace KvCalc
} // namespace KV
