// A curve chart in a shown dialog on the headless display, painted by the
// dialog's own thread on its WM_PAINT: the plot area through the nested
// off-screen canvas, grid and legend on top.

#include <gtest/gtest.h>

#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlot2DBar.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DPieChart.h"
#include "kvchart/KvPlotBar.h"
#include "kvchart/KvPlotPie.h"
#include "kvchart/KvPlot2DLegend.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotCurve.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvRectI;

namespace {

// Puts the process on the headless display before any test runs. A fatal failure in a global
// environment's SetUp keeps googletest from running the tests, so none of them goes on without
// that display.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// Registered by a namespace-scope initializer, so it happens before RUN_ALL_TESTS without a main
// of its own. Googletest takes ownership of the environment, so nothing here may delete it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// Builds one curve completely and hands it to the chart's canvas last. objBack is the colour the
// test finds inside the symbol, objFore the one it finds on the legend's line.
void AddCurve(KvPlot2DCurve& objChart, KvSymbolType objShape, const KvColor& objBack, const KvColor& objFore,
              std::initializer_list<KvPoint3DF> arrPoints, const char* szText)
{
    KvPlotCanvas* ptrCanvas = objChart.GetCanvasPtr();
    KvPlotCurve* ptrCurve = new KvPlotCurve(ptrCanvas);
    // Binds the curve to the first axis of each direction, so the chart must have received both
    // axes before this function is called.
    ptrCurve->Set_ptrXAxis(objChart.AtHorizAxis(0));
    ptrCurve->Set_ptrYAxis(objChart.AtVertAxis(0));
    KvPlotSymbol objSymbol(nullptr);
    objSymbol.Set_intSize(10);
    objSymbol.Set_objSymType(objShape);
    ptrCurve->Set_objSymbol(objSymbol);
    ptrCurve->Set_objBackColor(objBack);
    ptrCurve->Set_objForeColor(objFore);
    for (const KvPoint3DF& objPoint : arrPoints)
        ptrCurve->m_arrObjPoints.push_back(objPoint);
    ptrCurve->Set_strText(szText);
    ptrCanvas->AddItem(ptrCurve);
}

// The simple-chart demonstration's chart.
KvPlot2DCurve* MakeSimpleChart(KV::KvCore::KvObject* ptrWindow)
{
    KvPlot2DCurve* ptrChart = new KvPlot2DCurve(ptrWindow);
    // The rectangle takes xMin, xMax, yMin, yMax, so the plot is 450 by 400 pixels. The axis
    // frames below share its edges: the horizontal one starts at y = 500, the vertical one ends at
    // x = 50.
    ptrChart->Set_objFrame(KvRectI(50, 500, 100, 500));
    KvAxisHorizontal* ptrX = new KvAxisHorizontal(ptrChart);
    ptrX->Set_objFrame(KvRectI(50, 500, 500, 525));
    ptrX->Update();
    ptrChart->AddHorizAxis(ptrX);
    KvAxisVertical* ptrY = new KvAxisVertical(ptrChart);
    ptrY->Set_objFrame(KvRectI(25, 50, 100, 500));
    ptrY->Update();
    ptrChart->AddVertAxis(ptrY);
    // The curves come after both axes because AddCurve looks up axis 0 of each direction.
    AddCurve(*ptrChart, SymbolDiamond, KvColor(255, 0, 0, 255), KvColor(0, 0, 255, 255),
             {KvPoint3DF(1, 1, 0), KvPoint3DF(2.5, 3.4, 0), KvPoint3DF(5.25, 2.5, 0), KvPoint3DF(11, 6, 0)},
             "Curve One");
    // This curve begins at x = -5 and Curve One ends at x = 11, so both reach past a scale of 0 to
    // 10, which is what the pixel checks below agree with.
    AddCurve(*ptrChart, SymbolTriangleUp, KvColor(0, 255, 0, 255), KvColor(255, 0, 255, 255),
             {KvPoint3DF(-5, 1, 0), KvPoint3DF(1, 4.5, 0), KvPoint3DF(6.5, 2.5, 0), KvPoint3DF(8, 6, 0)},
             "Curve Two");
    ptrChart->GetLegendPtr()->Set_objFrame(KvRectI(350, 600, 50, 125));
    ptrChart->GetLegendPtr()->UpdateLegend();
    ptrChart->Set_strTitle("My Plot");
    ptrChart->SetVisible(true);
    return ptrChart;
}

struct Slice {
    // A weight, not a percentage or an angle. The first pie's values add up to 352, so its 24
    // covers 24 / 352 of the circle, about 24.5 degrees.
    double dblValue;
    KvColor objColor;
};

// A pie chart of the pie-chart demonstration: centred in its frame.
KvPlot2DPieChart* MakePieChart(KV::KvCore::KvObject* ptrWindow, const KvRectI& objFrame, float sngInner,
                               std::initializer_list<Slice> arrSlices)
{
    KvPlot2DPieChart* ptrChart = new KvPlot2DPieChart(ptrWindow);
    ptrChart->Set_objFrame(objFrame);
    KvPlotPie* ptrPie = new KvPlotPie(ptrChart->GetCanvasPtr());
    KvPieItem objRecord;
    for (const Slice& objSlice : arrSlices) {
        objRecord.m_dblVal = objSlice.dblValue;
        objRecord.m_objColor = objSlice.objColor;
        ptrPie->m_arrObjPoints.push_back(objRecord);
    }
    // The centre is relative to the chart's frame, not to the dialog. A frame of x 100 to 600 and
    // y 100 to 500 gives (250, 200), which is (350, 300) in the window.
    ptrPie->Set_objCenterPos(KV::KvCore::KvPoint3DI(static_cast<long>((objFrame.xMax - objFrame.xMin) / 2.0),
                                                    static_cast<long>((objFrame.yMax - objFrame.yMin) / 2.0), 0));
    // An inner radius of 0 gives a full pie; a positive one leaves a hole and makes a ring.
    ptrPie->SetInnerRadius(sngInner);
    // Both frames used here are 400 pixels high, so a radius of 175 leaves 25 pixels free above
    // and below the pie.
    ptrPie->SetOuterRadius(175);
    ptrPie->UpdateData();
    ptrChart->GetCanvasPtr()->AddItem(ptrPie);
    ptrChart->SetVisible(true);
    return ptrChart;
}

// Asks the dialog's thread to paint again and waits until it has.
bool Repaint(HWND hwnd)
{
    // A null rectangle invalidates the whole client area, and FALSE asks for no background erase.
    // If the invalidation fails, the result is false without any waiting.
    return InvalidateRect(hwnd, nullptr, FALSE) && kvp::testing::WaitForIdle(hwnd);
}

// Gives a pixel as decimal "red,green,blue", so a failed comparison prints readable colours. A
// COLORREF holds red in its lowest byte: 0x0000FF becomes "255,0,0".
std::string Colour(COLORREF objColor)
{
    return std::to_string(GetRValue(objColor)) + "," + std::to_string(GetGValue(objColor)) + "," +
           std::to_string(GetBValue(objColor));
}

} // namespace

