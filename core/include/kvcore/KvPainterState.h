#pragma once

#include "kvcore/KvBrush.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvPainter;

// Keeps a painter's pen, brush, font and translation while a widget paints
// and gives them back when it goes, so whatever a widget sets for itself never
// reaches the sibling painted after it. A null painter keeps nothing.
class KVCORE_EXPORT KvPainterState {
public:
    explicit KvPainterState(KvPainter* ptrPainter);
    ~KvPainterState();
    KvPainterState(const KvPainterState&) = delete;
    KvPainterState& operator=(const KvPainterState&) = delete;

private:
    KvPainter* m_ptrPainter;
    KvPen m_objPen;
    KvBrush m_objBrush;
    KvFont m_objFont;
    KvPoint3DI m_ptOffset;
};

} // namespace KvCore
} // namespace KV
