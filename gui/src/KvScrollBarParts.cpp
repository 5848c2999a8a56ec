/*
 * Holds the layout, paint and press steps shared by horizontal and vertical bars. The Axis
 * argument picks which pair of edges runs along the bar, through Start, End and Stretch, so the
 * layouts are written once. The functions keep no state: the caller owns the rectangles and
 * bevels, has them filled by a layout and hands them back for painting and for Press. Brushes and
 * pens set here stay on the painter.
 */
#include "KvScrollBarParts.h"

#include "KvBevels.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvSlider.h"

namespace KV {
namespace KvGui {
namespace ScrollBarParts {

using KvCore::KvPoint3DI;
using KvCore::KvPolylineI;
using KvCore::KvRectI;

namespace {

const long kBevel = 5;

void SetSolidBrush(KvCore::KvPainter* ptrPainter, const KvCore::KvColor& objColor)
{
    KvCore::KvBrush objBrush(objColor, KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBrush);
}

// The stretch from lngFrom to lngTo along the axis, kThickness across.
KvRectI Stretch(Axis eAxis, const KvRectI& objFrame, long lngFrom, long lngTo)
{
    if (eAxis == Axis::Horizontal)
        return KvRectI(lngFrom, lngTo, objFrame.yMin, objFrame.yMin + kThickness);
    return KvRectI(objFrame.xMin, objFrame.xMin + kThickness, lngFrom, lngTo);
}

long Start(Axis eAxis, const KvRectI& objFrame)
{
    return eAxis == Axis::Horizontal ? objFrame.xMin : objFrame.yMin;
}

long End(Axis eAxis, const KvRectI& objFrame)
{
    return eAxis == Axis::Horizontal ? objFrame.xMax : objFrame.yMax;
}

} // namespace

long Length(Axis eAxis, const KvRectI& objFrame)
{
    return eAxis == Axis::Horizontal ? objFrame.Width() : objFrame.Height();
}

void LayOut(Axis eAxis, const KvRectI& objFrame, KvRectI& objDec, KvRectI& objInc, KvRectI& objTrack)
{
    // A frame from 0 to 200 gives buttons at 0 to 25 and 175 to 200 with the track from 25 to 175.
    // Below kFullLength the track's end would come before its start, which is why short bars have
    // LayOutHalves.
    const long lngStart = Start(eAxis, objFrame);
    const long lngEnd = End(eAxis, objFrame);
    objDec = Stretch(eAxis, objFrame, lngStart, lngStart + kThickness);
    objInc = Stretch(eAxis, objFrame, lngEnd - kThickness, lngEnd);
    objTrack = Stretch(eAxis, objFrame, lngStart + kThickness, lngEnd - kThickness);
}

void LayOutHalves(Axis eAxis, const KvRectI& objFrame, KvRectI& objDec, KvRectI& objInc)
{
    const long lngStart = Start(eAxis, objFrame);
    // An odd length leaves the extra unit to the increment button: 45 splits into 0 to 22 and 22
    // to 45.
    const long lngHalf = Length(eAxis, objFrame) / 2;
    objDec = Stretch(eAxis, objFrame, lngStart, lngStart + lngHalf);
    objInc = Stretch(eAxis, objFrame, lngStart + lngHalf, End(eAxis, objFrame));
}

void UseBarColours(KvCore::KvPainter* ptrPainter, const KvSlider& objBar)
{
    KvCore::KvPen objPen = objBar.Get_objPen();
    KvCore::KvBrush objBackBrush = objBar.Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);
}

void PaintButtons(KvCore::KvPainter* ptrPainter, KvRectI& objDec, KvRectI& objInc)
{
    SetBrush(ptrPainter, 150);
    ptrPainter->KvDrawRect(objDec, false);
    ptrPainter->KvDrawRect(objInc, false);
}

void PaintArrows(Axis eAxis, KvCore::KvPainter* ptrPainter, KvRectI& objDec, KvRectI& objInc)
{
    SetBlackBrush(ptrPainter);
    if (eAxis == Axis::Horizontal) {
        ptrPainter->KvDrawTriangleLeft(objDec, 5, false);
        ptrPainter->KvDrawTriangleRight(objInc, 5, false);
    } else {
        ptrPainter->KvDrawTriangleUp(objDec, 5, false);
        ptrPainter->KvDrawTriangleDown(objInc, 5, false);
    }
}

void BuildButtonBevels(const KvRectI& objButton, KvPolylineI& objBottom, KvPolylineI& objTop, KvPolylineI& objLeft,
                       KvPolylineI& objRight)
{
    const KvRectI objInner(objButton.xMin + kBevel, objButton.xMax - kBevel, objButton.yMin + kBevel,
                           objButton.yMax - kBevel);
    // BuildBevels takes bottom, right, top, left, another order than this function's parameters.
    // The four share one type, so a mix-up would still compile.
    BuildBevels(objButton, objInner, objBottom, objRight, objTop, objLeft);
}

void PaintButtonBevels(KvCore::KvPainter* ptrPainter, KvPolylineI& objBottom, KvPolylineI& objTop,
                       KvPolylineI& objLeft, KvPolylineI& objRight)
{
    PaintBevels(ptrPainter, objBottom, objRight, objTop, objLeft, KvCore::KvColor(150, 150, 150, 255),
                KvCore::KvColor(210, 210, 210, 255));
}

void SetBrush(KvCore::KvPainter* ptrPainter, int intGrey)
{
    SetSolidBrush(ptrPainter, KvCore::KvColor(intGrey, intGrey, intGrey, 255));
}

void SetBlackBrush(KvCore::KvPainter* ptrPainter)
{
    SetSolidBrush(ptrPainter, KvCore::KvColor(0, 0, 0, 255));
}

void SetBlueBrush(KvCore::KvPainter* ptrPainter)
{
    SetSolidBrush(ptrPainter, KvCore::KvColor(0, 0, 255, 255));
}

int ArrowStep(int intDelta, float sngSpan)
{
    if (intDelta > 0)
        return intDelta;
    // A span of 100 gives 5; a span of 4 gives 0.2, which rounds to 0 and is raised to 1, as a
    // step of 0 would leave the button without effect.
    const int intStep = gRound(0.05 * sngSpan);
    return intStep > 0 ? intStep : 1;
}

int PageStep(float sngSpan)
{
    const int intStep = gRound(0.1 * sngSpan);
    return intStep > 0 ? intStep : 1;
}

int Press(KvSlider& objBar, const KvPoint3DI& objPoint, const KvRectI& objDec, const KvRectI& objInc,
          const KvRectI& objTrack, int intArrowStep, int intPageStep, bool blnTowardsMax)
{
    // The buttons come before the track, so they win a point that both contain. A hit returns 1
    // and repaints even when the bar already stood at its end, as the outcome of the step is not
    // looked at.
    if (objDec.Contains(objPoint))
        objBar.Decrement(intArrowStep);
    else if (objInc.Contains(objPoint))
        objBar.Increment(intArrowStep);
    else if (objTrack.Contains(objPoint) && blnTowardsMax)
        objBar.Increment(intPageStep);
    else if (objTrack.Contains(objPoint))
        objBar.Decrement(intPageStep);
    else
        return 0;
    objBar.PostPaint();
    return 1;
}

KvPoint3DI BarOrigin(KvSlider& objBar)
{
    // The qualified call passes over an override such as KvScrollArea::RequestOffset, which
    // subtracts the bars' values. KvScrollArea::SetFocusWidget takes its origin the same way, so
    // finding the bar and pressing it agree.
    if (KvCore::KvWidget* ptrParent = objBar.GetParentWidget())
        return ptrParent->KvWidget::RequestOffset();
    return objBar.RequestOffset();
}

} // namespace ScrollBarParts
} // namespace KvGui
} // namespace KV
