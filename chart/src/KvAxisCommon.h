#pragma once

#include <algorithm>
#include <string>

#include "KvDrawColours.h"
#include "KvTickLabel.h"
#include "KvTickWalk.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kvchart/KvScaleBase.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvchart/KvScalePower.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"

// What the two axes share: the members they archive the same way, the
// scales they own, and their ticks and grid lines, drawn along x for the
// horizontal axis and along y for the vertical one.
namespace KV {
namespace KvChart {

// A power scale is ticked and gridded by the linear rules.
inline bool TicksLinear(KvScaleType objType)
{
    return objType == ScaleLinear || objType == ScalePower;
}

enum class AxisRun { AlongX, AlongY };

// The point lngAlong along the axis and lngAcross across it.
inline KvCore::KvPoint3DI AxisPoint(AxisRun eRun, long lngAlong, long lngAcross)
{
    return eRun == AxisRun::AlongX ? KvCore::KvPoint3DI(lngAlong, lngAcross, 0)
                                   : KvCore::KvPoint3DI(lngAcross, lngAlong, 0);
}

// A rectangle's first and last coordinate along (blnAlong) or across the axis.
inline long AxisLow(AxisRun eRun, const KvCore::KvRectI& objRect, bool blnAlong)
{
    return (eRun == AxisRun::AlongX) == blnAlong ? objRect.xMin : objRect.yMin;
}

inline long AxisHigh(AxisRun eRun, const KvCore::KvRectI& objRect, bool blnAlong)
{
    return (eRun == AxisRun::AlongX) == blnAlong ? objRect.xMax : objRect.yMax;
}

inline void DrawAxisLine(KvCore::KvPainter* ptrPainter, AxisRun eRun, long lngAlongFrom, long lngAcrossFrom,
                         long lngAlongTo, long lngAcrossTo)
{
    KvCore::KvPoint3DI objFrom = AxisPoint(eRun, lngAlongFrom, lngAcrossFrom);
    KvCore::KvPoint3DI objTo = AxisPoint(eRun, lngAlongTo, lngAcrossTo);
    ptrPainter->KvDrawLine(objFrom, objTo, false);
}

template <class A>
class KvAxisCommon {
public:
    // Keeps the scale among the axis's own when the axis is its parent.
    static void Adopt(A& objAxis, KvScaleBase* ptrScale)
    {
        if (!ptrScale || ptrScale->Get_ptrParent() != &objAxis)
            return;
        std::vector<KvScaleBase*>& arrOwn = objAxis.m_arrOwnScales;
        if (std::find(arrOwn.begin(), arrOwn.end(), ptrScale) == arrOwn.end())
            arrOwn.push_back(ptrScale);
    }

    static void ReleaseScales(A& objAxis)
    {
        for (KvScaleBase* ptrScale : objAxis.m_arrOwnScales)
            delete ptrScale;
        objAxis.m_arrOwnScales.clear();
        objAxis.m_ptrScale = nullptr;
    }

    // The scale maps the bounds onto the frame's extent along the axis.
    static void Calibrate(A& objAxis, AxisRun eRun)
    {
        if (!objAxis.m_ptrScale)
            return;
        const long lngLow = AxisLow(eRun, objAxis.m_objFrame, true);
        const long lngHigh = AxisHigh(eRun, objAxis.m_objFrame, true);
        const float sngScale = static_cast<float>(lngHigh - lngLow) / (objAxis.m_sngUB - objAxis.m_sngLB);
        const float sngOrigin = static_cast<float>(lngLow) - sngScale * objAxis.m_sngLB;
        objAxis.m_ptrScale->Set_sngScale(sngScale);
        objAxis.m_ptrScale->Set_sngOrigin(sngOrigin);
    }

    // The axis line on lngBase across, from one end of the frame to the
    // other, and its ticks reaching lngTickSign times 5 (minor) or 10 (major)
    // across from it; major ticks, or the labelled logarithmic ones, labelled
    // at lngLabel across. False, and nothing drawn, for a scale neither linear
    // nor logarithmic. The caller keeps the painter's state.
    static bool DrawScale(A& objAxis, AxisRun eRun, KvCore::KvPainter* ptrPainter, long lngBase, long lngTickSign,
                          long lngLabel)
    {
        UseFrameColours(ptrPainter);
        const KvScaleType objType = objAxis.m_ptrScale->Get_objScaleType();
        if (!TicksLinear(objType) && objType != ScaleLogarithm)
            return false;
        auto fnTick = [&](float m, long lngLength, bool blnLabel) {
            long lngAt = 0;
            if (!objAxis.TickPixel(m, lngAt))
                return;
            DrawAxisLine(ptrPainter, eRun, lngAt, lngBase, lngAt, lngBase + lngTickSign * lngLength);
            if (blnLabel) {
                KvCore::KvPoint3DI objAt = AxisPoint(eRun, lngAt, lngLabel);
                ptrPainter->KvDrawText(FormatTickLabel(objAxis.m_strFormat, m), objAt, false);
            }
        };
        const KvCore::KvRectI& objFrame = objAxis.m_objFrame;
        DrawAxisLine(ptrPainter, eRun, AxisLow(eRun, objFrame, true), lngBase, AxisHigh(eRun, objFrame, true), lngBase);
        if (TicksLinear(objType)) {
            WalkLinearTicks(objAxis.m_sngLB, objAxis.m_sngUB, objAxis.m_sngMinor,
                            [&](float m) { fnTick(m, 5, false); });
            WalkLinearTicks(objAxis.m_sngLB, objAxis.m_sngUB, objAxis.m_sngMajor,
                            [&](float m) { fnTick(m, 10, true); });
        } else {
            WalkLogTicks(objAxis.m_sngLB, objAxis.m_sngUB, [&](float m, bool blnLabel) { fnTick(m, 10, blnLabel); });
        }
        return true;
    }

