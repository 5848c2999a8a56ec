/*
 * Turns a left press on a horizontal bar into a value change and paints the bar's arrows, track
 * and thumb. Set_objFrame works out the rectangles and bevels that OnPaint draws and HandleEvent
 * hit tests, so a frame must be set before either has anything to work on. OnPaint also records
 * the thumb's x, which HandleEvent later reads to tell on which side of the thumb a press fell.
 */
#include "kvgui/KvHorizScrollBar.h"

#include "KvScrollBarParts.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

const ScrollBarParts::Axis kAxis = ScrollBarParts::Axis::Horizontal;
const long kThickness = ScrollBarParts::kThickness;

} // namespace

KvHorizScrollBar::KvHorizScrollBar(KvCore::KvObject* ptrParent)
    : KvSlider(ptrParent), m_intDelta(-1), m_objThumbPoint(0, 0, 0), m_objDecArrowRect(0, 0, 0, 0),
      m_objIncArrowRect(0, 0, 0, 0), m_objTrackRect(0, 0, 0, 0)
{
    // The range and value are written straight to the members, so no setter runs during
    // construction.
    m_intMin = 0;
    m_intMax = 100;
    m_intValue = 0;
}

// Members are copied one by one.
KvHorizScrollBar::KvHorizScrollBar(const KvHorizScrollBar& objSrc) = default;
KvHorizScrollBar& KvHorizScrollBar::operator=(const KvHorizScrollBar& objSrc) = default;

KvHorizScrollBar::~KvHorizScrollBar() = default;

void KvHorizScrollBar::Set_intDelta(int intDelta)
{
    // Neither checked nor repainted: the step is only read at the next press, where ArrowStep gets
    // it together with the range span.
    m_intDelta = intDelta;
    SetModified(true);
}

void KvHorizScrollBar::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    // Must follow the base call, which stores the m_objFrame read here, and precede the bevels,
    // which are built from the two arrow rectangles it fills in.
    ScrollBarParts::LayOut(kAxis, m_objFrame, m_objDecArrowRect, m_objIncArrowRect, m_objTrackRect);
    ScrollBarParts::BuildButtonBevels(m_objDecArrowRect, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                      m_objDecBevelRight);
    ScrollBarParts::BuildButtonBevels(m_objIncArrowRect, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                      m_objIncBevelRight);
}

int KvHorizScrollBar::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    // The rectangles are in the bar's own frame coordinates, so the event's point is converted
    // before any comparison.
    const KvPoint3DI objPoint = LocalPoint(*ptrEvent, ScrollBarParts::BarOrigin(*this));
    return ScrollBarParts::Press(*this, objPoint, m_objDecArrowRect, m_objIncArrowRect, m_objTrackRect,
                                 ScrollBarParts::ArrowStep(m_intDelta, RangeSpan()),
                                 ScrollBarParts::PageStep(RangeSpan()), objPoint.x > m_objThumbPoint.x);
}

int KvHorizScrollBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    // Taken before the first brush change, so that the caller's painter state returns on leaving
    // the function.
    KvCore::KvPainterState objKept(ptrPainter);
    ScrollBarParts::UseBarColours(ptrPainter, *this);

    const KvRectI& F = m_objFrame;
    if (ScrollBarParts::Length(kAxis, F) >= ScrollBarParts::kFullLength) {
        ScrollBarParts::PaintButtons(ptrPainter, m_objDecArrowRect, m_objIncArrowRect);
        ScrollBarParts::SetBrush(ptrPainter, 200);
        ptrPainter->KvDrawRect(m_objTrackRect, false);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                          m_objDecBevelRight);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                          m_objIncBevelRight);
        ScrollBarParts::PaintArrows(kAxis, ptrPainter, m_objDecArrowRect, m_objIncArrowRect);

        const long lngX = PixelAlong(m_objTrackRect.xMin, m_objTrackRect.xMax);
        // Kept for HandleEvent, whose last argument to Press is true only for a point right of
        // this x.
        m_objThumbPoint.x = lngX;
        // The thumb is 10 wide and centred on the value's pixel: lngX 60 gives 55 to 65.
        KvRectI objThumb(lngX - 5, lngX + 5, F.yMin, F.yMin + kThickness);
        ScrollBarParts::SetBlueBrush(ptrPainter);
        ptrPainter->KvDrawRect(objThumb, false);
        PaintThumbLine(ptrPainter, lngX, m_objTrackRect.yMin, lngX, m_objTrackRect.yMin + kThickness);
    } else {
        // A bar too short for a track has its arrow rectangles rewritten here, so presses are
        // tested against the same halves that are drawn.
        ScrollBarParts::LayOutHalves(kAxis, F, m_objDecArrowRect, m_objIncArrowRect);
        ScrollBarParts::PaintButtons(ptrPainter, m_objDecArrowRect, m_objIncArrowRect);
        ScrollBarParts::PaintArrows(kAxis, ptrPainter, m_objDecArrowRect, m_objIncArrowRect);
    }
    return 1;
}

} // namespace KvGui
} // namespace KV
