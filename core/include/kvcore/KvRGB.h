#pragma once

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plain RGBA record, opaque white after construction.
struct KVCORE_EXPORT KvRGB {
    KvRGB() = default;
    KvRGB(const KvRGB& objSrc) = default;
    KvRGB(KvRGB&& objSrc) = default;
    KvRGB& operator=(const KvRGB& objSrc) = default;
    KvRGB& operator=(KvRGB&& objSrc) = default;

    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;
};

} // namespace KvCore
} // namespace KV
