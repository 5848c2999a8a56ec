#pragma once

#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// The multi-line editor's caret: its line, the text index it stands before
// (the text length at the end) and its pixel position as last worked out.
struct KVGUI_EXPORT KvCursor {
    KvCursor() = default;

    long m_lngLine = 0;
    unsigned long m_ulngPos = 0;
    int m_intX = 0;
    int m_intY = 0;
};

} // namespace KvGui
} // namespace KV
