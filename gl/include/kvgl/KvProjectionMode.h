#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

enum KvProjectionMode : int {
    Perspective = 0,
    Orthographic = 1
};

} // namespace KvOpenGL
} // namespace KV

namespace KEL {

// Texts are the names; unlisted values and texts give Orthographic.
template <>
KVGL_EXPORT void enumToString<KV::KvOpenGL::KvProjectionMode>(KV::KvOpenGL::KvProjectionMode objValue, std::string& strOut);
template <>
KVGL_EXPORT void stringToEnum<KV::KvOpenGL::KvProjectionMode>(const std::string& strIn, KV::KvOpenGL::KvProjectionMode& objOut);

} // namespace KEL
