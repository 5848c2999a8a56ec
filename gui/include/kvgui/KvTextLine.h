#pragma once

#include "kvcore/KvRectI.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// One displayed line of the multi-line editor: its rectangle, the range of
// text indexes it shows (the break character that ended it included) and
// the selected part with its highlight rectangle.
struct KVGUI_EXPORT KvTextLine {
    KvTextLine();
    KvTextLine(const KvTextLine& objSrc) = default;
    // Takes the rectangle and the numbers; the target keeps its own
    // highlight rectangle.
    KvTextLine& operator=(const KvTextLine& objSrc);

    KvCore::KvRectI m_objRect;
    KvCore::KvRectI m_objHighRect;
    long m_lngLine;
    long m_lngStart;
    // Inclusive; start - 1 for an empty line.
    long m_lngEnd;
    // -1 when nothing of the line is selected.
    long m_lngHighStart;
    long m_lngHighEnd;
};

} // namespace KvGui
} // namespace KV
