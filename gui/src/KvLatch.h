#pragma once
// The input and face of the latching push button and switch: every left
// press flips them between released ("OFF") and pressed ("ON"). The event
// manager delivers the press only to the button its hit test chose, so no
// position is tested.

#include "kvcore/KelSignal00.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KelSignal01.h"

namespace KV {
namespace KvCore {
class KvPainter;
} // namespace KvCore

namespace KvGui {

// A left press: toggle flipped and sent, button flipped, pressed sent, the
// text set, clicked sent when now pressed, repaint posted; 1. Anything
// else (a null event, the release) 0 and nothing sent.
int HandleLatchEvent(KvCore::KvWidget& objButton, KvCore::KvEvent* ptrEvent, bool& blnToggle, bool& blnButtonUp,
                     KEL::KelSignal01<bool>& sigToggled, KEL::KelSignal00& sigPressed, KEL::KelSignal00& sigClicked);

// The outer rectangle is the frame, the inner one 5 inside it; the four
// bevels lie between the two.
void LayOutLatchFace(const KvCore::KvRectI& objFrame, KvCore::KvRectI& objOuter, KvCore::KvRectI& objInner,
                     KvCore::KvPolylineI& objBottom, KvCore::KvPolylineI& objRight, KvCore::KvPolylineI& objTop,
                     KvCore::KvPolylineI& objLeft);
// Raised while the button is up (dark below and right), sunken while down.
void PaintLatchBevels(KvCore::KvPainter* ptrPainter, bool blnButtonUp, KvCore::KvPolylineI& objBottom,
                      KvCore::KvPolylineI& objRight, KvCore::KvPolylineI& objTop, KvCore::KvPolylineI& objLeft);

} // namespace KvGui
} // namespace KV
