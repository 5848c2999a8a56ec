#include "KvScrollBarParts.h"

#include "KvBevels.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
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

} // namespace

void BuildButtonBevels(const KvRectI& objButton, KvPolylineI& objBottom, KvPolylineI& objTop, KvPolylineI& objLeft,
                       KvPolylineI& objRight)
{
    const KvRectI objInner(objButton.xMin + kBevel, objButton.xMax - kBevel, objButton.yMin + kBevel,
                           objButton.yMax - kBevel);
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
    if (KvCore::KvWidget* ptrParent = objBar.GetParentWidget())
        return ptrParent->KvWidget::RequestOffset();
    return objBar.RequestOffset();
}

} // namespace ScrollBarParts
} // namespace KvGui
} // namespace KV
