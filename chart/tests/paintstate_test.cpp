// Every chart and every item it draws hands the painter back as it found it:
// pen, brush, font and translation. One that forgot would paint the widget
// or item after it in its own colours or at its own origin.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvBarItem.h"
#include "kvchart/KvColumnItem.h"
#include "kvchart/KvPieItem.h"
#include "kvchart/KvPlot2DBar.h"
#include "kvchart/KvPlot2DColumn.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DGeneric.h"
#include "kvchart/KvPlot2DPieChart.h"
#include "kvchart/KvPlot2DScatter.h"
#include "kvchart/KvPlotBar.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotColumn.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotPie.h"
#include "kvchart/KvPlotPointSet.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvChart;
using namespace KV::KvCore;

namespace {

// Registered below as a global environment. A fatal assertion in its SetUp makes googletest skip
// the tests, so no case paints when the display can't be had.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// The call runs while statics are initialised, before main starts the tests. googletest takes
// ownership of the environment and deletes it, so nothing here may; the variable exists to give
// the call a place at namespace scope.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// Every grid shown, both axes and one series of the chart's kind.
template <class Chart>
void Furnish(Chart& objChart, const std::function<KvPlotItem*(KvPlotCanvas*)>& fnSeries, bool blnAxes = true)
{
    // KvRectI takes xMin, xMax, yMin, yMax: the plot area is x 50 to 500 and y 100 to 500. The
    // axis frames below touch its edges, the horizontal one under it at y 500 to 525, the vertical
    // one left of it at x 25 to 50.
    objChart.Set_objFrame(KvRectI(50, 500, 100, 500));
    objChart.Set_blnShowGridXMajor(true);
    objChart.Set_blnShowGridXMinor(true);
    objChart.Set_blnShowGridYMajor(true);
    objChart.Set_blnShowGridYMinor(true);
    KvPlotCanvas* ptrCanvas = objChart.GetCanvasPtr();
    KvPlotItem* ptrSeries = fnSeries(ptrCanvas);
    // Without axes the series keeps none, and the chart is given none. The pie chart case uses
    // this.
    if (blnAxes) {
        auto* ptrX = new KvAxisHorizontal(&objChart);
        ptrX->Set_objFrame(KvRectI(50, 500, 500, 525));
        // Update follows the frame it works from, and both come before the chart and the series
        // get the axis.
        ptrX->Update();
        objChart.AddHorizAxis(ptrX);
        auto* ptrY = new KvAxisVertical(&objChart);
        ptrY->Set_objFrame(KvRectI(25, 50, 100, 500));
        ptrY->Update();
        objChart.AddVertAxis(ptrY);
        ptrSeries->Set_ptrXAxis(ptrX);
        ptrSeries->Set_ptrYAxis(ptrY);
    }
    ptrCanvas->AddItem(ptrSeries);
}

// Makes the points (1, 0.5), (4, 2) and (9, 4.5), and returns the series to a caller that must
// take it over: Furnish adds it to the canvas, SeriesCase puts it in a unique_ptr.
template <class S>
KvPlotItem* Points(KvPlotCanvas* ptrCanvas)
{
    auto* ptrSeries = new S(ptrCanvas);
    for (float x : {1.0f, 4.0f, 9.0f})
        ptrSeries->PushBack(KvPoint3DF(x, x / 2.0f, 0));
    return ptrSeries;
}

// The counterpart of Points for series made of named values. A fresh record is built on each pass,
// so no field carries over from the one before. The caller takes over the result as with Points.
template <class S, class R>
KvPlotItem* Records(KvPlotCanvas* ptrCanvas)
{
    auto* ptrSeries = new S(ptrCanvas);
    for (double dblValue : {2.0, 5.0, 3.0}) {
        R objRecord;
        objRecord.m_dblVal = dblValue;
        objRecord.m_strName = "part";
        ptrSeries->PushBack(objRecord);
    }
    return ptrSeries;
}

// One test parameter. It holds a recipe rather than a finished chart, so copying a case is cheap
// and no two cases share a chart, axis or series.
struct PaintCase {
    // Shown by PrintTo and turned into the test's name further down. Names must stay distinct even
    // after spaces become underscores, because googletest refuses duplicates.
    std::string strName;
    // Paints once; its result.
    std::function<int(KvPainter&)> fnPaint;
};

// googletest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PaintCase& objCase, std::ostream* ptrOut)
{
    *ptrOut << objCase.strName;
}

template <class Chart>
PaintCase ChartCase(const std::string& strName, KvPlotItem* (*fnSeries)(KvPlotCanvas*), bool blnAxes = true)
{
    // The captures are by value because the lambda outlives this call. The chart is created inside
    // it because the cases are listed before the environment's SetUp has run, and a chart built
    // that early would precede the headless display.
    return {strName, [fnSeries, blnAxes](KvPainter& objPainter) {
                Chart objChart;
                Furnish(objChart, fnSeries, blnAxes);
                return objChart.OnPaint(&objPainter);
            }};
}

// An axis on the linear or the logarithmic scale, drawn whole and as its
// grids; 1 when each part drew what its scale has.
template <class Axis>
PaintCase AxisCase(const std::string& strName, const KvRectI& objFrame, bool blnLogarithmic)
{
    return {strName, [objFrame, blnLogarithmic](KvPainter& objPainter) {
                Axis objAxis;
                objAxis.Set_objFrame(objFrame);
                if (blnLogarithmic) {
                    // The bounds set next start at 1 because a logarithm has no finite value at 0.
                    // Scale and bounds are in place before Update, so it sees the final state.
                    objAxis.Set_ptrScale(new KvScaleLogarithm(&objAxis));
                    objAxis.Set_sngLB(1.0f);
                    objAxis.Set_sngUB(1000.0f);
                }
                objAxis.Update();
                KvRectI objArea(50, 500, 100, 500);
                const int intDrawn = objAxis.Draw(&objPainter);
                const int intMajor = objAxis.DrawMajorGrid(objArea, &objPainter);
                // A logarithmic scale has no minor grid.
                const int intMinor = objAxis.DrawMinorGrid(objArea, &objPainter);
                // The comparisons bind tighter than the outer conditional, so the whole chain
                // picks 1 or 0. A logarithmic axis returning 1, 1, 0 passes; a linear one must
                // return 1, 1, 1. Folding the three into one result lets the test expect 1 from
                // every case.
                return intDrawn == 1 && intMajor == 1 && intMinor == (blnLogarithmic ? 0 : 1) ? 1 : 0;
            }};
}

// A series on its own two axes.
PaintCase SeriesCase(const std::string& strName, KvPlotItem* (*fnSeries)(KvPlotCanvas*))
{
    return {strName, [fnSeries](KvPainter& objPainter) {
                // The axes are declared before the series that points to them. Locals are
                // destroyed in reverse order, so the pointers stay valid for the series' whole
                // life.
                KvAxisHorizontal objX;
                objX.Set_objFrame(KvRectI(50, 500, 500, 525));
                objX.Update();
                KvAxisVertical objY;
                objY.Set_objFrame(KvRectI(25, 50, 100, 500));
                objY.Update();
                // With no canvas as parent, the unique_ptr is the owner.
                std::unique_ptr<KvPlotItem> ptrSeries(fnSeries(nullptr));
                ptrSeries->Set_ptrXAxis(&objX);
                ptrSeries->Set_ptrYAxis(&objY);
                return ptrSeries->Draw(&objPainter);
            }};
}

// Six charts, four axes and five bare series. A new kind of chart or item is covered once it has a
// line here. The pie chart is the one chart without axes, while the bare pie series does get them
// from SeriesCase.
std::vector<PaintCase> Cases()
{
    return {
        ChartCase<KvPlot2DCurve>("curve chart", Points<KvPlotCurve>),
        ChartCase<KvPlot2DScatter>("scatter chart", Points<KvPlotPointSet>),
        ChartCase<KvPlot2DGeneric>("generic chart", Points<KvPlotCurve>),
        ChartCase<KvPlot2DBar>("bar chart", Records<KvPlotBar, KvBarItem>),
        ChartCase<KvPlot2DColumn>("column chart", Records<KvPlotColumn, KvColumnItem>),
        ChartCase<KvPlot2DPieChart>("pie chart", Records<KvPlotPie, KvPieItem>, false),
        AxisCase<KvAxisHorizontal>("horizontal axis", KvRectI(50, 500, 500, 525), false),
        AxisCase<KvAxisHorizontal>("logarithmic horizontal axis", KvRectI(50, 500, 500, 525), true),
        AxisCase<KvAxisVertical>("vertical axis", KvRectI(25, 50, 100, 500), false),
        AxisCase<KvAxisVertical>("logarithmic vertical axis", KvRectI(25, 50, 100, 500), true),
        SeriesCase("curve", Points<KvPlotCurve>),
        SeriesCase("point set", Points<KvPlotPointSet>),
        SeriesCase("bars", Records<KvPlotBar, KvBarItem>),
        SeriesCase("columns", Records<KvPlotColumn, KvColumnItem>),
        SeriesCase("pie", Records<KvPlotPie, KvPieItem>),
    };
}

class PaintState : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintState, PainterComesBackAsItWent)
{
    kvtest::PixelCanvas objCanvas(600, 600);
    KvPainterGDI& objPainter = objCanvas.Painter();
    // Pen, brush and font have different colours, so one tool's colour left in another's place
    // shows up.
    KvPen objPen(KvColor(1, 2, 3), DashLine, 3.0f);
    KvBrush objBrush(KvColor(4, 5, 6), SolidPattern);
    KvFont objFont(L"Courier", KvColor(7, 8, 9), 9);
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    objPainter.Set_objFont(objFont);
    // The offset is not zero, so a part that resets the origin to 0 instead of undoing its own
    // shift fails. x and y differ so that a swap is noticed too.
    objPainter.KvTranslate(3, 5);

    // The result matters as much as the state: a part that gave up early would leave the painter
    // untouched and pass the checks below. EXPECT rather than ASSERT lets those checks run even
    // when painting fails.
    EXPECT_EQ(GetParam().fnPaint(objPainter), 1);

    EXPECT_TRUE(objPainter.Get_objPen() == objPen);
    KvBrush objAfter = objPainter.Get_objBrush();
    EXPECT_TRUE(objAfter == objBrush);
    EXPECT_TRUE(objPainter.Get_objFont() == objFont);
    const KvPoint3DI objOffset = objPainter.Get_ptOffset();
    EXPECT_EQ(objOffset.x, 3);
    EXPECT_EQ(objOffset.y, 5);
    EXPECT_EQ(objOffset.z, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryChartAndItem, PaintState, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PaintCase>& objInfo) {
                             // Test names may hold just letters, digits and underscores, so "curve
                             // chart" becomes "curve_chart". The cast is needed because isalnum is
                             // undefined for a negative char.
                             std::string strName;
                             for (char ch : objInfo.param.strName)
                                 strName += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return strName;
                         });

} // namespace
