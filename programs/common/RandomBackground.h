#pragma once
// The demonstrations' "Change Color": red, green and blue drawn in that
// order from 0..255 become the widget's solid back brush, then a repaint.

#include "KvProgramWidgets.h"
#include "kelbase/KelRandNumDist.h"
#include "kvcore/KvWidget.h"

namespace KvPrograms {

inline void RandomBackground(KV::KvCore::KvWidget& objWidget, KEL::KelRandNumDist& objDist)
{
    const int intRed = objDist.intNextAB(0, 255);
    const int intGreen = objDist.intNextAB(0, 255);
    const int intBlue = objDist.intNextAB(0, 255);
    objWidget.Set_objBackBrush(Solid(intRed, intGreen, intBlue));
    objWidget.PostPaint();
}

} // namespace KvPrograms
