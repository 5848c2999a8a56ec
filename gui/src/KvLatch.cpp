/*
 * Flips a latching button's state on a left press and builds and paints its bevelled face. The
 * functions hold no state: the caller passes in its flags, signals, rectangles and bevels, and
 * must lay the face out before painting it.
 */
#include "KvLatch.h"

#include "KvBevels.h"

#include "kvcore/KvColor.h"

namespace KV {
namespace KvGui {

namespace {

const KvCore::KvColor kGrey(150, 150, 150, 255);
const KvCore::KvColor kLight(210, 210, 210, 255);

} // namespace

int HandleLatchEvent(KvCore::KvWidget& objButton, KvCore::KvEvent* ptrEvent, bool& blnToggle, bool& blnButtonUp,
                     KEL::KelSignal01<bool>& sigToggled, KEL::KelSignal00& sigPressed, KEL::KelSignal00& sigClicked)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    // Each flag is flipped before its signal goes out, so sigToggled carries the new state.
    blnToggle = !blnToggle;
    sigToggled.Emit(blnToggle);
    blnButtonUp = !blnButtonUp;
    sigPressed.Emit();
    // Tested after sigPressed, whose slots therefore run before the text changes; sigClicked
    // follows the change to "ON".
    if (blnButtonUp) {
        objButton.Set_strText("OFF");
    } else {
        objButton.Set_strText("ON");
        sigClicked.Emit();
    }
    objButton.PostPaint();
    return 1;
}

void LayOutLatchFace(const KvCore::KvRectI& objFrame, KvCore::KvRectI& objOuter, KvCore::KvRectI& objInner,
                     KvCore::KvPolylineI& objBottom, KvCore::KvPolylineI& objRight, KvCore::KvPolylineI& objTop,
                     KvCore::KvPolylineI& objLeft)
{
    objOuter = objFrame;
    // A frame of 0 to 100 by 0 to 30 gives 5 to 95 by 5 to 25; sides under 10 would make the inner
    // edges cross.
    objInner = KvCore::KvRectI(objFrame.xMin + 5, objFrame.xMax - 5, objFrame.yMin + 5, objFrame.yMax - 5);
    BuildBevels(objOuter, objInner, objBottom, objRight, objTop, objLeft);
}

void PaintLatchBevels(KvCore::KvPainter* ptrPainter, bool blnButtonUp, KvCore::KvPolylineI& objBottom,
                      KvCore::KvPolylineI& objRight, KvCore::KvPolylineI& objTop, KvCore::KvPolylineI& objLeft)
{
    // Only the two colours trade places; the bevel geometry is the same in both states.
    if (blnButtonUp)
        PaintBevels(ptrPainter, objBottom, objRight, objTop, objLeft, kGrey, kLight);
    else
        PaintBevels(ptrPainter, objBottom, objRight, objTop, objLeft, kLight, kGrey);
}

} // namespace KvGui
} // namespace KV
