#pragma once

#include <string>

#include "kelbase/KelObjectType.h"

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
void enumToString<KV::KvOpenGL::KvProjectionMode>(KV::KvOpenGL::KvProjectionMode objValue, std::string& strOut);
template <>
void stringToEnum<KV::KvOpenGL::KvProjectionMode>(const std::string& strIn, KV::KvOpenGL::KvProjectionMode& objOut);

} // namespace KEL
