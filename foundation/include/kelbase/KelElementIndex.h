#pragma once

#include <cstdint>

#include "kelbase/kelbase_export.h"

namespace KEL {

// Text positions of one element while it is read. A self-closing element
// has both close positions at its open-tag end; comments and processing
// instructions use only the first three.
struct KELBASE_EXPORT KelElementIndex {
    KelElementIndex() { Reset(); }

    void Reset()
    {
        m_lngOpenTagStart = 0;
        m_lngNameLength = 0;
        m_lngOpenTagEnd = 0;
        m_lngValueStart = 0;
        m_lngCloseTagStart = 0;
        m_lngCloseTagEnd = 0;
    }

    int32_t m_lngOpenTagStart;
    int32_t m_lngNameLength;
    int32_t m_lngOpenTagEnd;
    // Kept for the layout; nothing sets it.
    int32_t m_lngValueStart;
    int32_t m_lngCloseTagStart;
    int32_t m_lngCloseTagEnd;
};

} // namespace KEL
