#pragma once

#include <string>

#include "kelbase/KelObjectType.h"

namespace KV {
namespace KvCore {

// Polygon fill rule.
enum KvFillRule : int {
    OddEvenFill = 0,
    WindingFill = 1
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values and names give OddEvenFill.
template <>
void enumToString<KV::KvCore::KvFillRule>(KV::KvCore::KvFillRule objValue, std::string& strOut);
template <>
void stringToEnum<KV::KvCore::KvFillRule>(const std::string& strIn, KV::KvCore::KvFillRule& objOut);

} // namespace KEL
