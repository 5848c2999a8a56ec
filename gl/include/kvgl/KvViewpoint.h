#pragma once

#include <cstdint>
#include <string>

#include "kvcore/KvPoint3DF.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvOpenGL {

// The camera of a 3-D view and the GL state last read from it. The
// matrices start zero: the viewport fills them from GL when it draws.
struct KVGL_EXPORT KvViewpoint {
    std::string m_strName;
    KvCore::KvPoint3DF m_objTarget{0, 0, 0};
    KvCore::KvPoint3DF m_objEye{0, 0, 0};
    KvCore::KvPoint3DF m_objUp{0, 0, 1};
    // Degrees about x, y and z, applied before the look-at.
    KvCore::KvPoint3DF m_objRotation{0, 0, 0};
    KvCore::KvPoint3DF m_objMouseLocation{0, 0, 0};
    KvCore::KvPoint3DF m_objXAxis{1, 0, 0};
    KvCore::KvPoint3DF m_objYAxis{0, 1, 0};
    KvCore::KvPoint3DF m_objZAxis{0, 0, 1};
    float m_sngFOV = 45.0f;
    float m_sngNear = 0.1f;
    float m_sngFar = 1000.0f;
    float m_sngWidth = 740.0f;
    float m_sngHeight = 480.0f;
    // Not owned; null draws no overlays.
    KvCore::KvPainter* m_ptrPainter = nullptr;
    // x, y, width, height, origin at the window's bottom left.
    int32_t m_arrViewport[4] = {0, 0, 0, 0};
    // Column-major, as GL hands them out.
    double m_arrModelView[16] = {};
    double m_arrProjection[16] = {};
};

} // namespace KvOpenGL
} // namespace KV
