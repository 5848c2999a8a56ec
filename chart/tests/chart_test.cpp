/*
 * Checks whole charts: painting from the frame through the off-screen plot area to grid and
 * legend, the differences between the chart kinds, the ownership of axes and items, and the
 * archive. Helpers furnish a chart with a frame, fixed-extent items and calibrated axes. OnPaint
 * then runs against a recording painter, whose calls and off-screen canvases are compared with
 * pixels worked out from that geometry. Painting also changes the chart itself, as it stores a
 * canvas frame and in some kinds clears grid flags, so several tests paint repeatedly. Items point
 * to axes that the chart owns, which makes the order of deletion matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "FixedItem.h"
#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelHasSlots.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlot2DBar.h"
#include "kvchart/KvPlot2DColumn.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DGeneric.h"
#include "kvchart/KvPlot2DLegend.h"
#include "kvchart/KvPlot2DPieChart.h"
#include "kvchart/KvPlot2DScatter.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvcore/KvEvent.h"

using namespace KV::KvChart;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvRectI;
using kvcharttest::ChartCall;
using kvcharttest::FixedItem;
using kvcharttest::RecordingPainter;

namespace {

std::string Text(const KvRectI& objRect)
{
    return std::to_string(objRect.xMin) + "," + std::to_string(objRect.xMax) + "," + std::to_string(objRect.yMin) +
           "," + std::to_string(objRect.yMax);
}

// The axis is framed and updated before it is added, so its linear scale already maps 0..10 onto
// the frame, by default 45 pixels a unit from x = 50. The chart becomes the owner, and the
// returned pointer is good only while the chart holds the axis.
KvAxisHorizontal* NewXAxis(KvPlot2DBase& objChart, const KvRectI& objFrame = KvRectI(50, 500, 500, 525))
{
    KvAxisHorizontal* ptrAxis = new KvAxisHorizontal(&objChart);
    ptrAxis->Set_objFrame(objFrame);
    ptrAxis->Update();
    objChart.AddHorizAxis(ptrAxis);
    return ptrAxis;
}

// Values rise upward: 0 lies at y 500 and 10 at y 100, 40 pixels a unit. This axis too belongs to
// the chart once added.
KvAxisVertical* NewYAxis(KvPlot2DBase& objChart)
{
    KvAxisVertical* ptrAxis = new KvAxisVertical(&objChart);
    ptrAxis->Set_objFrame(KvRectI(25, 50, 100, 500));
    ptrAxis->Update();
    objChart.AddVertAxis(ptrAxis);
    return ptrAxis;
}

// The road's fixture: frame (50, 500, 100, 500), items giving (0, 400, 0,
// 250), both default axes.
void Furnish(KvPlot2DBase& objChart, bool blnAxes = true)
{
    objChart.Set_objFrame(KvRectI(50, 500, 100, 500));
    KvPlotCanvas* ptrCanvas = objChart.GetCanvasPtr();
    ptrCanvas->AddItem(new FixedItem(ptrCanvas, KvRectI(10, 200, 20, 150)));
    ptrCanvas->AddItem(new FixedItem(ptrCanvas, KvRectI(50, 300, 5, 100)));
    // False leaves the axes to the test, which may go without one or want to keep the pointers.
    if (blnAxes) {
        NewXAxis(objChart);
        NewYAxis(objChart);
    }
}

// The vertical lines the horizontal axis's grid draws across the frame (the
// vertical axis's line stands at x 50).
int CountXGridLines(const RecordingPainter& objPainter)
{
    // A line counts when it is vertical, lies right of x 50 and spans the full frame height; each
    // comparison adds 1 or 0. The grid line for 0 lies at x 50 as well and is left out with the
    // axis line.
    int intCount = 0;
    for (const ChartCall& objCall : objPainter.Calls("Line"))
        intCount += objCall.x0 == objCall.x1 && objCall.x0 > 50 && objCall.y0 == 100 && objCall.y1 == 500;
    return intCount;
}

// Counts destroyed objects through their m_sigDestroyed signal. The watched objects share one
// slot, so intGone is a sum over them, and the counter has to outlive them to see the signals.
struct DestroyCounter : public KEL::KelHasSlots {
    int intGone = 0;
    void OnGone() { ++intGone; }
    void Watch(KV::KvCore::KvObject* ptrObject) { ptrObject->m_sigDestroyed.SlotConnect(this, &DestroyCounter::OnGone); }
};

// The log-chart's horizontal axis: x = 125 log10(x) + 225.
KvAxisHorizontal* NewLogAxis(KvPlot2DBase& objChart)
{
    // NewXAxis fits a linear scale, which is replaced below. Four decades over 500 pixels give 125
    // a decade, and 0.1 at 100 puts 1 at 225. The bounds are set to match, since the default lower
    // bound of 0 has no logarithm.
    KvAxisHorizontal* ptrAxis = NewXAxis(objChart, KvRectI(100, 600, 500, 525));
    KvScaleLogarithm* ptrScale = new KvScaleLogarithm(ptrAxis);
    ptrScale->Set_pt0(KvPoint3DF(0.1, 100, 0));
    ptrScale->Set_pt1(KvPoint3DF(1000, 600, 0));
    ptrScale->Initialize();
    ptrAxis->Set_ptrScale(ptrScale);
    ptrAxis->Set_sngLB(0.1f);
    ptrAxis->Set_sngUB(1000.0f);
    return ptrAxis;
}

} // namespace

TEST(PlotBase, FreshChartDefaults)
{
    KvPlot2DBase objChart;
    EXPECT_TRUE(objChart.Get_blnShowGridXMajor());
    EXPECT_FALSE(objChart.Get_blnShowGridXMinor());
    EXPECT_TRUE(objChart.Get_blnShowGridYMajor());
    EXPECT_FALSE(objChart.Get_blnShowGridYMinor());
    EXPECT_EQ(objChart.Get_strType(), "");
    EXPECT_EQ(objChart.Get_strTitle(), "");
    EXPECT_EQ(objChart.CountHorizAxis(), 0u);
    EXPECT_EQ(objChart.AtVertAxis(0), nullptr);
    ASSERT_NE(objChart.GetCanvasPtr(), nullptr);
    ASSERT_NE(objChart.GetLegendPtr(), nullptr);
    EXPECT_EQ(objChart.GetLegendPtr()->Get_ptrPlot(), &objChart);
    EXPECT_EQ(objChart.GetCanvasPtr()->Get_ptrParent(), &objChart);
    KV::KvCore::KvEvent objEvent;
    EXPECT_EQ(objChart.HandleEvent(&objEvent), 0);
    // Adding null and deleting from an empty list change nothing.
    objChart.AddHorizAxis(nullptr);
    objChart.DeleteAllHorizAxis();
    objChart.DeleteVertAxis(0);
    EXPECT_EQ(objChart.CountHorizAxis(), 0u);
}

TEST(PlotKinds, TypeStringsAndNoCopies)
{
    // A chart owns its parts through raw pointers, so copying has to stay impossible. The checks
    // cover the base, the legend and a sample of the kinds.
    static_assert(!std::is_copy_constructible_v<KvPlot2DBase> && !std::is_copy_assignable_v<KvPlot2DBase>);
    static_assert(!std::is_copy_constructible_v<KvPlot2DCurve> && !std::is_copy_assignable_v<KvPlot2DPieChart>);
    static_assert(!std::is_copy_constructible_v<KvPlot2DLegend> && !std::is_copy_assignable_v<KvPlot2DLegend>);
    // The kinds are held by base pointer, so the calls below go through the base class, and the
    // type string names the failing kind.
    std::vector<std::pair<std::unique_ptr<KvPlot2DBase>, std::string>> arrKinds;
    arrKinds.emplace_back(std::make_unique<KvPlot2DBar>(), "KvPlot2DBar");
    arrKinds.emplace_back(std::make_unique<KvPlot2DColumn>(), "KvPlot2DColumn");
    arrKinds.emplace_back(std::make_unique<KvPlot2DCurve>(), "KvPlot2DCurve");
    arrKinds.emplace_back(std::make_unique<KvPlot2DGeneric>(), "KvPlot2DGeneric");
    arrKinds.emplace_back(std::make_unique<KvPlot2DPieChart>(), "KvPlot2DPieChart");
    arrKinds.emplace_back(std::make_unique<KvPlot2DScatter>(), "KvPlot2DScatter");
    KV::KvCore::KvEvent objEvent;
    for (auto& [ptrChart, strType] : arrKinds) {
        EXPECT_EQ(ptrChart->Get_strType(), strType);
        EXPECT_EQ(ptrChart->HandleEvent(&objEvent), 0) << strType;
    }
}

TEST(PlotRoad, EveryPaintStoresTheSameCanvasFrame)
{
    KvPlot2DCurve objChart;
    Furnish(objChart);
    RecordingPainter objPainter;
    EXPECT_EQ(objChart.OnPaint(&objPainter), 1);
    // The items alone gave (0, 400, 0, 250). Painting widens this to 100 past the chart frame's
    // right and bottom edges, both at 500.
    EXPECT_EQ(Text(objChart.GetCanvasPtr()->Get_objFrame()), "0,600,0,600");
    // Each paint starts from the frame the last one stored. If the margin of 100 were added again
    // each time, the off-screen area would grow without end.
    for (int i = 1; i < 1000; ++i)
        objChart.OnPaint(&objPainter);
    EXPECT_EQ(Text(objChart.GetCanvasPtr()->Get_objFrame()), "0,600,0,600");
    ASSERT_EQ(objPainter.m_arrCanvases.size(), 1000u);
    const KV::KvCore::KvCanvas& objLast = objPainter.m_arrCanvases.back();
    // The source is the whole off-screen area and the target the chart's frame. The source point
    // is where the axes place the lower x bound, 0 at 50, and the upper y bound, 10 at 100, which
    // here is also the target's corner.
    EXPECT_EQ(Text(objLast.m_objSourceRect), "0,600,0,600");
    EXPECT_EQ(Text(objLast.m_objTargetRect), "50,500,100,500");
    EXPECT_EQ(objLast.m_ptSource.x, 50);
    EXPECT_EQ(objLast.m_ptSource.y, 100);
    EXPECT_EQ(objLast.m_ptTarget.x, 50);
    EXPECT_EQ(objLast.m_ptTarget.y, 100);
}

TEST(PlotRoad, OrderOfFrameAxesPlotAreaGridAndLegend)
{
    KvPlot2DCurve objChart;
    Furnish(objChart);
    objChart.GetLegendPtr()->Set_objFrame(KvRectI(350, 600, 50, 125));
    // The legend takes up its entries here; the two items give the two text boxes at the end of
    // the expected list.
    objChart.GetLegendPtr()->UpdateLegend();
    RecordingPainter objPainter;
    objChart.OnPaint(&objPainter);
    // The landmarks in order, and the grid's lines between its frame and
    // the legend's box.
    std::vector<std::string> arrOps;
    int intGridLines = 0;
    for (const ChartCall& objCall : objPainter.m_arrCalls) {
        // The fifth landmark is the grid's frame, so a line counts only after it and before the
        // legend's FillRect, the sixth. Lines drawn earlier, such as those of the axes, are passed
        // over.
        if (objCall.strOp == "Line" && arrOps.size() == 5)
            ++intGridLines;
        if (objCall.strOp != "Line" && objCall.strOp != "Text" && objCall.strOp != "Point")
            arrOps.push_back(objCall.strOp);
    }
    const std::vector<std::string> arrExpected = {"Frame",    "StartCanvas", "FillRect", "EndCanvas",
                                                  "Frame",    "FillRect",    "TextBox",  "TextBox"};
    EXPECT_EQ(arrOps, arrExpected);
    // Major lines at 0 to 10 make 11 for each axis.
    EXPECT_EQ(intGridLines, 22);
    // The legend's frame starts at 350, and its text 30 pixels further right.
    EXPECT_EQ(objPainter.Calls("TextBox")[0].x0, 380);
}

TEST(PlotRoad, SourcePositionTruncatesTheAxesViewOfTheBounds)
{
    KvPlot2DScatter objChart;
    Furnish(objChart);
    // The lower x bound is 0, so the origin alone decides its position, and 50.7 is cut to 50. The
    // upper y bound is set to 0 for the same reason. The 600 used for mirroring is the sum of the
    // axis frame's ends, 100 + 500, and 99.9 is cut to 99, not rounded to 100.
    objChart.AtHorizAxis(0)->Get_ptrScale()->Set_sngOrigin(50.7f);
    objChart.AtVertAxis(0)->Set_sngUB(0.0f);
    objChart.AtVertAxis(0)->Get_ptrScale()->Set_sngScale(1.0f);
    objChart.AtVertAxis(0)->Get_ptrScale()->Set_sngOrigin(500.1f);  // mirrored: 600 - 500.1 = 99.9
    RecordingPainter objPainter;
    EXPECT_EQ(objChart.OnPaint(&objPainter), 1);
    ASSERT_EQ(objPainter.m_arrCanvases.size(), 1u);
    EXPECT_EQ(objPainter.m_arrCanvases[0].m_ptSource.x, 50);
    EXPECT_EQ(objPainter.m_arrCanvases[0].m_ptSource.y, 99);
}

TEST(PlotRoad, BoundsWithoutAPixelGiveSourceZero)
{
    // Equal bounds on the horizontal axis, a log vertical axis at 0.
    KvPlot2DGeneric objChart;
    Furnish(objChart);
    KvAxisHorizontal* ptrX = objChart.AtHorizAxis(0);
    // With both bounds at 0 the linear scale has no span to spread over the frame. Update refits
    // the scale to the new bounds.
    ptrX->Set_sngUB(0.0f);
    ptrX->Update();
    KvAxisVertical* ptrY = objChart.AtVertAxis(0);
    ptrY->Set_sngUB(0.0f);
    // The upper bound of 0 has no logarithm and so no pixel. The source coordinate falls back to 0
    // and the paint still succeeds.
    KvScaleLogarithm* ptrLog = new KvScaleLogarithm(ptrY);
    ptrLog->Set_sngScale(100.0f);
    ptrY->Set_ptrScale(ptrLog);
    RecordingPainter objPainter;
    EXPECT_EQ(objChart.OnPaint(&objPainter), 1);
    ASSERT_EQ(objPainter.m_arrCanvases.size(), 1u);
    EXPECT_EQ(objPainter.m_arrCanvases[0].m_ptSource.x, 0);
    EXPECT_EQ(objPainter.m_arrCanvases[0].m_ptSource.y, 0);
}

TEST(PlotRoad, WithoutAVerticalAxisOnlyFrameAndHorizontalAxes)
{
    KvPlot2DCurve objChart;
    Furnish(objChart, false);
    NewXAxis(objChart);
    // Kept for comparison: a paint that stops for want of an axis must not touch the stored canvas
    // frame.
    const std::string strFrame = Text(objChart.GetCanvasPtr()->Get_objFrame());
    RecordingPainter objPainter;
    EXPECT_EQ(objChart.OnPaint(&objPainter), 0);
    EXPECT_EQ(objPainter.m_arrCalls.front().strOp, "Frame");
    // A second Frame would be the grid's, which is not reached.
    EXPECT_EQ(objPainter.Calls("Frame").size(), 1u);
    // The axis writes its label after its other texts, and a fresh horizontal axis is labelled
    // "XAxis".
    EXPECT_EQ(objPainter.Calls("Text").back().strText, "XAxis");
    EXPECT_TRUE(objPainter.m_arrCanvases.empty());
    EXPECT_EQ(Text(objChart.GetCanvasPtr()->Get_objFrame()), strFrame);

    KvPlot2DCurve objBare;
    EXPECT_EQ(objBare.OnPaint(&objPainter), 0);
    EXPECT_EQ(objBare.OnPaint(nullptr), 0);
}

TEST(PlotRoad, AHiddenChartPaintsNothing)
{
    // These kinds paint in different ways, so each has to respect the visibility flag by itself.
    std::vector<std::unique_ptr<KvPlot2DBase>> arrCharts;
    arrCharts.push_back(std::make_unique<KvPlot2DCurve>());
    arrCharts.push_back(std::make_unique<KvPlot2DBar>());
    arrCharts.push_back(std::make_unique<KvPlot2DPieChart>());
    for (auto& ptrChart : arrCharts) {
        Furnish(*ptrChart);
        ptrChart->SetVisible(false);
        RecordingPainter objPainter;
        EXPECT_EQ(ptrChart->OnPaint(&objPainter), 0) << ptrChart->Get_strType();
        EXPECT_TRUE(objPainter.m_arrCalls.empty()) << ptrChart->Get_strType();
    }
}

TEST(PlotKinds, BarAndColumnClearTheirGridFlagsForGood)
{
    KvPlot2DBar objBar;
    objBar.Set_objFrame(KvRectI(50, 500, 100, 500));
    NewXAxis(objBar);
    NewYAxis(objBar);
    RecordingPainter objPainter;
    // A paint that stops for want of items returns before the grid flags are cleared.
    EXPECT_EQ(objBar.OnPaint(&objPainter), 0);  // no items yet
    EXPECT_TRUE(objBar.Get_blnShowGridYMajor());
    // The axes are there already; true would add a second pair.
    Furnish(objBar, false);
    objBar.GetLegendPtr()->Set_objFrame(KvRectI(350, 600, 50, 125));
    objBar.GetLegendPtr()->UpdateLegend();
    EXPECT_EQ(objBar.OnPaint(&objPainter), 1);
    EXPECT_FALSE(objBar.Get_blnShowGridYMajor());
    EXPECT_FALSE(objBar.Get_blnShowGridYMinor());
    EXPECT_TRUE(objBar.Get_blnShowGridXMajor());
    // The legend was framed and updated, yet no text box appears: the bar chart leaves its legend
    // out. The recorder still holds the first paint, so this covers both.
    EXPECT_TRUE(objPainter.Calls("TextBox").empty());

    KvPlot2DColumn objColumn;
    Furnish(objColumn);
    // The major flag is on by default, so both x flags are set before this paint.
    objColumn.Set_blnShowGridXMinor(true);
    RecordingPainter objColumnPainter;
    EXPECT_EQ(objColumn.OnPaint(&objColumnPainter), 1);
    EXPECT_EQ(CountXGridLines(objColumnPainter), 0);
    // Switching the flag back on does not last, as the next paint clears it before the grid is
    // drawn. Calls pile up in the recorder, so the count of 0 covers both paints.
    objColumn.Set_blnShowGridXMajor(true);
    objColumn.OnPaint(&objColumnPainter);
    EXPECT_EQ(CountXGridLines(objColumnPainter), 0);
    EXPECT_FALSE(objColumn.Get_blnShowGridXMajor());

    KvPlot2DCurve objCurve;
    Furnish(objCurve);
    RecordingPainter objCurvePainter;
    objCurve.OnPaint(&objCurvePainter);
    EXPECT_EQ(CountXGridLines(objCurvePainter), 10);  // the one at 0 lies on the axis line
}

TEST(PlotKinds, PieChartPlacesItsItemsFromTheTopLeftWithoutAxes)
{
    KvPlot2DPieChart objPie;
    // Both end pixels count, so the frame is 400 by 300. With 100 added the stored canvas frame is
    // 500 by 400, and the source rectangle is another 100 larger, 600 by 500. The 700-pixel item
    // widens neither.
    objPie.Set_objFrame(KvRectI(10, 409, 20, 319));
    KvPlotCanvas* ptrCanvas = objPie.GetCanvasPtr();
    ptrCanvas->AddItem(new FixedItem(ptrCanvas, KvRectI(0, 700, 0, 700)));
    RecordingPainter objPainter;
    // Repeated paints show that the margin is not added to the stored frame again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(objPie.OnPaint(&objPainter), 1);
        EXPECT_EQ(Text(ptrCanvas->Get_objFrame()), "0,500,0,400");
    }
    EXPECT_TRUE(objPainter.Calls("Frame").empty());
    const KV::KvCore::KvCanvas& objLast = objPainter.m_arrCanvases.back();
    EXPECT_EQ(Text(objLast.m_objSourceRect), "0,600,0,500");
    // With no axes to give a source point, the content is taken from the origin and placed at the
    // frame's top left corner.
    EXPECT_EQ(objLast.m_ptSource.x, 0);
    EXPECT_EQ(objLast.m_ptTarget.x, 10);
    EXPECT_EQ(objLast.m_ptTarget.y, 20);

    KvPlot2DPieChart objEmpty;
    EXPECT_EQ(objEmpty.OnPaint(&objPainter), 0);
    // Items are not enough for a curve chart: without axes it returns 0, where the pie chart
    // returned 1.
    KvPlot2DCurve objCurve;
    objCurve.GetCanvasPtr()->AddItem(new FixedItem(objCurve.GetCanvasPtr(), KvRectI(0, 10, 0, 10)));
    EXPECT_EQ(objCurve.OnPaint(&objPainter), 0);
}

TEST(PlotAxes, DeletingAnAxisTakesItFromTheItems)
{
    KvPlot2DCurve objChart;
    Furnish(objChart, false);
    KvAxisHorizontal* ptrFirst = NewXAxis(objChart);
    KvAxisHorizontal* ptrSecond = NewXAxis(objChart);
    KvAxisVertical* ptrY = NewYAxis(objChart);
    KvPlotCanvas* ptrCanvas = objChart.GetCanvasPtr();
    KvPlotCurve* ptrCurve = new KvPlotCurve(ptrCanvas);
    ptrCurve->Set_ptrXAxis(ptrFirst);
    ptrCurve->Set_ptrYAxis(ptrY);
    ptrCurve->PushBack(KvPoint3DF(1, 1, 0));
    ptrCanvas->AddItem(ptrCurve);
    // This curve uses the second axis and shows that deleting the first detaches only the items
    // that point to it.
    KvPlotCurve* ptrOther = new KvPlotCurve(ptrCanvas);
    ptrOther->Set_ptrXAxis(ptrSecond);
    ptrCanvas->AddItem(ptrOther);

    // Items hold raw pointers to their axes, so the chart has to clear those to the deleted axis;
    // otherwise the next paint would read freed memory. From here on ptrFirst must not be used.
    // The second axis moves down to index 0.
    objChart.DeleteHorizAxis(0);
    EXPECT_EQ(ptrCurve->Get_ptrXAxis(), nullptr);
    EXPECT_EQ(ptrOther->Get_ptrXAxis(), ptrSecond);
    EXPECT_EQ(objChart.AtHorizAxis(0), ptrSecond);
    RecordingPainter objPainter;
    // The chart still paints although one curve now lacks its x axis.
    EXPECT_EQ(objChart.OnPaint(&objPainter), 1);
    objChart.DeleteAllVertAxis();
    EXPECT_EQ(ptrCurve->Get_ptrYAxis(), nullptr);
    objChart.DeleteAllHorizAxis();
    EXPECT_EQ(ptrOther->Get_ptrXAxis(), nullptr);
    EXPECT_EQ(ptrCurve->Draw(&objPainter), 0);
}

TEST(PlotOwnership, TheChartDestroysCanvasLegendAxesAndItems)
{
    // Declared outside the block so that it outlives the chart. The count of 6 stands for the
    // canvas, the legend, one axis each way and two items.
    DestroyCounter objCounter;
    {
        KvPlot2DCurve objChart;
        Furnish(objChart);
        objChart.GetLegendPtr()->UpdateLegend();
        objCounter.Watch(objChart.GetCanvasPtr());
        objCounter.Watch(objChart.GetLegendPtr());
        objCounter.Watch(objChart.AtHorizAxis(0));
        objCounter.Watch(objChart.AtVertAxis(0));
        objCounter.Watch(objChart.GetCanvasPtr()->AtItem(0));
        objCounter.Watch(objChart.GetCanvasPtr()->AtItem(1));
    }
    EXPECT_EQ(objCounter.intGone, 6);
}

TEST(PlotArchive, ElementOrderOfASavedChart)
{
    KvPlot2DCurve objChart;
    Furnish(objChart);
    objChart.Set_strName("simple");
    objChart.Set_strTitle("My Plot");
    KEL::KelElement objElement;
    EXPECT_EQ(objChart.Save(&objElement, "chart", true), 1);
    std::vector<std::string> arrNames;
    for (long i = 0; i < objElement.CountSubElements(); ++i)
        arrNames.push_back(objElement.GetSubElement(static_cast<unsigned int>(i))->Get_strName());
    // The comparison includes the order, so adding, renaming or moving an element in the saved
    // form fails here.
    const std::vector<std::string> arrExpected = {
        "m_objType",          "m_objGUID",          "m_strName",          "m_strType",
        "m_strTitle",         "m_blnShowGridXMajor", "m_blnShowGridXMinor", "m_blnShowGridYMajor",
        "m_blnShowGridYMinor", "m_ptrCanvas",        "m_ptrLegend",        "m_arrHorizAxis",
        "m_arrVertAxis"};
    EXPECT_EQ(arrNames, arrExpected);
    EXPECT_EQ(objElement.GetSubElement(std::string("m_strType"))->Get_strValue(), "KvPlot2DCurve");
    KEL::KelElement* ptrLegend = objElement.GetSubElement(std::string("m_ptrLegend"));
    EXPECT_EQ(ptrLegend->CountSubElements(), 2);  // the object part only

    // With the flag false the list of horizontal axes stays empty, but the canvas still writes its
    // items. A canvas saved directly with false writes none.
    KEL::KelElement objFlat;
    EXPECT_EQ(objChart.Save(&objFlat, "chart", false), 1);
    EXPECT_EQ(objFlat.GetSubElement(std::string("m_arrHorizAxis"))->CountSubElements(), 0);
    EXPECT_NE(objFlat.GetSubElement(std::string("m_ptrCanvas"))
                  ->GetSubElement(std::string("m_arrItems"))
                  ->GetSubElement(std::string("IT_1")),
              nullptr);
    EXPECT_EQ(objChart.Save(nullptr, "chart", true), 0);
    EXPECT_EQ(objChart.Load(nullptr, "chart"), 0);
}

TEST(PlotArchive, AxesComeBackInOrderWithTheirCalibration)
{
    KvPlot2DScatter objSaved;
    objSaved.Set_objFrame(KvRectI(100, 600, 100, 500));
    objSaved.Set_strTitle("My Plot");
    objSaved.Set_blnShowGridXMinor(true);
    // A logarithmic axis before a linear one makes both the order and the kind of scale visible
    // after loading.
    NewLogAxis(objSaved);
    KvAxisHorizontal* ptrSecond = NewXAxis(objSaved, KvRectI(100, 600, 550, 575));
    ptrSecond->Set_strLabel("second");
    NewYAxis(objSaved)->Set_strLabel("value");
    KvPlotCurve* ptrCurve = new KvPlotCurve(objSaved.GetCanvasPtr());
    ptrCurve->PushBack(KvPoint3DF(0.1, 1, 0));
    objSaved.GetCanvasPtr()->AddItem(ptrCurve);
    // Kept as text so that the same document can be loaded twice.
    const std::string strText = kvcharttest::SaveText(objSaved, "chart");

    KvPlot2DScatter objLoaded;
    EXPECT_EQ(kvcharttest::LoadText(objLoaded, strText, "chart"), 1);
    EXPECT_EQ(objLoaded.Get_strTitle(), "My Plot");
    EXPECT_TRUE(objLoaded.Get_blnShowGridXMinor());
    ASSERT_EQ(objLoaded.CountHorizAxis(), 2u);
    ASSERT_EQ(objLoaded.CountVertAxis(), 1u);
    EXPECT_EQ(objLoaded.AtHorizAxis(1)->Get_strLabel(), "second");
    EXPECT_EQ(objLoaded.AtVertAxis(0)->Get_strLabel(), "value");
    EXPECT_EQ(objLoaded.AtHorizAxis(0)->Get_ptrParent(), &objLoaded);
    KvAxisHorizontal* ptrLog = objLoaded.AtHorizAxis(0);
    ASSERT_NE(dynamic_cast<KvScaleLogarithm*>(ptrLog->Get_ptrScale()), nullptr);
    // From 125 * log10(x) + 225: -125 + 225 = 100, 125 + 225 = 350 and 375 + 225 = 600. The
    // tolerance below takes up float rounding.
    const struct {
        float sngModel;
        long lngView;
    } arrCases[] = {{0.1f, 100}, {10.0f, 350}, {1000.0f, 600}};
    for (const auto& objCase : arrCases) {
        float sngModel = objCase.sngModel, sngView = 0.0f;
        ptrLog->ModelToViewPt(sngModel, sngView);
        EXPECT_NEAR(sngView, objCase.lngView, 0.01) << objCase.sngModel;
    }
    // The linear axes were fitted to their frames again.
    float sngFive = 5.0f, sngView = 0.0f;
    // 5 is the middle of 0..10 and 350 the middle of 100..600.
    objLoaded.AtHorizAxis(1)->ModelToViewPt(sngFive, sngView);
    EXPECT_EQ(sngView, 350.0f);
    ASSERT_EQ(objLoaded.GetCanvasPtr()->CountItems(), 1u);

    // Loading again appends.
    kvcharttest::LoadText(objLoaded, strText, "chart");
    // Load does not clear what is there, giving 2 + 2 axes and 1 + 1 items, so a chart whose
    // contents are to be replaced has to be emptied first.
    EXPECT_EQ(objLoaded.CountHorizAxis(), 4u);
    EXPECT_EQ(objLoaded.GetCanvasPtr()->CountItems(), 2u);
}

TEST(PlotKinds, CurveChartPaintsThroughItsOwnOffScreenCanvas)
{
    KV::KvCore::KvCanvas objMarked;
    // A rectangle no chart here would produce marks the base's canvas, so a paint that writes to
    // it shows.
    objMarked.m_objTargetRect = KvRectI(1, 2, 3, 4);
    KvPlot2DCurve objCurve;
    KvPlot2DScatter objScatter;
    // The list type is spelled out because pointers to two different classes give a bare brace
    // list no common type.
    for (KvPlot2DBase* ptrChart : std::initializer_list<KvPlot2DBase*>{&objCurve, &objScatter}) {
        Furnish(*ptrChart);
        ptrChart->Set_scrollCanvas(objMarked);
        RecordingPainter objPainter;
        EXPECT_EQ(ptrChart->OnPaint(&objPainter), 1);
    }
    // The curve chart left the base's canvas alone; the scatter chart used it.
    EXPECT_EQ(Text(objCurve.Get_scrollCanvas().m_objTargetRect), "1,2,3,4");
    EXPECT_EQ(Text(objScatter.Get_scrollCanvas().m_objTargetRect), "50,500,100,500");
}