    // Solid grid lines across the area at the major ticks, or at the
    // logarithmic ones; blnLogBaseLine first draws the frame's low edge under
    // a logarithmic grid.
    static int DrawMajorGrid(A& objAxis, AxisRun eRun, const KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter,
                             bool blnLogBaseLine)
    {
        if (!ptrPainter || !objAxis.m_ptrScale)
            return 0;
        const KvScaleType objType = objAxis.m_ptrScale->Get_objScaleType();
        if (!TicksLinear(objType) && objType != ScaleLogarithm)
            return 0;
        KvCore::KvPainterState objKeep(ptrPainter);
        KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::SolidLine, 0.0f);
        ptrPainter->Set_objPen(objPen);
        if (TicksLinear(objType)) {
            WalkLinearTicks(objAxis.m_sngLB, objAxis.m_sngUB, objAxis.m_sngMajor,
                            [&](float m) { GridLine(objAxis, eRun, objArea, ptrPainter, m); });
        } else {
            if (blnLogBaseLine) {
                const KvCore::KvRectI& objFrame = objAxis.m_objFrame;
                const long lngBase = AxisLow(eRun, objFrame, false);
                DrawAxisLine(ptrPainter, eRun, AxisLow(eRun, objFrame, true), lngBase, AxisHigh(eRun, objFrame, true),
                             lngBase);
            }
            WalkLogTicks(objAxis.m_sngLB, objAxis.m_sngUB,
                         [&](float m, bool) { GridLine(objAxis, eRun, objArea, ptrPainter, m); });
        }
        return 1;
    }

    // Dashed grid lines across the area at the minor ticks of a linear scale.
    static int DrawMinorGrid(A& objAxis, AxisRun eRun, const KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
    {
        if (!ptrPainter || !objAxis.m_ptrScale || !TicksLinear(objAxis.m_ptrScale->Get_objScaleType()))
            return 0;
        KvCore::KvPainterState objKeep(ptrPainter);
        KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::DashLine, 0.0f);
        ptrPainter->Set_objPen(objPen);
        WalkLinearTicks(objAxis.m_sngLB, objAxis.m_sngUB, objAxis.m_sngMinor,
                        [&](float m) { GridLine(objAxis, eRun, objArea, ptrPainter, m); });
        return 1;
    }

    static int Save(A& objAxis, KEL::KelElement* ptrElement, const std::string& strName, bool blnRecursive)
    {
        int intResult = objAxis.KvPlotItem::Save(ptrElement, strName, blnRecursive);
        auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
        fnStep(KEL::SetElementVal(ptrElement, "m_sngLB", objAxis.m_sngLB, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_sngUB", objAxis.m_sngUB, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_sngMajor", objAxis.m_sngMajor, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_sngMinor", objAxis.m_sngMinor, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_objFrame", objAxis.m_objFrame, true));
        fnStep(KEL::SetElementVal(ptrElement, "m_strFormat", objAxis.m_strFormat, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_strLabel", objAxis.m_strLabel, blnRecursive));
        // An axis without a scale writes none.
        if (objAxis.m_ptrScale)
            fnStep(KEL::SetElementVal(ptrElement, "m_ptrScale", objAxis.m_ptrScale, true));
        return intResult;
    }

    static int Load(A& objAxis, KEL::KelElement* ptrElement, const std::string& strName)
    {
        int intResult = objAxis.KvPlotItem::Load(ptrElement, strName);
        auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
        fnStep(KEL::GetElementVal(ptrElement, "m_sngLB", objAxis.m_sngLB));
        fnStep(KEL::GetElementVal(ptrElement, "m_sngUB", objAxis.m_sngUB));
        fnStep(KEL::GetElementVal(ptrElement, "m_sngMajor", objAxis.m_sngMajor));
        fnStep(KEL::GetElementVal(ptrElement, "m_sngMinor", objAxis.m_sngMinor));
        fnStep(KEL::GetElementVal(ptrElement, "m_objFrame", objAxis.m_objFrame));
        fnStep(KEL::GetElementVal(ptrElement, "m_strFormat", objAxis.m_strFormat));
        fnStep(KEL::GetElementVal(ptrElement, "m_strLabel", objAxis.m_strLabel));
        try {
            KEL::KelElement* ptrScaleElement = ptrElement->GetSubElement(std::string("m_ptrScale"));
            std::string strScaleType;
            if (ptrScaleElement && KEL::GetElementVal(ptrScaleElement, "m_objScaleType", strScaleType) == 1) {
                KvScaleBase* ptrScale = nullptr;
                if (strScaleType == "ScaleLogarithm")
                    ptrScale = new KvScaleLogarithm(&objAxis);
                else if (strScaleType == "ScalePower")
                    ptrScale = new KvScalePower(&objAxis);
                else
                    ptrScale = new KvScaleBase(&objAxis);
                Adopt(objAxis, ptrScale);
                objAxis.m_ptrScale = ptrScale;
            }
        } catch (...) {
            return -1;
        }
        fnStep(KEL::GetElementVal(ptrElement, "m_ptrScale", objAxis.m_ptrScale));
        return intResult;
    }

private:
    static void GridLine(A& objAxis, AxisRun eRun, const KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter,
                         float m)
    {
        long lngAt = 0;
        if (!objAxis.TickPixel(m, lngAt))
            return;
        DrawAxisLine(ptrPainter, eRun, lngAt, AxisLow(eRun, objArea, false), lngAt, AxisHigh(eRun, objArea, false));
    }
};

} // namespace KvChart
} // namespace KV
