#pragma once

#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvSlider.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A vertical scroll bar, 25 pixels wide: a track between two bevelled
// arrow buttons. A press on an arrow steps the value, a press on the track
// pages it by a tenth of the range towards the press; the thumb is shown
// but not dragged. Its rectangles are in the coordinates in which its
// frame is given.
class KVGUI_EXPORT KvVertScrollBar : public KvSlider {
public:
    explicit KvVertScrollBar(KvCore::KvObject* ptrParent = nullptr);
    KvVertScrollBar(const KvVertScrollBar& objSrc);
    KvVertScrollBar& operator=(const KvVertScrollBar& objSrc);
    ~KvVertScrollBar() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Lays out the buttons, the track and the bevels.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // Below 50 pixels high only the two buttons are painted, each half the
    // bar, and they keep those halves for presses until the next frame.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // 0 or less: five per cent of the range.
    int Get_intDelta() const { return m_intDelta; }
    void Set_intDelta(int intDelta);

protected:
    int m_intDelta;
    // The track's left edge and the y of the thumb line as last painted:
    // which way a track press pages.
    KvCore::KvPoint3DI m_objThumbPoint;
    KvCore::KvRectI m_objDecArrowRect;
    KvCore::KvRectI m_objIncArrowRect;
    KvCore::KvRectI m_objTrackRect;
    KvCore::KvPolylineI m_objDecBevelBottom;
    KvCore::KvPolylineI m_objDecBevelTop;
    KvCore::KvPolylineI m_objDecBevelLeft;
    KvCore::KvPolylineI m_objDecBevelRight;
    KvCore::KvPolylineI m_objIncBevelBottom;
    KvCore::KvPolylineI m_objIncBevelTop;
    KvCore::KvPolylineI m_objIncBevelLeft;
    KvCore::KvPolylineI m_objIncBevelRight;
};

} // namespace KvGui
} // namespace KV
