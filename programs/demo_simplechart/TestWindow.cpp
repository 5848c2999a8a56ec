/*
 * Shows two curves over one pair of axes, with a legend. InitializeControls builds chart, axes,
 * curves and legend in that order, because the curves need the chart and axis pointers, and
 * FinishChart gets the result last.
 */
#include "TestWindow.h"

#include "KvChartSetup.h"
#include "KvProgramWidgets.h"
#include "kvchart/KvPlot2DLegend.h"

using KvPrograms::Frame;
using KvPrograms::Opaque;
using KvPrograms::Solid;
using namespace KV::KvChart;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent)
    : KvMainWindow(ptrParent), m_ptrChart(nullptr), m_ptrCurveOne(nullptr), m_ptrCurveTwo(nullptr)
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1200, 0, 800));
    Set_objBackBrush(Solid(140, 140, 180));
    InitializeDialog();
}

TestWindow::~TestWindow()
{
    EndLoop();
}

void TestWindow::InitializeControls()
{
    // A chart already built is kept, so a repeated call adds no second one.
    if (m_ptrChart)
        return;
    m_ptrChart = new KvPlot2DCurve(this);
    m_ptrChart->Set_objFrame(Frame(50, 500, 100, 500));
    m_ptrChart->Set_strTitle("My Plot");
    // The axes adjoin the chart's frame: this one starts at y 500 where the chart ends, the
    // vertical one ends at x 50 where it begins.
    KvAxisHorizontal* ptrXAxis = KvPrograms::AddHorizontalAxis(m_ptrChart, Frame(50, 500, 500, 525));
    KvAxisVertical* ptrYAxis = KvPrograms::AddVerticalAxis(m_ptrChart, Frame(25, 50, 100, 500));
    // Points outside the axes' default range are handed over as they are.
    m_ptrCurveOne = KvPrograms::AddPointSeries<KvPlotCurve>(
        m_ptrChart, ptrXAxis, ptrYAxis, {SymbolDiamond, Opaque(255, 0, 0), Opaque(0, 0, 255)},
        {{1, 1}, {2.5, 3.4}, {5.25, 2.5}, {11, 6}}, "Curve One");
    m_ptrCurveTwo = KvPrograms::AddPointSeries<KvPlotCurve>(
        m_ptrChart, ptrXAxis, ptrYAxis, {SymbolTriangleUp, Opaque(0, 255, 0), Opaque(255, 0, 255)},
        {{-5, 1}, {1, 4.5}, {6.5, 2.5}, {8, 6}}, "Curve Two");
    KvPlot2DLegend* ptrLegend = m_ptrChart->GetLegendPtr();
    ptrLegend->Set_objFrame(Frame(350, 600, 50, 125));
    // Run after both curves are in the chart, so the legend can list them.
    ptrLegend->UpdateLegend();
    KvPrograms::FinishChart(this, m_ptrChart, "My Plot");
}

void TestWindow::InitializeModels() {}

void TestWindow::InitializeActions() {}
