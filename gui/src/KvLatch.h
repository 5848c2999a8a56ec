#pragma once
// The input of the latching push button and switch: every left press flips
// them between released ("OFF") and pressed ("ON"). The event manager
// delivers the press only to the button its hit test chose, so no position
// is tested.

#include "kvcore/KelSignal00.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KelSignal01.h"

namespace KV {
namespace KvGui {

// A left press: toggle flipped and sent, button flipped, pressed sent, the
// text set, clicked sent when now pressed, repaint posted; 1. Anything
// else (a null event, the release) 0 and nothing sent.
int HandleLatchEvent(KvCore::KvWidget& objButton, KvCore::KvEvent* ptrEvent, bool& blnToggle, bool& blnButtonUp,
                     KEL::KelSignal01<bool>& sigToggled, KEL::KelSignal00& sigPressed, KEL::KelSignal00& sigClicked);

} // namespace KvGui
} // namespace KV
