#pragma once

#include "KvPixel.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlotItem.h"
#include "kvcore/KvRectI.h"

// The extents the series report, shared by all of them.
namespace KV {
namespace KvChart {

// Widens lngMin..lngMax by the truncation of the value; the first value
// accepted starts the range. A value with no 32-bit truncation is left out.
inline void WidenBounds(double dblValue, long& lngMin, long& lngMax, bool& blnHas)
{
    long lngValue = 0;
    if (!KvTruncPixel(dblValue, lngValue))
        return;
    if (!blnHas) {
        lngMin = lngValue;
        lngMax = lngValue;
        blnHas = true;
        return;
    }
    if (dblValue < static_cast<double>(lngMin))
        lngMin = lngValue;
    if (dblValue > static_cast<double>(lngMax))
        lngMax = lngValue;
}

// The item's model extent through its axes' long conversions, in the item's
// canvas rectangle, negative edges as 0; zero without both axes. Not swapped:
// the vertical axis mirrors y.
inline KvCore::KvRectI& AxisCanvasBounds(KvPlotItem& objItem)
{
    KvCore::KvRectI& objCanvas = objItem.KvPlotItem::BoundingCanvasRect();
    KvAxisHorizontal* ptrX = objItem.Get_ptrXAxis();
    KvAxisVertical* ptrY = objItem.Get_ptrYAxis();
    if (!ptrX || !ptrY)
        return objCanvas;
    KvCore::KvRectI objModel = objItem.BoundingModelRect();
    ptrX->ModelToViewPt(objModel.xMin, objCanvas.xMin);
    ptrX->ModelToViewPt(objModel.xMax, objCanvas.xMax);
    ptrY->ModelToViewPt(objModel.yMin, objCanvas.yMin);
    ptrY->ModelToViewPt(objModel.yMax, objCanvas.yMax);
    for (long* ptrEdge : {&objCanvas.xMin, &objCanvas.xMax, &objCanvas.yMin, &objCanvas.yMax})
        if (*ptrEdge < 0)
            *ptrEdge = 0;
    return objCanvas;
}

} // namespace KvChart
} // namespace KV
