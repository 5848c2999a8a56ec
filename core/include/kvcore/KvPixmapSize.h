#pragma once

#include <cstdint>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plain record of two numbers (width, height), unsigned 32-bit; only copied.
struct KVCORE_EXPORT KvPixmapSize {
    KvPixmapSize() = default;
    KvPixmapSize(const KvPixmapSize& objSrc) = default;
    KvPixmapSize(KvPixmapSize&& objSrc) = default;
    KvPixmapSize& operator=(const KvPixmapSize& objSrc) = default;
    KvPixmapSize& operator=(KvPixmapSize&& objSrc) = default;

    uint32_t m_ulngWidth = 0;
    uint32_t m_ulngHeight = 0;
};

} // namespace KvCore
} // namespace KV
