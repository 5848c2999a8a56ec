#include "kvgui/KvHorizScrollBar.h"

#include "KvScrollBarParts.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

const long kThickness = 25;
const long kFullLength = 50;

} // namespace

KvHorizScrollBar::KvHorizScrollBar(KvCore::KvObject* ptrParent)
    : KvSlider(ptrParent), m_intDelta(-1), m_objThumbPoint(0, 0, 0), m_objDecArrowRect(0, 0, 0, 0),
      m_objIncArrowRect(0, 0, 0, 0), m_objTrackRect(0, 0, 0, 0)
{
    m_intMin = 0;
    m_intMax = 100;
    m_intValue = 0;
}

KvHorizScrollBar::KvHorizScrollBar(const KvHorizScrollBar& objSrc)
    : KvSlider(objSrc), m_intDelta(objSrc.m_intDelta), m_objThumbPoint(objSrc.m_objThumbPoint),
      m_objDecArrowRect(objSrc.m_objDecArrowRect), m_objIncArrowRect(objSrc.m_objIncArrowRect),
      m_objTrackRect(objSrc.m_objTrackRect), m_objDecBevelBottom(objSrc.m_objDecBevelBottom),
      m_objDecBevelTop(objSrc.m_objDecBevelTop), m_objDecBevelLeft(objSrc.m_objDecBevelLeft),
      m_objDecBevelRight(objSrc.m_objDecBevelRight), m_objIncBevelBottom(objSrc.m_objIncBevelBottom),
      m_objIncBevelTop(objSrc.m_objIncBevelTop), m_objIncBevelLeft(objSrc.m_objIncBevelLeft),
      m_objIncBevelRight(objSrc.m_objIncBevelRight)
{
}

KvHorizScrollBar& KvHorizScrollBar::operator=(const KvHorizScrollBar& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvSlider::operator=(objSrc);
    m_intDelta = objSrc.m_intDelta;
    m_objThumbPoint = objSrc.m_objThumbPoint;
    m_objDecArrowRect = objSrc.m_objDecArrowRect;
    m_objIncArrowRect = objSrc.m_objIncArrowRect;
    m_objTrackRect = objSrc.m_objTrackRect;
    m_objDecBevelBottom = objSrc.m_objDecBevelBottom;
    m_objDecBevelTop = objSrc.m_objDecBevelTop;
    m_objDecBevelLeft = objSrc.m_objDecBevelLeft;
    m_objDecBevelRight = objSrc.m_objDecBevelRight;
    m_objIncBevelBottom = objSrc.m_objIncBevelBottom;
    m_objIncBevelTop = objSrc.m_objIncBevelTop;
    m_objIncBevelLeft = objSrc.m_objIncBevelLeft;
    m_objIncBevelRight = objSrc.m_objIncBevelRight;
    return *this;
}

KvHorizScrollBar::~KvHorizScrollBar() = default;

void KvHorizScrollBar::Set_intDelta(int intDelta)
{
    m_intDelta = intDelta;
    SetModified(true);
}

void KvHorizScrollBar::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    const KvRectI& F = m_objFrame;
    m_objDecArrowRect = KvRectI(F.xMin, F.xMin + kThickness, F.yMin, F.yMin + kThickness);
    m_objIncArrowRect = KvRectI(F.xMax - kThickness, F.xMax, F.yMin, F.yMin + kThickness);
    m_objTrackRect = KvRectI(m_objDecArrowRect.xMax, m_objIncArrowRect.xMin, F.yMin, F.yMin + kThickness);
    ScrollBarParts::BuildButtonBevels(m_objDecArrowRect, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                      m_objDecBevelRight);
    ScrollBarParts::BuildButtonBevels(m_objIncArrowRect, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                      m_objIncBevelRight);
}

int KvHorizScrollBar::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    const KvPoint3DI objPoint = LocalPoint(*ptrEvent, ScrollBarParts::BarOrigin(*this));
    return ScrollBarParts::Press(*this, objPoint, m_objDecArrowRect, m_objIncArrowRect, m_objTrackRect,
                                 ScrollBarParts::ArrowStep(m_intDelta, RangeSpan()),
                                 ScrollBarParts::PageStep(RangeSpan()), objPoint.x > m_objThumbPoint.x);
}

int KvHorizScrollBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPen objKeptPen = ptrPainter->Get_objPen();
    KvCore::KvBrush objKeptBrush = ptrPainter->Get_objBrush();
    KvCore::KvPen objPen = Get_objPen();
    KvCore::KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);

    const KvRectI& F = m_objFrame;
    if (F.Width() >= kFullLength) {
        ScrollBarParts::SetBrush(ptrPainter, 150);
        ptrPainter->KvDrawRect(m_objDecArrowRect, false);
        ptrPainter->KvDrawRect(m_objIncArrowRect, false);
        ScrollBarParts::SetBrush(ptrPainter, 200);
        ptrPainter->KvDrawRect(m_objTrackRect, false);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                          m_objDecBevelRight);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                          m_objIncBevelRight);
        ScrollBarParts::SetBlackBrush(ptrPainter);
        ptrPainter->KvDrawTriangleLeft(m_objDecArrowRect, 5, false);
        ptrPainter->KvDrawTriangleRight(m_objIncArrowRect, 5, false);

        const long lngX = PixelAlong(m_objTrackRect.xMin, m_objTrackRect.xMax);
        m_objThumbPoint.x = lngX;
        KvRectI objThumb(lngX - 5, lngX + 5, F.yMin, F.yMin + kThickness);
        ScrollBarParts::SetBlueBrush(ptrPainter);
        ptrPainter->KvDrawRect(objThumb, false);
        PaintThumbLine(ptrPainter, lngX, m_objTrackRect.yMin, lngX, m_objTrackRect.yMin + kThickness);
    } else {
        const long lngHalf = F.Width() / 2;
        m_objDecArrowRect = KvRectI(F.xMin, F.xMin + lngHalf, F.yMin, F.yMin + kThickness);
        m_objIncArrowRect = KvRectI(F.xMin + lngHalf, F.xMax, F.yMin, F.yMin + kThickness);
        ScrollBarParts::SetBrush(ptrPainter, 150);
        ptrPainter->KvDrawRect(m_objDecArrowRect, false);
        ptrPainter->KvDrawRect(m_objIncArrowRect, false);
        ScrollBarParts::SetBlackBrush(ptrPainter);
        ptrPainter->KvDrawTriangleLeft(m_objDecArrowRect, 5, false);
        ptrPainter->KvDrawTriangleRight(m_objIncArrowRect, 5, false);
    }

    ptrPainter->Set_objPen(objKeptPen);
    ptrPainter->Set_objBrush(objKeptBrush);
    return 1;
}

} // namespace KvGui
} // namespace KV
