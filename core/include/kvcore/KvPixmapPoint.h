#pragma once

#include <cstdint>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plain record of three numbers (x, y, z), unsigned 32-bit; only copied.
struct KVCORE_EXPORT KvPixmapPoint {
    KvPixmapPoint() = default;
    KvPixmapPoint(const KvPixmapPoint& objSrc) = default;
    KvPixmapPoint(KvPixmapPoint&& objSrc) = default;
    KvPixmapPoint& operator=(const KvPixmapPoint& objSrc) = default;
    KvPixmapPoint& operator=(KvPixmapPoint&& objSrc) = default;

    uint32_t m_ulngX = 0;
    uint32_t m_ulngY = 0;
    uint32_t m_ulngZ = 0;
};

} // namespace KvCore
} // namespace KV
