#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Colour model of a colour choice.
enum KvColorMode : int {
    CM_RGB = 0,
    CM_HSV = 1,
    CM_CYMK = 2
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values and names give CM_RGB.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvColorMode>(KV::KvCore::KvColorMode objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvColorMode>(const std::string& strIn, KV::KvCore::KvColorMode& objOut);

} // namespace KEL
