#pragma once

#include <limits>
#include <vector>

#include "KvDrawColours.h"
#include "KvItemBounds.h"
#include "KvPixel.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

// The layout of bars and columns: n records share one axis frame in equal
// slots, each 2 trunc(0.4 slot) thick and reaching from the other axis's
// edge to the pixel of its value.
namespace KV {
namespace KvChart {

// blnBars: slots down the vertical axis's frame, values along x; otherwise
// slots along the horizontal axis's frame, values up y.
template <class S>
int DrawSlots(S& objSeries, KvCore::KvPainter* ptrPainter, bool blnBars)
{
    if (!ptrPainter)
        return 0;
    KvAxisHorizontal* ptrX = objSeries.Get_ptrXAxis();
    KvAxisVertical* ptrY = objSeries.Get_ptrYAxis();
    if (!ptrX || !ptrY)
        return 0;
    auto& arrRecords = objSeries.m_arrObjPoints.m_vecItems;
    if (arrRecords.empty())
        return 1;
    const KvCore::KvRectI objXFrame = ptrX->Get_objFrame();
    const KvCore::KvRectI objYFrame = ptrY->Get_objFrame();
    const long lngFirst = blnBars ? objYFrame.yMin : objXFrame.xMin;
    const long lngExtent = blnBars ? objYFrame.yMax - objYFrame.yMin : objXFrame.xMax - objXFrame.xMin;
    const float sngSlot = static_cast<float>(lngExtent) / static_cast<float>(arrRecords.size());
    const float sngHalf = static_cast<float>(sngSlot * 0.8 * 0.5);
    long lngCentre = 0;
    long lngHalf = 0;
    long lngStep = 0;
    if (!KvTruncPixel(sngSlot / 2, lngCentre) || !KvTruncPixel(sngHalf, lngHalf) || !KvTruncPixel(sngSlot, lngStep))
        return 1;
    lngCentre += lngFirst;

    KvCore::KvPainterState objKeep(ptrPainter);
    UseDrawColours(ptrPainter, objSeries.Get_objForeColor(), objSeries.Get_objBackColor());
    std::vector<bool> arrDrawable(arrRecords.size(), false);
    for (std::size_t i = 0; i < arrRecords.size(); ++i) {
        auto& objRecord = arrRecords[i];
        objRecord.m_sngPos = static_cast<float>(lngCentre);
        float sngValue = static_cast<float>(objRecord.m_dblVal);
        float sngView = std::numeric_limits<float>::quiet_NaN();
        KvCore::KvRectI& objRect = objRecord.m_objRect;
        // A value with no pixel leaves its edge as it was and is not drawn.
        if (blnBars) {
            ptrX->ModelToViewPt(sngValue, sngView);
            arrDrawable[i] = KvTruncPixel(sngView, objRect.xMax);
            objRect.xMin = objXFrame.xMin;
            objRect.yMin = lngCentre - lngHalf;
            objRect.yMax = lngCentre + lngHalf;
        } else {
            ptrY->ModelToViewPt(sngValue, sngView);
            arrDrawable[i] = KvTruncPixel(sngView, objRect.yMin);
            objRect.xMin = lngCentre - lngHalf;
            objRect.xMax = lngCentre + lngHalf;
            objRect.yMax = objYFrame.yMax;
        }
        lngCentre += lngStep;
    }
    for (std::size_t i = 0; i < arrRecords.size(); ++i) {
        KvCore::KvBrush objFill(arrRecords[i].m_objColor, KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objFill);
        if (arrDrawable[i])
            ptrPainter->KvFillRect(arrRecords[i].m_objRect, false);
    }
    return 1;
}

// Bars span x by value and y by position; columns the other way round.
template <class S>
KvCore::KvRectI& SlotModelBounds(S& objSeries, KvCore::KvRectI& objRect, bool blnBars)
{
    objRect.Zero();
    bool blnHasX = false;
    bool blnHasY = false;
    for (const auto& objRecord : objSeries.m_arrObjPoints.m_vecItems) {
        const double dblValue = objRecord.m_dblVal;
        const double dblPos = static_cast<double>(objRecord.m_sngPos);
        WidenBounds(blnBars ? dblValue : dblPos, objRect.xMin, objRect.xMax, blnHasX);
        WidenBounds(blnBars ? dblPos : dblValue, objRect.yMin, objRect.yMax, blnHasY);
    }
    return objRect;
}

// The extent in view units: only the value direction goes through its axis;
// the positions across it are pixels already (Draw wrote them), so they are
// taken as they are. Converting them as model values would throw the canvas
// far off and make it grow past any bitmap after the first paint. Negative
// edges as 0; zero without both axes.
template <class S>
KvCore::KvRectI& SlotCanvasBounds(S& objSeries, bool blnBars)
{
    KvCore::KvRectI& objCanvas = objSeries.KvPlotItem::BoundingCanvasRect();
    KvAxisHorizontal* ptrX = objSeries.Get_ptrXAxis();
    KvAxisVertical* ptrY = objSeries.Get_ptrYAxis();
    if (!ptrX || !ptrY)
        return objCanvas;
    KvCore::KvRectI objModel = objSeries.BoundingModelRect();
    objCanvas = objModel;
    if (blnBars) {
        ptrX->ModelToViewPt(objModel.xMin, objCanvas.xMin);
        ptrX->ModelToViewPt(objModel.xMax, objCanvas.xMax);
    } else {
        ptrY->ModelToViewPt(objModel.yMin, objCanvas.yMin);
        ptrY->ModelToViewPt(objModel.yMax, objCanvas.yMax);
    }
    for (long* ptrEdge : {&objCanvas.xMin, &objCanvas.xMax, &objCanvas.yMin, &objCanvas.yMax})
        if (*ptrEdge < 0)
            *ptrEdge = 0;
    return objCanvas;
}

} // namespace KvChart
} // namespace KV
