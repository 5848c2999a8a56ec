#include "kvgui/KvVertScrollBar.h"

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

KvVertScrollBar::KvVertScrollBar(KvCore::KvObject* ptrParent)
    : KvSlider(ptrParent), m_intDelta(-1), m_objThumbPoint(0, 0, 0), m_objDecArrowRect(0, 0, 0, 0),
      m_objIncArrowRect(0, 0, 0, 0), m_objTrackRect(0, 0, 0, 0)
{
    m_intMin = 0;
    m_intMax = 100;
    m_intValue = 0;
}

KvVertScrollBar::KvVertScrollBar(const KvVertScrollBar& objSrc)
    : KvSlider(objSrc), m_intDelta(objSrc.m_intDelta), m_objThumbPoint(objSrc.m_objThumbPoint),
      m_objDecArrowRect(objSrc.m_objDecArrowRect), m_objIncArrowRect(objSrc.m_objIncArrowRect),
      m_objTrackRect(objSrc.m_objTrackRect), m_objDecBevelBottom(objSrc.m_objDecBevelBottom),
      m_objDecBevelTop(objSrc.m_objDecBevelTop), m_objDecBevelLeft(objSrc.m_objDecBevelLeft),
      m_objDecBevelRight(objSrc.m_objDecBevelRight), m_objIncBevelBottom(objSrc.m_objIncBevelBottom),
      m_objIncBevelTop(objSrc.m_objIncBevelTop), m_objIncBevelLeft(objSrc.m_objIncBevelLeft),
      m_objIncBevelRight(objSrc.m_objIncBevelRight)
{
}

KvVertScrollBar& KvVertScrollBar::operator=(const KvVertScrollBar& objSrc)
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

KvVertScrollBar::~KvVertScrollBar() = default;

void KvVertScrollBar::Set_intDelta(int intDelta)
{
    m_intDelta = intDelta;
    SetModified(true);
}

void KvVertScrollBar::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    const KvRectI& F = m_objFrame;
    m_objDecArrowRect = KvRectI(F.xMin, F.xMin + kThickness, F.yMin, F.yMin + kThickness);
    m_objIncArrowRect = KvRectI(F.xMin, F.xMin + kThickness, F.yMax - kThickness, F.yMax);
    m_objTrackRect = KvRectI(F.xMin, F.xMin + kThickness, m_objDecArrowRect.yMax, m_objIncArrowRect.yMin);
    ScrollBarParts::BuildButtonBevels(m_objDecArrowRect, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                      m_objDecBevelRight);
    ScrollBarParts::BuildButtonBevels(m_objIncArrowRect, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                      m_objIncBevelRight);
}

int KvVertScrollBar::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    const KvPoint3DI objPoint = LocalPoint(*ptrEvent, ScrollBarParts::BarOrigin(*this));
    return ScrollBarParts::Press(*this, objPoint, m_objDecArrowRect, m_objIncArrowRect, m_objTrackRect,
                                 ScrollBarParts::ArrowStep(m_intDelta, RangeSpan()),
                                 ScrollBarParts::PageStep(RangeSpan()), objPoint.y > m_objThumbPoint.y);
}

int KvVertScrollBar::OnPaint(KvCore::KvPainter* ptrPainter)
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
    if (F.Height() >= kFullLength) {
        ScrollBarParts::SetBrush(ptrPainter, 150);
        ptrPainter->KvDrawRect(m_objDecArrowRect, false);
        ptrPainter->KvDrawRect(m_objIncArrowRect, false);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objDecBevelBottom, m_objDecBevelTop, m_objDecBevelLeft,
                                          m_objDecBevelRight);
        ScrollBarParts::PaintButtonBevels(ptrPainter, m_objIncBevelBottom, m_objIncBevelTop, m_objIncBevelLeft,
                                          m_objIncBevelRight);
        ScrollBarParts::SetBrush(ptrPainter, 200);
        ptrPainter->KvDrawRect(m_objTrackRect, false);
        ScrollBarParts::SetBlackBrush(ptrPainter);
        ptrPainter->KvDrawTriangleUp(m_objDecArrowRect, 5, false);
        ptrPainter->KvDrawTriangleDown(m_objIncArrowRect, 5, false);

        const long lngY = PixelAlong(m_objTrackRect.yMin, m_objTrackRect.yMax);
        m_objThumbPoint = KvPoint3DI(m_objTrackRect.xMin, lngY, m_objThumbPoint.z);
        KvRectI objThumb(F.xMin, F.xMin + kThickness, lngY - 5, lngY + 5);
        ScrollBarParts::SetBlueBrush(ptrPainter);
        ptrPainter->KvDrawRect(objThumb, false);
        PaintThumbLine(ptrPainter, m_objTrackRect.xMin, lngY, m_objTrackRect.xMin + kThickness, lngY);
    } else {
        const long lngHalf = F.Height() / 2;
        m_objDecArrowRect = KvRectI(F.xMin, F.xMin + kThickness, F.yMin, F.yMin + lngHalf);
        m_objIncArrowRect = KvRectI(F.xMin, F.xMin + kThickness, F.yMin + lngHalf, F.yMax);
        ScrollBarParts::SetBrush(ptrPainter, 150);
        ptrPainter->KvDrawRect(m_objDecArrowRect, false);
        ptrPainter->KvDrawRect(m_objIncArrowRect, false);
        ScrollBarParts::SetBlackBrush(ptrPainter);
        ptrPainter->KvDrawTriangleUp(m_objDecArrowRect, 5, false);
        ptrPainter->KvDrawTriangleDown(m_objIncArrowRect, 5, false);
    }

    ptrPainter->Set_objPen(objKeptPen);
    ptrPainter->Set_objBrush(objKeptBrush);
    return 1;
}

} // namespace KvGui
} // namespace KV
