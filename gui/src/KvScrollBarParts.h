#pragma once
// What the horizontal and vertical scroll bars share: the layout along
// their axis, the colours they paint with, the relief and arrows of
// their buttons, the arrow and page steps, and the press on a button or the
// track.

#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCore {
class KvPainter;
} // namespace KvCore

namespace KvGui {

class KvSlider;

namespace ScrollBarParts {

// Bars are this thick across; shorter than kFullLength along they show
// only their two buttons.
const long kThickness = 25;
const long kFullLength = 50;

enum class Axis { Horizontal, Vertical };

// The frame's extent along the axis.
long Length(Axis eAxis, const KvCore::KvRectI& objFrame);
// The decrement button at the start of the frame, the increment button at
// its end and the track between, all kThickness across from the frame's
// left or top.
void LayOut(Axis eAxis, const KvCore::KvRectI& objFrame, KvCore::KvRectI& objDec, KvCore::KvRectI& objInc,
            KvCore::KvRectI& objTrack);
// A short bar: the two buttons, each half the frame along the axis.
void LayOutHalves(Axis eAxis, const KvCore::KvRectI& objFrame, KvCore::KvRectI& objDec, KvCore::KvRectI& objInc);

// The bar's pen and back brush on the painter, which the bar's paint
// function keeps and restores around its painting.
void UseBarColours(KvCore::KvPainter* ptrPainter, const KvSlider& objBar);

// The two button faces in the buttons' grey.
void PaintButtons(KvCore::KvPainter* ptrPainter, KvCore::KvRectI& objDec, KvCore::KvRectI& objInc);
// Black arrows on the buttons, pointing out along the axis.
void PaintArrows(Axis eAxis, KvCore::KvPainter* ptrPainter, KvCore::KvRectI& objDec, KvCore::KvRectI& objInc);

// The four bevel faces of one arrow button, between the button and its
// rectangle inset by 5.
void BuildButtonBevels(const KvCore::KvRectI& objButton, KvCore::KvPolylineI& objBottom,
                       KvCore::KvPolylineI& objTop, KvCore::KvPolylineI& objLeft, KvCore::KvPolylineI& objRight);
// Bottom and right dark, top and left light: a raised button.
void PaintButtonBevels(KvCore::KvPainter* ptrPainter, KvCore::KvPolylineI& objBottom, KvCore::KvPolylineI& objTop,
                       KvCore::KvPolylineI& objLeft, KvCore::KvPolylineI& objRight);
// Solid brushes of the bars' palette.
void SetBrush(KvCore::KvPainter* ptrPainter, int intGrey);
void SetBlackBrush(KvCore::KvPainter* ptrPainter);
void SetBlueBrush(KvCore::KvPainter* ptrPainter);

// The arrow step: the bar's own when above 0, else five per cent of the
// range; the page: a tenth of the range. Both at least 1.
int ArrowStep(int intDelta, float sngSpan);
int PageStep(float sngSpan);

// A left press on a bar: the decrement or increment button steps by the
// arrow step, the track pages towards the press (blnTowardsMax: the press
// lies beyond the thumb). 1 and a repaint when the press stepped the bar,
// else 0. The point is in the coordinates of the bar's frame.
int Press(KvSlider& objBar, const KvCore::KvPoint3DI& objPoint, const KvCore::KvRectI& objDec,
          const KvCore::KvRectI& objInc, const KvCore::KvRectI& objTrack, int intArrowStep, int intPageStep,
          bool blnTowardsMax);

// Where a bar's frame coordinates start in the window. Bars get frames in
// the coordinates of their parent's own frame; a parent that scrolls its
// content (the scroll area) moves only that content, so its unscrolled
// origin is taken: otherwise a click after scrolling would miss the bars.
KvCore::KvPoint3DI BarOrigin(KvSlider& objBar);

} // namespace ScrollBarParts
} // namespace KvGui
} // namespace KV
