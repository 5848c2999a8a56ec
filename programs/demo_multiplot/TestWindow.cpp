/*
 * Draws three series on one chart canvas against two independent pairs of axes. InitializeControls
 * creates the button and the chart, then each pair of axes before the series that refer to it, and
 * finishes the chart after the last series. InitializeActions connects the button to a repaint.
 */
#include "TestWindow.h"

#include <cmath>
#include <vector>

#include "KvChartSetup.h"
#include "KvProgramWidgets.h"
#include "kvchart/KvColumnItem.h"

using KvPrograms::AxisBounds;
using KvPrograms::Frame;
using KvPrograms::Opaque;
using KvPrograms::Solid;
using namespace KV::KvChart;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent)
    : KvMainWindow(ptrParent), m_ptrChart(nullptr), m_ptrColumns(nullptr), m_ptrCurve(nullptr),
      m_ptrPointSet(nullptr), m_ptrPlotButton(nullptr)
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1000, 0, 800));
    Set_objBackBrush(Solid(140, 140, 180));
    InitializeDialog();
}

TestWindow::~TestWindow()
{
    EndLoop();
}

void TestWindow::InitializeControls()
{
    m_ptrPlotButton = new KV::KvGui::KvButton(this);
    m_ptrPlotButton->Set_objFrame(Frame(25, 100, 25, 75));
    m_ptrPlotButton->Set_objBackBrush(Solid(160, 160, 160));
    m_ptrPlotButton->Set_strText("PLOT");
    m_ptrPlotButton->SetVisible(true);
    AddSubWidget(m_ptrPlotButton);

    // With a chart already in place, the axes and series below must not be added again.
    if (m_ptrChart)
        return;
    m_ptrChart = new KvPlot2DGeneric(this);
    // The first axes line up with this frame: the horizontal one spans the same x range, 200 to
    // 900, and the vertical one the same y range, 100 to 500.
    m_ptrChart->Set_objFrame(Frame(200, 900, 100, 500));
    m_ptrChart->Set_strTitle("My Plot");

    const AxisBounds objFirstX{0, 6, 1, 0}, objFirstY{0, 50, 10, 2};
    KvAxisHorizontal* ptrXAxis = KvPrograms::AddHorizontalAxis(m_ptrChart, Frame(200, 900, 500, 525), &objFirstX);
    KvAxisVertical* ptrYAxis = KvPrograms::AddVerticalAxis(m_ptrChart, Frame(175, 200, 100, 500), &objFirstY);

    m_ptrColumns = new KvPlotColumn(m_ptrChart->GetCanvasPtr());
    m_ptrColumns->Set_ptrXAxis(ptrXAxis);
    m_ptrColumns->Set_ptrYAxis(ptrYAxis);
    // One item is refilled for each column, so the loop relies on push_back storing a copy.
    KvColumnItem objColumn;
    for (double dblValue : {5, 25, 37, 10, 45, 15}) {
        objColumn.m_dblVal = dblValue;
        m_ptrColumns->m_arrObjPoints.push_back(objColumn);
    }
    m_ptrChart->GetCanvasPtr()->AddItem(m_ptrColumns);

    m_ptrCurve = KvPrograms::AddPointSeries<KvPlotCurve>(
        m_ptrChart, ptrXAxis, ptrYAxis, {SymbolDiamond, Opaque(255, 0, 0), Opaque(0, 0, 255)},
        {{1, 10}, {2, 30}, {3, 45}, {4, 50}, {5, 37}, {6, 5}});

    const AxisBounds objSecondX{-2, 8, 0, 0}, objSecondY{-2, 2, 0.25f, 0.05f};
    // The second pair lies outside the first: this axis at y = 550 to 575, below the one ending at
    // 525, and its partner at x = 125 to 150, left of the one starting at 175.
    KvAxisHorizontal* ptrSineX = KvPrograms::AddHorizontalAxis(m_ptrChart, Frame(200, 900, 550, 575), &objSecondX);
    KvAxisVertical* ptrSineY =
        KvPrograms::AddVerticalAxis(m_ptrChart, Frame(125, 150, 100, 500), &objSecondY, "%3.2f");
    // x from k / 5 rather than summed steps of 0.2, which drift off the
    // decimal values; y to nine decimals.
    std::vector<KV::KvCore::KvPoint3DF> arrSine;
    // Gives 31 points from x = 0 to 6; k = 8 yields x = 1.6 and y = 0.999573603.
    for (int k = 0; k <= 30; ++k) {
        const double dblX = k / 5.0;
        arrSine.emplace_back(dblX, std::round(std::sin(dblX) * 1e9) / 1e9);
    }
    // The steps stop at 6, so this point closes the full period at about two pi, where the sine
    // returns to zero.
    arrSine.emplace_back(6.2831852, 0);
    m_ptrPointSet = KvPrograms::AddPointSeries<KvPlotPointSet>(
        m_ptrChart, ptrSineX, ptrSineY, {SymbolDiamond, Opaque(255, 100, 0), Opaque(0, 0, 255)}, arrSine);

    KvPrograms::FinishChart(this, m_ptrChart, "My Plot");
}

void TestWindow::InitializeModels() {}

void TestWindow::InitializeActions()
{
    // PLOT only repaints: the chart's data never changes.
    if (m_ptrPlotButton)
        m_ptrPlotButton->m_sigClicked.SlotConnect(static_cast<KV::KvCore::KvWidget*>(this), &KV::KvCore::KvWidget::Update);
}