TEST(ChartWindow, SimpleChartPaintsThroughTheDialogsThread)
{
    // The lambda has to return void, because a failing ASSERT_TRUE leaves it with a plain return.
    kvtest::RunWithWatchdog([] {
        KV::KvGui::KvDialog objDialog;
        KvPlot2DCurve* ptrChart = MakeSimpleChart(&objDialog);
        objDialog.AddSubWidget(ptrChart);
        objDialog.Set_objFrame(KvRectI(0, 999, 0, 799));
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // This pixel lies clear of the chart, its axes and the legend, also after the enlargement
        // below, so it shows the dialog's own background. It is kept for the check on the hidden
        // chart.
        const std::string strDialog = Colour(kvp::testing::WindowPixel(hwnd, 990, 790));

        // Point (1, 1) on scales of 0 to 10 falls at x = 50 + 45 = 95 and y = 500 - 40 = 460, so
        // the probe lands inside the 10-pixel symbol.
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 94, 459)), "255,0,0") << "Curve One's first diamond";
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 297, 310)), "255,255,255") << "plot area";
        // Five units of 45 pixels from the left edge: 50 + 225 = 275. The probe before it, at 297,
        // falls halfway to the next line at 320.
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 275, 310)), "0,0,0") << "grid line";
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 353, 62)), "0,0,255") << "legend row 0's line";

        // An enlarged chart gets a bitmap of its new size.
        ptrChart->Set_objFrame(KvRectI(50, 900, 100, 700));
        ASSERT_TRUE(Repaint(hwnd));
        // In the chart's own coordinates this is (750, 580), outside the first 450 by 400 area and
        // inside the new 850 by 600 one.
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 800, 680)), "255,255,255") << "beyond the first bitmap";

        ptrChart->SetVisible(false);
        objDialog.Set_objFrame(KvRectI(0, 999, 0, 799));
        ASSERT_TRUE(Repaint(hwnd));
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 297, 310)), strDialog) << "hidden chart";

        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}

