#pragma once

#include <cstdint>
#include <string>

namespace KV {
namespace KvCalc {

// The run of digits and points at the position; the value is the number its
// leading digits form. False, outputs untouched, when the position holds no
// digit or point, or the leading digits exceed 2147483647.
bool ParseInteger(const std::string& strText, int32_t intPos, int32_t& intLength, int32_t& intValue);
// R<row>C<column>, either letter in either case; characters after the
// column are ignored. False with row and column -1 otherwise.
bool ParseCellReference(const std::string& strText, int32_t& intRow, int32_t& intColumn);

} // namespace KvCalc
} // namespace KV
