/*
 * Assembles a scatter chart in which two curves share a logarithmic x axis and an ordinary y axis.
 * The axes come first because each curve takes them as arguments, and FinishChart comes last, once
 * both curves are in. The caller gets back pointers to the chart and curves only.
 */
#include "LogChart.h"

#include "KvChartSetup.h"
#include "KvProgramWidgets.h"
#include "kvchart/KvScaleLogarithm.h"

using KvPrograms::Frame;
using KvPrograms::Opaque;
using namespace KV::KvChart;

LogChart BuildLogChart(KV::KvCore::KvWidget* ptrWindow)
{
    LogChart objChart{new KvPlot2DScatter(ptrWindow), nullptr, nullptr};
    KvPlot2DScatter* ptrChart = objChart.ptrChart;

    // Fitted before the logarithmic scale and the bounds are given, and not
    // again after: the scale's calibration is what places the values.
    auto* ptrXAxis = new KvAxisHorizontal(ptrChart);
    ptrXAxis->Set_objFrame(Frame(100, 600, 500, 525));
    ptrXAxis->Update();
    auto* ptrScale = new KvScaleLogarithm(ptrXAxis);
    // Each point pairs a value with a pixel. From 0.1 to 1000 is four decades over 500 pixels, 125
    // to a decade, so 10 lands on 350.
    ptrScale->Set_pt0(KV::KvCore::KvPoint3DF(0.1, 100));
    ptrScale->Set_pt1(KV::KvCore::KvPoint3DF(1000, 600));
    ptrScale->Initialize();
    ptrXAxis->Set_ptrScale(ptrScale);
    ptrXAxis->Set_sngLB(0.1f);
    ptrXAxis->Set_sngUB(1000.0f);
    ptrXAxis->Set_sngMajor(10.0f);
    ptrChart->AddHorizAxis(ptrXAxis);
    KvAxisVertical* ptrYAxis = KvPrograms::AddVerticalAxis(ptrChart, Frame(25, 50, 100, 500));

    ptrChart->Set_objFrame(Frame(100, 600, 100, 500));
    ptrChart->Set_strTitle("My Plot");
    // Every x must be above zero to have a logarithm; 500 falls near pixel 562.
    objChart.ptrCurveOne = KvPrograms::AddPointSeries<KvPlotCurve>(
        ptrChart, ptrXAxis, ptrYAxis, {SymbolDiamond, Opaque(255, 0, 0), Opaque(0, 0, 255)},
        {{0.1, 1}, {0.8, 3.4}, {40, 2.5}, {500, 6}});
    objChart.ptrCurveTwo = KvPrograms::AddPointSeries<KvPlotCurve>(
        ptrChart, ptrXAxis, ptrYAxis, {SymbolTriangleUp, Opaque(0, 255, 0), Opaque(255, 0, 255)},
        {{10, 1}, {50, 4.5}, {200, 2.5}, {800, 6}});
    KvPrograms::FinishChart(ptrWindow, ptrChart, "My Plot");
    return objChart;
}
