#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// Where an item's reference point lies in its box.
enum KvOriginType : int {
    CENTROID = 0,
    BOTTOMCENTROID = 1,
    TOPCENTROID = 2
};

} // namespace KvOpenGL
} // namespace KV

namespace KEL {

// Texts are the names; unlisted values and texts give CENTROID.
template <>
KVGL_EXPORT void enumToString<KV::KvOpenGL::KvOriginType>(KV::KvOpenGL::KvOriginType objValue, std::string& strOut);
template <>
KVGL_EXPORT void stringToEnum<KV::KvOpenGL::KvOriginType>(const std::string& strIn, KV::KvOpenGL::KvOriginType& objOut);

} // namespace KEL
