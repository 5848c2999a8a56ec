#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// How the scene's items are drawn.
enum KvRenderMode : int {
    CurvesOnly = 0,
    CurvesWithMesh = 1,
    Shaded = 2,
    ShadedWithMesh = 3,
    ShadedWithCurves = 4,
    ShadedBoundary = 5,
    ShadeSelected = 6
};

} // namespace KvOpenGL
} // namespace KV

namespace KEL {

// Texts are the names; unlisted values and texts give ShadedWithCurves.
template <>
KVGL_EXPORT void enumToString<KV::KvOpenGL::KvRenderMode>(KV::KvOpenGL::KvRenderMode objValue, std::string& strOut);
template <>
KVGL_EXPORT void stringToEnum<KV::KvOpenGL::KvRenderMode>(const std::string& strIn, KV::KvOpenGL::KvRenderMode& objOut);

} // namespace KEL
