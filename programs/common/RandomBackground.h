#pragma once
// The demonstrations' "Change Color": red, green and blue drawn in that
// order from 0..255 become the widget's solid back brush, then a repaint.

#include "kelbase/KelRandNumDist.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvWidget.h"

namespace KvPrograms {

inline void RandomBackground(KV::KvCore::KvWidget& objWidget, KEL::KelRandNumDist& objDist)
{
    const int intRed = objDist.intNextAB(0, 255);
    const int intGreen = objDist.intNextAB(0, 255);
    const int intBlue = objDist.intNextAB(0, 255);
    objWidget.Set_objBackBrush(
        KV::KvCore::KvBrush(KV::KvCore::KvColor(intRed, intGreen, intBlue, 255), KV::KvCore::SolidPattern));
    objWidget.PostPaint();
}

// A frame from its four bounds.
inline KV::KvCore::KvRectI Frame(long lngLeft, long lngRight, long lngTop, long lngBottom)
{
    KV::KvCore::KvRectI objFrame(0, 0, 0, 0);
    objFrame.xMin = lngLeft;
    objFrame.xMax = lngRight;
    objFrame.yMin = lngTop;
    objFrame.yMax = lngBottom;
    return objFrame;
}

inline KV::KvCore::KvBrush Solid(int intRed, int intGreen, int intBlue)
{
    return KV::KvCore::KvBrush(KV::KvCore::KvColor(intRed, intGreen, intBlue, 255), KV::KvCore::SolidPattern);
}

} // namespace KvPrograms
