#pragma once

#include <cstdint>

#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// One ray test: the item's index in its part model (-1 none), whether the
// ray met its box and the ray parameter of the entry point.
struct KVGL_EXPORT KvHitRecord {
    int32_t m_intIndex = -1;
    bool m_blnHit = false;
    double m_dblDistance = 0.0;
};

} // namespace KvOpenGL
} // namespace KV
