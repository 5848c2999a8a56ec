#pragma once

#include "kvcore/kvcore_export.h"
#include "kvplatform/gdi.h"

namespace KV {
namespace KvCore {

// A GDI font handle and its text metrics, zero-filled at construction. The
// owner deletes the handle.
struct KVCORE_EXPORT KvWinFont {
    KvWinFont();
    KvWinFont(const KvWinFont& objSrc) = default;
    KvWinFont& operator=(const KvWinFont& objSrc) = default;
    ~KvWinFont() = default;

    HFONT m_ptrFont;
    TEXTMETRICA m_objMetrics;
};

} // namespace KvCore
} // namespace KV
