#pragma once

#include <cstdint>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plain record of twelve unsigned 32-bit numbers (four points of three);
// only copied.
struct KVCORE_EXPORT KvPixmapQuad {
    KvPixmapQuad() = default;
    KvPixmapQuad(const KvPixmapQuad& objSrc) = default;
    KvPixmapQuad(KvPixmapQuad&& objSrc) = default;
    KvPixmapQuad& operator=(const KvPixmapQuad& objSrc) = default;
    KvPixmapQuad& operator=(KvPixmapQuad&& objSrc) = default;

    uint32_t m_arrValues[12] = {};
};

} // namespace KvCore
} // namespace KV