TEST(ChartWindow, PieRingAndBarChartsInADialog)
{
    kvtest::RunWithWatchdog([] {
        KV::KvGui::KvDialog objDialog;
        objDialog.AddSubWidget(MakePieChart(&objDialog, KvRectI(100, 600, 100, 500), 0,
                                            {{24, KvColor(0, 255, 0, 255)},
                                             {75, KvColor(255, 0, 0, 255)},
                                             {180, KvColor(130, 130, 130, 255)},
                                             {6, KvColor(0, 0, 255, 255)},
                                             {45, KvColor(255, 130, 190, 255)},
                                             {22, KvColor(140, 240, 240, 255)}}));
        objDialog.Set_objFrame(KvRectI(0, 999, 0, 799));
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // Slices start at three o'clock and run clockwise on the screen. The first six probes sit
        // about 100 pixels from the centre (350, 300), near the middle of each slice: (447, 321)
        // is about 12 degrees down, half of the first slice's 24.5. The last is 190 pixels above
        // the centre, outside the radius of 175.
        const struct {
            int x, y;
            const char* szColour;
        } arrPie[] = {{447, 321, "0,255,0"},     {395, 389, "255,0,0"},     {252, 277, "130,130,130"},
                      {397, 157, "0,0,255"},     {420, 228, "255,130,190"}, {448, 280, "140,240,240"},
                      {350, 110, "255,255,255"}};
        for (const auto& objProbe : arrPie)
            EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, objProbe.x, objProbe.y)), objProbe.szColour)
                << "pie at (" << objProbe.x << ", " << objProbe.y << ")";

        objDialog.DeleteAllSubWidgets();
        objDialog.AddSubWidget(MakePieChart(&objDialog, KvRectI(100, 500, 100, 500), 100,
                                            {{75, KvColor(255, 0, 0, 255)},
                                             {25, KvColor(255, 0, 255, 255)},
                                             {250, KvColor(0, 130, 0, 255)},
                                             {80, KvColor(255, 110, 0, 255)},
                                             {45, KvColor(130, 130, 190, 255)},
                                             {10, KvColor(255, 255, 0, 255)}}));
        ASSERT_TRUE(Repaint(hwnd));
        // The ring's centre is (300, 300) in the window. This probe is about 139 pixels away,
        // between the radii 100 and 175; the next one is 50 pixels away, inside the hole.
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 423, 365)), "255,0,0") << "ring";
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 350, 300)), "255,255,255") << "ring's hole";

        objDialog.DeleteAllSubWidgets();
        KvPlot2DBar* ptrBars = new KvPlot2DBar(&objDialog);
        ptrBars->Set_objFrame(KvRectI(50, 500, 100, 500));
        KvAxisHorizontal* ptrX = new KvAxisHorizontal(ptrBars);
        ptrX->Set_objFrame(KvRectI(50, 500, 500, 525));
        ptrX->Update();
        ptrBars->AddHorizAxis(ptrX);
        KvAxisVertical* ptrY = new KvAxisVertical(ptrBars);
        ptrY->Set_objFrame(KvRectI(25, 50, 100, 500));
        ptrY->Update();
        ptrBars->AddVertAxis(ptrY);
        KvPlotBar* ptrSeries = new KvPlotBar(ptrBars->GetCanvasPtr());
        ptrSeries->Set_ptrXAxis(ptrX);
        ptrSeries->Set_ptrYAxis(ptrY);
        const KvColor arrColours[] = {KvColor(255, 0, 0, 255), KvColor(0, 255, 0, 255), KvColor(0, 0, 255, 255),
                                      KvColor(255, 0, 255, 255)};
        KvBarItem objRecord;
        // The bars get the values 2, 4, 6 and 8, so each has its own length as well as its own
        // colour.
        for (int k = 0; k < 4; ++k) {
            objRecord.m_dblVal = 2 * (k + 1);
            objRecord.m_objColor = arrColours[k];
            ptrSeries->PushBack(objRecord);
        }
        ptrBars->GetCanvasPtr()->AddItem(ptrSeries);
        ptrBars->SetVisible(true);
        // The dialog is already shown and paints on its own thread, so the chart is added only
        // once it is complete.
        objDialog.AddSubWidget(ptrBars);
        ASSERT_TRUE(Repaint(hwnd));
        // The bars lie horizontally, bar 0 on top. Four of them share 400 pixels of height, so the
        // middles are at y = 150, 250, 350 and 450.
        for (int k = 0; k < 4; ++k) {
            const KvColor& objColour = arrColours[k];
            EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 100, 150 + 100 * k)),
                      std::to_string(objColour.m_intRed) + "," + std::to_string(objColour.m_intGreen) + "," +
                          std::to_string(objColour.m_intBlue))
                << "bar " << k;
        }
        // On a scale of 0 to 10 the value 2 is 90 pixels long, so bar 0 ends near x = 140: the
        // probe at 100 hits it and this one at 300 does not.
        EXPECT_EQ(Colour(kvp::testing::WindowPixel(hwnd, 300, 150)), "255,255,255") << "beyond bar 0";

        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}
