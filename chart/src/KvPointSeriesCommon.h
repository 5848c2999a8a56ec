#pragma once

#include <limits>
#include <string>
#include <vector>

#include "KvDrawColours.h"
#include "KvItemBounds.h"
#include "KvPixel.h"
#include "KvSeriesArchive.h"
#include "kelbase/KelElementVal.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

// What the curve and the point set share: they differ only in the lines a
// curve draws and in their type names.
namespace KV {
namespace KvChart {

template <class S>
class KvPointSeriesCommon : public KvSeriesArchive<S> {
public:
    static void CopyPoints(S& objTarget, const S& objSource)
    {
        objTarget.m_arrObjPoints.clear();
        for (const KvCore::KvPoint3DF& objPoint : objSource.m_arrObjPoints.m_vecItems)
            objTarget.m_arrObjPoints.push_back(objPoint);
    }

    static bool Equal(const S& objOne, const S& objOther)
    {
        const auto& arrOne = objOne.m_arrObjPoints.m_vecItems;
        const auto& arrOther = objOther.m_arrObjPoints.m_vecItems;
        if (arrOne.size() != arrOther.size())
            return false;
        for (std::size_t i = 0; i < arrOne.size(); ++i)
            if (arrOne[i] != arrOther[i])
                return false;
        return true;
    }

    // The pixel of a data point; false when either coordinate is none (no
    // scale, a value the scale cannot map, or one beyond 32 bits).
    static bool PointPixel(S& objSeries, float sngX, float sngY, long& lngX, long& lngY)
    {
        float sngViewX = std::numeric_limits<float>::quiet_NaN();
        float sngViewY = std::numeric_limits<float>::quiet_NaN();
        objSeries.m_ptrXAxis->ModelToViewPt(sngX, sngViewX);
        objSeries.m_ptrYAxis->ModelToViewPt(sngY, sngViewY);
        return KvTruncPixel(sngViewX, lngX) && KvTruncPixel(sngViewY, lngY);
    }

    static int Draw(S& objSeries, KvCore::KvPainter* ptrPainter, bool blnLines)
    {
        if (!ptrPainter)
            return 0;
        if (!objSeries.m_ptrXAxis || !objSeries.m_ptrYAxis)
            return 0;
        auto& arrPoints = objSeries.m_arrObjPoints.m_vecItems;
        if (arrPoints.empty())
            return 1;
        KvCore::KvPainterState objKeep(ptrPainter);
        UseDrawColours(ptrPainter, objSeries.m_objForeColor, objSeries.m_objBackColor);
        // Every point is converted once, for its lines and its marker alike.
        struct Pixel {
            float sngX, sngY;
            long x, y;
            bool blnShown;
        };
        std::vector<Pixel> arrPixels(arrPoints.size());
        for (std::size_t i = 0; i < arrPoints.size(); ++i) {
            Pixel& objPixel = arrPixels[i];
            objPixel.sngX = static_cast<float>(arrPoints[i].x);
            objPixel.sngY = static_cast<float>(arrPoints[i].y);
            objPixel.x = objPixel.y = 0;
            objPixel.blnShown = PointPixel(objSeries, objPixel.sngX, objPixel.sngY, objPixel.x, objPixel.y);
        }
        if (blnLines) {
            for (std::size_t i = 0; i + 1 < arrPixels.size(); ++i) {
                const Pixel& objFrom = arrPixels[i];
                const Pixel& objTo = arrPixels[i + 1];
                if (objFrom.blnShown && objTo.blnShown)
                    ptrPainter->KvDrawLine(static_cast<int>(objFrom.x), static_cast<int>(objFrom.y),
                                           static_cast<int>(objTo.x), static_cast<int>(objTo.y), false);
            }
        }
        // The marker's model position is not drawn: only the last point's
        // stays, set once.
        KvPlotSymbol& objSymbol = objSeries.m_objSymbol;
        KvCore::KvPoint3DI objCanvas(0, 0, 0);
        const Pixel* ptrLast = nullptr;
        for (const Pixel& objPixel : arrPixels) {
            if (!objPixel.blnShown)
                continue;
            objCanvas.Set(objPixel.x, objPixel.y, 0);
            objSymbol.Set_objCanvasPos(objCanvas);
            objSymbol.Draw(ptrPainter);
            ptrLast = &objPixel;
        }
        if (ptrLast)
            objSymbol.Set_objModelPos(KvCore::KvPoint3DF(ptrLast->sngX, ptrLast->sngY, 0));
        return 1;
    }

    // The extent of the truncated coordinates; a coordinate that is no
    // 32-bit value is left out.
    static KvCore::KvRectI& BoundingModelRect(S& objSeries)
    {
        KvCore::KvRectI& objRect = objSeries.m_objModelRect;
        objRect.Zero();
        bool blnHasX = false;
        bool blnHasY = false;
        for (const KvCore::KvPoint3DF& objPoint : objSeries.m_arrObjPoints.m_vecItems) {
            WidenBounds(objPoint.x, objRect.xMin, objRect.xMax, blnHasX);
            WidenBounds(objPoint.y, objRect.yMin, objRect.yMax, blnHasY);
        }
        return objRect;
    }
};

} // namespace KvChart
} // namespace KV
