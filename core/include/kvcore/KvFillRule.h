#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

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
KVCORE_EXPORT void enumToString<KV::KvCore::KvFillRule>(KV::KvCore::KvFillRule objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvFillRule>(const std::string& strIn, KV::KvCore::KvFillRule& objOut);

} // namespace KEL
