#pragma once

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plain cyan, yellow, magenta, black record (fractions), all 0 after
// construction.
struct KVCORE_EXPORT KvCYMK {
    KvCYMK() = default;
    KvCYMK(const KvCYMK& objSrc) = default;
    KvCYMK(KvCYMK&& objSrc) = default;
    KvCYMK& operator=(const KvCYMK& objSrc) = default;
    KvCYMK& operator=(KvCYMK&& objSrc) = default;

    float c = 0;
    float y = 0;
    float m = 0;
    float k = 0;
};

} // namespace KvCore
} // namespace KV
