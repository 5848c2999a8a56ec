#pragma once

#include <string>

namespace KV {
namespace KvCalc {

// The value printed with "%<width>.<decimals>f", in full however long ("%f"
// of 1e300 has more than 300 characters).
std::string FormatFixed(double dblValue, int intDecimals = 6, int intWidth = 0);

// The number a text begins with, read like strtod in the C locale (leading
// blanks and a sign allowed); 0.0 when it begins with none.
double ReadLeadingDouble(const std::string& strText);

// The integer a text begins with, read like strtol in base 10 and held to
// 32 bits ("99999999999" gives 2147483647); 0 when it begins with none.
long ReadLeadingLong(const std::string& strText);

} // namespace KvCalc
} // namespace KV
