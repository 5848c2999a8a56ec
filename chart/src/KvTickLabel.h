#pragma once

#include <string>

namespace KV {
namespace KvChart {

// A tick label: the value formatted by the axis's format, at most 31
// characters. The format is data read from files, so only literal text,
// "%%" and at most one floating-point conversion (flags "-+ #0", width and
// precision of up to two digits, an optional 'l', one of f F e E g G a A)
// are used; any other format labels with "%3.1f".
std::string FormatTickLabel(const std::string& strFormat, double dblValue);

// True when the format holds only what FormatTickLabel accepts.
bool IsTickLabelFormat(const std::string& strFormat);

} // namespace KvChart
} // namespace KV
