/*
 * Checks the item container behind a chart: how added items set its frame, in what order they are
 * painted, when they are destroyed, and how they are saved and loaded. Items with a fixed extent
 * keep the geometry predictable and can count their own destruction. The loading tests first save
 * a document and then read it through canvases of different charts, because the owning chart
 * decides which item class is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "FixedItem.h"
#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kelbase/KelElement.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DGeneric.h"
#include "kvchart/KvPlot2DScatter.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotPointSet.h"

using namespace KV::KvChart;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvRectI;
using kvcharttest::FixedItem;
using kvcharttest::RecordingPainter;

namespace {

std::string Text(const KvRectI& objRect)
{
    return std::to_string(objRect.xMin) + "," + std::to_string(objRect.xMax) + "," + std::to_string(objRect.yMin) +
           "," + std::to_string(objRect.yMax);
}

// Two items whose canvas extents give the frame (0, 400, 0, 250).
void AddTwoItems(KvPlotCanvas& objCanvas, int* ptrGone = nullptr)
{
    // The frame ends 100 past the farthest item: 300 + 100 across and 150 + 100 down. The canvas
    // takes the items over, so the tests do not delete them. The counter behind ptrGone goes up by
    // one for each item destroyed.
    objCanvas.AddItem(new FixedItem(&objCanvas, KvRectI(10, 200, 20, 150), ptrGone));
    objCanvas.AddItem(new FixedItem(&objCanvas, KvRectI(50, 300, 5, 100), ptrGone));
}

// A saved curve document with the given item names under "m_arrItems".
void MakeItems(KEL::KelElement& objCanvasElement, std::initializer_list<const char*> arrNames)
{
    // Saving an empty canvas supplies the surrounding elements. The items are then appended by
    // hand, so that their names can be chosen freely.
    KvPlotCanvas objSource;
    KEL::KelElement* ptrItems = nullptr;
    objSource.Save(&objCanvasElement, "m_ptrCanvas", true);
    ptrItems = objCanvasElement.GetSubElement(std::string("m_arrItems"));
    // On failure ASSERT_NE returns from the function it stands in, so the helper has to return
    // void.
    ASSERT_NE(ptrItems, nullptr);
    double dblX = 1;
    for (const char* szName : arrNames) {
        KvPlotCurve objCurve;
        // The x values run 1, 2, 3 in the order of the names, whether or not a name will be
        // accepted, so a loaded item can be traced to its source.
        objCurve.PushBack(KvPoint3DF(dblX++, 2, 0));
        KEL::KelElement* ptrItem = ptrItems->AddSubElement();
        objCurve.Save(ptrItem, szName, true);
    }
}

} // namespace

TEST(PlotCanvas, FreshCanvasIsEmptyAndDrawsNothing)
{
    // The canvas owns its items through raw pointers, so a plain copy would destroy them twice.
    // This stops the build if copying becomes possible.
    static_assert(!std::is_copy_constructible_v<KvPlotCanvas> && !std::is_copy_assignable_v<KvPlotCanvas>);
    KvPlotCanvas objCanvas;
    EXPECT_EQ(objCanvas.CountItems(), 0u);
    EXPECT_EQ(Text(objCanvas.Get_objFrame()), "0,0,0,0");
    EXPECT_EQ(objCanvas.Get_ptrPlot(), nullptr);
    // The canvas has no type string of its own.
    EXPECT_EQ(objCanvas.Get_strType(), "KvObject");
    RecordingPainter objPainter;
    EXPECT_EQ(objCanvas.Draw(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    // A null item is ignored: neither the count nor the frame changes.
    objCanvas.AddItem(nullptr);
    EXPECT_EQ(objCanvas.CountItems(), 0u);
    EXPECT_EQ(Text(objCanvas.Get_objFrame()), "0,0,0,0");

    KvPlot2DCurve objChart;
    EXPECT_EQ(objChart.GetCanvasPtr()->Get_ptrPlot(), &objChart);
}

TEST(PlotCanvas, FrameFromTheItemsFromTheOrigin)
{
    KvPlotCanvas objCanvas;
    AddTwoItems(objCanvas);
    EXPECT_EQ(Text(objCanvas.Get_objFrame()), "0,400,0,250");
    // Index 2 is one past the end: AtItem gives null and DeleteItem leaves both items in place.
    EXPECT_EQ(objCanvas.AtItem(2), nullptr);
    objCanvas.DeleteItem(2);
    EXPECT_EQ(objCanvas.CountItems(), 2u);
}

TEST(PlotCanvas, DrawFillsTheFrameWhiteThenItemsInOrder)
{
    KvPlotCanvas objCanvas;
    AddTwoItems(objCanvas);
    RecordingPainter objPainter;
    // Draw returns 0 with items as well as without, so the recorded calls, not the result, show
    // what was painted.
    EXPECT_EQ(objCanvas.Draw(&objPainter), 0);
    ASSERT_EQ(objPainter.m_arrCalls.size(), 3u);
    EXPECT_EQ(objPainter.m_arrCalls[0].strOp, "FillRect");
    EXPECT_EQ(objPainter.m_arrCalls[0].x1, 400);
    EXPECT_EQ(objPainter.m_arrCalls[0].ulngBrush, 0xFFFFFFu);
    EXPECT_EQ(objPainter.m_arrCalls[1].x0, 10);
    EXPECT_EQ(objPainter.m_arrCalls[2].x0, 50);
}

TEST(PlotCanvas, DeletingDestroysItemsAndKeepsTheFrame)
{
    int intGone = 0;
    {
        KvPlotCanvas objCanvas;
        AddTwoItems(objCanvas, &intGone);
        // This item lies within the extent of the first two, so the frame stays as it was.
        objCanvas.AddItem(new FixedItem(&objCanvas, KvRectI(0, 10, 0, 10), &intGone));
        objCanvas.DeleteItem(0);
        EXPECT_EQ(intGone, 1);
        EXPECT_EQ(objCanvas.CountItems(), 2u);
        objCanvas.DeleteAllItems();
        EXPECT_EQ(intGone, 3);
        EXPECT_EQ(objCanvas.CountItems(), 0u);
        // Deletion does not shrink the frame, so an empty canvas can still have an extent.
        EXPECT_EQ(Text(objCanvas.Get_objFrame()), "0,400,0,250");
        // These two are still held when the block ends and bring the count from 3 to 5.
        AddTwoItems(objCanvas, &intGone);
    }
    // The canvas destroys what it still holds.
    EXPECT_EQ(intGone, 5);
}

TEST(PlotCanvas, SaveWritesItemsOnlyWithTheFlag)
{
    KvPlotCanvas objCanvas;
    AddTwoItems(objCanvas);
    for (bool blnFlag : {false, true}) {
        // A new element for each pass keeps one save out of the next. The list element is written
        // either way; the flag decides about its contents.
        KEL::KelElement objElement;
        EXPECT_EQ(objCanvas.Save(&objElement, "m_ptrCanvas", blnFlag), 1);
        KEL::KelElement* ptrItems = objElement.GetSubElement(std::string("m_arrItems"));
        ASSERT_NE(ptrItems, nullptr);
        EXPECT_EQ(ptrItems->GetSubElement(std::string("IT_0")) != nullptr, blnFlag);
        EXPECT_EQ(ptrItems->GetSubElement(std::string("IT_1")) != nullptr, blnFlag);
    }
    EXPECT_EQ(objCanvas.Save(nullptr, "m_ptrCanvas", true), 0);
}

TEST(CanvasLoad, ItemsFollowTheLoadingChartsKindAndAppend)
{
    KEL::KelElement objElement;
    // "other" is skipped, while "XIT_1" is taken although it does not begin with "IT_". The second
    // loaded item is therefore the third one written, with x = 3.
    MakeItems(objElement, {"IT_0", "other", "XIT_1"});
    KvPlot2DCurve objCurveChart;
    KvPlotCanvas* ptrCanvas = objCurveChart.GetCanvasPtr();
    EXPECT_EQ(ptrCanvas->Load(&objElement, "m_ptrCanvas"), 1);
    ASSERT_EQ(ptrCanvas->CountItems(), 2u);
    KvPlotCurve* ptrSecond = dynamic_cast<KvPlotCurve*>(ptrCanvas->AtItem(1));
    ASSERT_NE(ptrSecond, nullptr);
    EXPECT_EQ(ptrSecond->At(0).x, 3.0);
    EXPECT_EQ(ptrSecond->Get_ptrParent(), ptrCanvas);
    // Loading appends and leaves the frame alone.
    ptrCanvas->Load(&objElement, "m_ptrCanvas");
    EXPECT_EQ(ptrCanvas->CountItems(), 4u);
    EXPECT_EQ(Text(ptrCanvas->Get_objFrame()), "0,0,0,0");

    // The same document gives point sets here: the item class comes from the chart that owns the
    // canvas, not from what was saved.
    KvPlot2DScatter objScatter;
    objScatter.GetCanvasPtr()->Load(&objElement, "m_ptrCanvas");
    ASSERT_EQ(objScatter.GetCanvasPtr()->CountItems(), 2u);
    EXPECT_NE(dynamic_cast<KvPlotPointSet*>(objScatter.GetCanvasPtr()->AtItem(0)), nullptr);

    // Without a chart there is no kind to create, so no item is made, yet Load still returns 1. A
    // null element gives 0.
    KvPlotCanvas objOrphan;
    EXPECT_EQ(objOrphan.Load(&objElement, "m_ptrCanvas"), 1);
    EXPECT_EQ(objOrphan.CountItems(), 0u);
    EXPECT_EQ(objOrphan.Load(nullptr, "m_ptrCanvas"), 0);
}

TEST(CanvasLoad, AFlagFalseDocumentGivesNoItems)
{
    KvPlotCanvas objSource;
    AddTwoItems(objSource);
    KEL::KelElement objElement;
    objSource.Save(&objElement, "m_ptrCanvas", false);
    KvPlot2DCurve objChart;
    // The list is there but empty, so a result of 1 does not mean that items arrived.
    EXPECT_EQ(objChart.GetCanvasPtr()->Load(&objElement, "m_ptrCanvas"), 1);
    EXPECT_EQ(objChart.GetCanvasPtr()->CountItems(), 0u);
}
