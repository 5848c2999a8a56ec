// The set-up of the logarithmic and pie chart programs, built on a plain
// widget standing in for the window.

#include <gtest/gtest.h>

#include "LogChart.h"
#include "PieChart.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvPieItem.h"
#include "kvchart/KvPlotCanvas.h"

namespace {

using namespace KV::KvChart;

// The window's sub-widgets are not owned: the fixture deletes them.
class ChartSetup : public ::testing::Test {
protected:
    // The destructor's body runs before the members are destroyed, so the window still exists
    // while its sub-widgets are deleted.
    ~ChartSetup() override { m_objWindow.DeleteAllSubWidgets(); }
    KV::KvCore::KvWidget m_objWindow;
};

TEST_F(ChartSetup, LogarithmicAxisPlacesEachDecadeOnItsPixel)
{
    const LogChart objChart = BuildLogChart(&m_objWindow);
    ASSERT_NE(objChart.ptrChart, nullptr);
    // Asserted rather than expected, because AtHorizAxis(0) below needs an axis to be there.
    ASSERT_EQ(objChart.ptrChart->CountHorizAxis(), 1u);
    ASSERT_EQ(objChart.ptrChart->CountVertAxis(), 1u);
    KvAxisHorizontal* ptrAxis = objChart.ptrChart->AtHorizAxis(0);
    // The range 0.1 to 1000 is four decades over pixels 100 to 600, so each takes 500 / 4 = 125
    // pixels: x = 10 lies two decades up, at 100 + 2 * 125 = 350.
    const struct {
        float sngModel, sngPixel;
    } arrCases[] = {{0.1f, 100}, {1, 225}, {10, 350}, {100, 475}, {1000, 600}};
    for (const auto& objCase : arrCases) {
        // The view value starts at -1, which no case expects, so a conversion that wrote nothing
        // would fail.
        float sngModel = objCase.sngModel, sngView = -1;
        ptrAxis->ModelToViewPt(sngModel, sngView);
        EXPECT_NEAR(sngView, objCase.sngPixel, 1e-3) << "x = " << objCase.sngModel;
    }
    EXPECT_FLOAT_EQ(ptrAxis->Get_sngLB(), 0.1f);
    EXPECT_FLOAT_EQ(ptrAxis->Get_sngUB(), 1000.0f);
    // Both curves on the canvas, their points as given.
    EXPECT_EQ(objChart.ptrChart->GetCanvasPtr()->CountItems(), 2u);
    EXPECT_EQ(objChart.ptrCurveOne->m_arrObjPoints.size(), 4u);
    EXPECT_FLOAT_EQ(static_cast<float>(objChart.ptrCurveTwo->m_arrObjPoints[3].x), 800.0f);
    EXPECT_EQ(objChart.ptrChart->Get_strTitle(), "My Plot");
    // The chart is the window's one direct sub-widget; the axes and curves must not be added to
    // the window itself.
    EXPECT_EQ(m_objWindow.CountSubWidgets(), 1u);
}

TEST_F(ChartSetup, PiesTotalCentreAndRadii)
{
    // One row per chart, in the order of PieChartRows: the sum of the slice values, the centre,
    // the inner radius and the title.
    const struct {
        double dblTotal;
        long lngX, lngY;
        float sngInner;
        const char* szTitle;
    } arrCases[] = {{352, 250, 200, 0, "My Plot"}, {485, 200, 200, 100, "My Plot2"}};
    // The loop below indexes both rows, so their number has to be certain first.
    ASSERT_EQ(PieChartRows().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Adds the chart's index to the message of a check that fails inside the loop.
        SCOPED_TRACE(i);
        // Both charts go onto the same window, and the fixture deletes them together at the end.
        const PieChart objChart = BuildPieChart(&m_objWindow, PieChartRows()[i]);
        ASSERT_NE(objChart.ptrPie, nullptr);
        EXPECT_EQ(objChart.ptrChart->Get_strTitle(), arrCases[i].szTitle);
        EXPECT_EQ(objChart.ptrChart->GetCanvasPtr()->CountItems(), 1u);
        KvPlotPie& objPie = *objChart.ptrPie;
        ASSERT_EQ(objPie.Size(), 6u);
        double dblTotal = 0, dblSpan = 0;
        for (unsigned int j = 0; j < objPie.Size(); ++j) {
            const KvPieItem& objSlice = objPie.At(j);
            dblTotal += objSlice.m_dblVal;
            dblSpan += objSlice.m_sngSpanDeg;
            EXPECT_FLOAT_EQ(objSlice.m_sngInRad, arrCases[i].sngInner);
            EXPECT_FLOAT_EQ(objSlice.m_sngOutRad, 175.0f);
        }
        EXPECT_DOUBLE_EQ(dblTotal, arrCases[i].dblTotal);
        // The spans are floats and their rounding errors add up, so the full circle is checked
        // with a wider tolerance than the total of the values.
        EXPECT_NEAR(dblSpan, 360.0, 1e-3);
        EXPECT_EQ(objPie.Get_objCenterPos().x, arrCases[i].lngX);
        EXPECT_EQ(objPie.Get_objCenterPos().y, arrCases[i].lngY);
    }
}

} // namespace
