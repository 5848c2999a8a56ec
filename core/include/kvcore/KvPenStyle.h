#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Line style of a pen.
enum KvPenStyle : int {
    NoPen = 0,
    SolidLine = 1,
    DashLine = 2,
    DotLine = 3,
    DashDotLine = 4,
    DashDotDotLine = 5
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values and names give SolidLine.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvPenStyle>(KV::KvCore::KvPenStyle objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvPenStyle>(const std::string& strIn, KV::KvCore::KvPenStyle& objOut);

} // namespace KEL
