/*
 * A vertical scroll bar with an arrow button at each end, a track between them and a thumb at the
 * current value. Set_objFrame computes the button and track rectangles, OnPaint draws them and
 * records where the thumb is, and HandleEvent judges a press by both. A bar too short for a track
 * is painted as two half-size buttons only. The parts that do not depend on this bar's own state
 * come from ScrollBarParts, told by kAxis which way the bar runs.
 */
#include "kvgui/KvVertScrollBar.h"

#include "KvScrollBarParts.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

const ScrollBarParts::Axis kAxis = ScrollBarParts::Axis::Vertical;
const long kThickness = ScrollBarParts::kThickness;

} // namespace

KvVertScrollBar::KvVertScrollBar(KvCore::KvObject* ptrParent)
    : KvSlider(ptrParent), m_intDelta(-1), m_objThumbPoint(0, 0, 0), m_objDecArrowRect(0, 0, 0, 0),
      m_objIncArrowRect(0, 0, 0, 0), m_objTrackRect(0, 0, 0, 0)
{
    m_intMin = 0;
    m_intMax = 100;
    m_intValue = 0;
}

// Members are copied one by one.
KvVertScrollBar::KvVertScrollBar(const KvVertScrollBar& objSrc) = default;
KvVertScrollBar& KvVertScrollBar::operator=(const KvVertScrollBar& objSrc) = default;

KvVertScrollBar::~KvVertScrollBar() = default;

void KvVertScrollBar::Set_intDelta(int intDelta)
{
    m_intDelta = intDelta;
    SetModified(true);
}

// Lays out the bar each time the frame is set, also undoing the halves that painting may have put
// into the arrow rectangles while the bar was short.
void KvVertScrollBar::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    ScrollBarParts::LayOut(kAxis, m_objFrame, m_objDecArrowRect, m_objIncArrowRect, m_objTrackRect);
    // The bevels are built from the arrow rectangles, so they have to follow the layout.
    ScrollBarParts::BuildButtonBevels(m_objDecArrowRect, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                      m_objDecBevelRight);
    ScrollBarParts::BuildButtonBevels(m_objIncArrowRect, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                      m_objIncBevelRight);
}

int KvVertScrollBar::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    // Brings the press into the coordinates of the stored rectangles before anything is compared.
    const KvPoint3DI objPoint = LocalPoint(*ptrEvent, ScrollBarParts::BarOrigin(*this));
    // The last argument tells on which side of the thumb the press lies, by the thumb's place at
    // the last paint: with the thumb at y 120, a press at 150 gives true and one at 120 or above
    // it gives false. Both step sizes are worked out from the range as it is now.
    return ScrollBarParts::Press(*this, objPoint, m_objDecArrowRect, m_objIncArrowRect, m_objTrackRect,
                                 ScrollBarParts::ArrowStep(m_intDelta, RangeSpan()),
                                 ScrollBarParts::PageStep(RangeSpan()), objPoint.y > m_objThumbPoint.y);
}

int KvVertScrollBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    ScrollBarParts::UseBarColours(ptrPainter, *this);

    const KvRectI& F = m_objFrame;
    // Only a bar of at least this length has its track and thumb drawn.
    if (ScrollBarParts::Length(kAxis, F) >= ScrollBarParts::kFullLength) {
        ScrollBarParts::PaintButtons(ptrPainter, m_objDecArrowRect, m_objIncArrowRect);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                          m_objDecBevelRight);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                          m_objIncBevelRight);
        ScrollBarParts::SetBrush(ptrPainter, 200);
        ptrPainter->KvDrawRect(m_objTrackRect, false);
        ScrollBarParts::PaintArrows(kAxis, ptrPainter, m_objDecArrowRect, m_objIncArrowRect);

        const long lngY = PixelAlong(m_objTrackRect.yMin, m_objTrackRect.yMax);
        // Stored for HandleEvent, which compares the next press with it. It is therefore only as
        // fresh as the last paint of a full-length bar.
        m_objThumbPoint = KvPoint3DI(m_objTrackRect.xMin, lngY, m_objThumbPoint.z);
        // The thumb is 10 pixels high around its point: at y 120 it covers 115 to 125, with the
        // line below drawn through its middle.
        KvRectI objThumb(F.xMin, F.xMin + kThickness, lngY - 5, lngY + 5);
        ScrollBarParts::SetBlueBrush(ptrPainter);
        ptrPainter->KvDrawRect(objThumb, false);
        PaintThumbLine(ptrPainter, m_objTrackRect.xMin, lngY, m_objTrackRect.xMin + kThickness, lngY);
    } else {
        // Overwrites the arrow rectangles, so that presses after this paint are tested against the
        // halves the user sees. The bevels still belong to the full-length layout and are not
        // drawn here.
        ScrollBarParts::LayOutHalves(kAxis, F, m_objDecArrowRect, m_objIncArrowRect);
        ScrollBarParts::PaintButtons(ptrPainter, m_objDecArrowRect, m_objIncArrowRect);
        ScrollBarParts::PaintArrows(kAxis, ptrPainter, m_objDecArrowRect, m_objIncArrowRect);
    }
    return 1;
}

} // namespace KvGui
} // namespace KV
