#pragma once
// The steps the chart demonstrations share: axes added to their chart,
// series on a pair of axes with their marker, colours and points, and the
// chart's finish on its window.

#include <string>
#include <vector>

#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlot2DBase.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotSymbol.h"
#include "kvchart/KvSymbolType.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"

namespace KvPrograms {

// Bounds and steps of an axis; a step of 0 keeps the axis's default.
struct AxisBounds {
    float sngLB, sngUB, sngMajor, sngMinor;
};

// A horizontal axis of the chart with the frame (relative to the chart),
// fitted after its bounds and steps are set; without bounds it keeps all
// its defaults.
inline KV::KvChart::KvAxisHorizontal* AddHorizontalAxis(KV::KvChart::KvPlot2DBase* ptrChart,
                                                        const KV::KvCore::KvRectI& objFrame,
                                                        const AxisBounds* ptrBounds = nullptr)
{
    auto* ptrAxis = new KV::KvChart::KvAxisHorizontal(ptrChart);
    ptrAxis->Set_objFrame(objFrame);
    if (ptrBounds) {
        ptrAxis->Set_sngLB(ptrBounds->sngLB);
        ptrAxis->Set_sngUB(ptrBounds->sngUB);
        if (ptrBounds->sngMajor > 0)
            ptrAxis->Set_sngMajor(ptrBounds->sngMajor);
        if (ptrBounds->sngMinor > 0)
            ptrAxis->Set_sngMinor(ptrBounds->sngMinor);
    }
    ptrAxis->Update();
    ptrChart->AddHorizAxis(ptrAxis);
    return ptrAxis;
}

inline KV::KvChart::KvAxisVertical* AddVerticalAxis(KV::KvChart::KvPlot2DBase* ptrChart,
                                                    const KV::KvCore::KvRectI& objFrame,
                                                    const AxisBounds* ptrBounds = nullptr,
                                                    const char* szFormat = nullptr)
{
    auto* ptrAxis = new KV::KvChart::KvAxisVertical(ptrChart);
    ptrAxis->Set_objFrame(objFrame);
    if (ptrBounds) {
        ptrAxis->Set_sngLB(ptrBounds->sngLB);
        ptrAxis->Set_sngUB(ptrBounds->sngUB);
        if (ptrBounds->sngMajor > 0)
            ptrAxis->Set_sngMajor(ptrBounds->sngMajor);
        if (ptrBounds->sngMinor > 0)
            ptrAxis->Set_sngMinor(ptrBounds->sngMinor);
    }
    if (szFormat)
        ptrAxis->Set_strFormat(szFormat);
    ptrAxis->Update();
    ptrChart->AddVertAxis(ptrAxis);
    return ptrAxis;
}

struct SeriesLook {
    KV::KvChart::KvSymbolType objSymbol;
    KV::KvCore::KvColor objBack;
    KV::KvCore::KvColor objFore;
};

// A point series (curve or point set) on the two axes, added to the
// chart's canvas.
template <class TSeries>
TSeries* AddPointSeries(KV::KvChart::KvPlot2DBase* ptrChart, KV::KvChart::KvAxisHorizontal* ptrXAxis,
                        KV::KvChart::KvAxisVertical* ptrYAxis, const SeriesLook& objLook,
                        const std::vector<KV::KvCore::KvPoint3DF>& arrPoints, const std::string& strText = "")
{
    KV::KvChart::KvPlotCanvas* ptrCanvas = ptrChart->GetCanvasPtr();
    auto* ptrSeries = new TSeries(ptrCanvas);
    ptrSeries->Set_ptrXAxis(ptrXAxis);
    ptrSeries->Set_ptrYAxis(ptrYAxis);
    KV::KvChart::KvPlotSymbol objSymbol(nullptr);
    objSymbol.Set_intSize(10);
    objSymbol.Set_objSymType(objLook.objSymbol);
    ptrSeries->Set_objSymbol(objSymbol);
    ptrSeries->Set_objBackColor(objLook.objBack);
    ptrSeries->Set_objForeColor(objLook.objFore);
    for (const KV::KvCore::KvPoint3DF& objPoint : arrPoints)
        ptrSeries->m_arrObjPoints.push_back(objPoint);
    if (!strText.empty())
        ptrSeries->Set_strText(strText);
    ptrCanvas->AddItem(ptrSeries);
    return ptrSeries;
}

inline void FinishChart(KV::KvCore::KvWidget* ptrWindow, KV::KvChart::KvPlot2DBase* ptrChart,
                        const std::string& strTitle)
{
    ptrChart->Set_strTitle(strTitle);
    ptrChart->SetVisible(true);
    ptrWindow->AddSubWidget(ptrChart);
}

} // namespace KvPrograms
