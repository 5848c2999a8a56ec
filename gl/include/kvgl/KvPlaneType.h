#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// The principal planes, and one of the caller's choosing (there is no 3).
enum KvPlaneType : int {
    XYPLANE = 0,
    XZPLANE = 1,
    YZPLANE = 2,
    CUSTOMPLANE = 4
};

} // namespace KvOpenGL
} // namespace KV

namespace KEL {

// Texts are the names; unlisted values and texts give CUSTOMPLANE.
template <>
KVGL_EXPORT void enumToString<KV::KvOpenGL::KvPlaneType>(KV::KvOpenGL::KvPlaneType objValue, std::string& strOut);
template <>
KVGL_EXPORT void stringToEnum<KV::KvOpenGL::KvPlaneType>(const std::string& strIn, KV::KvOpenGL::KvPlaneType& objOut);

} // namespace KEL
