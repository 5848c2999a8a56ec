/*
 * Checks that a saved chart comes back with items of the right class, in order and with their
 * data. BuildMultiPlot fills a generic chart with three kinds of item on two pairs of axes, and
 * ExpectMultiPlotItems examines the loaded result, so the XML and XDL paths are held to the same
 * outcome. The remaining tests cover an item kind that cannot be recognised, one text loaded by
 * charts of different kinds, and the pie's own fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "XmlRoundTrip.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelXDLReader.h"
#include "kelbase/KelXDLWriter.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlot2DBar.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DGeneric.h"
#include "kvchart/KvPlot2DPieChart.h"
#include "kvchart/KvPlotBar.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotColumn.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotPie.h"
#include "kvchart/KvPlotPointSet.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;

namespace {

// The range and frame are set before Update, so it works on the final values. The returned pointer
// is for attaching items; the axis has been handed to the chart and is not deleted here.
KvAxisHorizontal* AddX(KvPlot2DBase& objChart, const KvRectI& objFrame, float sngLB, float sngUB)
{
    auto* ptrAxis = new KvAxisHorizontal(&objChart);
    ptrAxis->Set_objFrame(objFrame);
    ptrAxis->Set_sngLB(sngLB);
    ptrAxis->Set_sngUB(sngUB);
    ptrAxis->Update();
    objChart.AddHorizAxis(ptrAxis);
    return ptrAxis;
}

// Vertical counterpart of AddX, with the same order of calls; it registers the axis in the chart's
// separate list of vertical axes.
KvAxisVertical* AddY(KvPlot2DBase& objChart, const KvRectI& objFrame, float sngLB, float sngUB)
{
    auto* ptrAxis = new KvAxisVertical(&objChart);
    ptrAxis->Set_objFrame(objFrame);
    ptrAxis->Set_sngLB(sngLB);
    ptrAxis->Set_sngUB(sngUB);
    ptrAxis->Update();
    objChart.AddVertAxis(ptrAxis);
    return ptrAxis;
}

// The multi-plot demonstration's chart: columns and a curve on the first
// axes, a sine point set on the second.
void BuildMultiPlot(KvPlot2DGeneric& objChart)
{
    objChart.Set_objFrame(KvRectI(200, 900, 100, 500));
    objChart.Set_strTitle("My Plot");
    KvPlotCanvas* ptrCanvas = objChart.GetCanvasPtr();
    KvAxisHorizontal* ptrX1 = AddX(objChart, KvRectI(200, 900, 500, 525), 0, 6);
    KvAxisVertical* ptrY1 = AddY(objChart, KvRectI(175, 200, 100, 500), 0, 50);
    auto* ptrColumns = new KvPlotColumn(ptrCanvas);
    ptrColumns->Set_ptrXAxis(ptrX1);
    ptrColumns->Set_ptrYAxis(ptrY1);
    // One record serves for the six columns: push_back copies it, so changing m_dblVal on the next
    // pass leaves the stored ones alone.
    KvColumnItem objRecord;
    for (double dblValue : {5, 25, 37, 10, 45, 15}) {
        objRecord.m_dblVal = dblValue;
        ptrColumns->m_arrObjPoints.push_back(objRecord);
    }
    ptrCanvas->AddItem(ptrColumns);
    auto* ptrCurve = new KvPlotCurve(ptrCanvas);
    ptrCurve->Set_ptrXAxis(ptrX1);
    ptrCurve->Set_ptrYAxis(ptrY1);
    // Runs from (1, 10) to (6, 60); the last point lies above the upper bound of 50 on its axis,
    // and must be kept as data all the same.
    for (int i = 1; i <= 6; ++i)
        ptrCurve->m_arrObjPoints.push_back(KvPoint3DF(i, 10.0 * i, 0));
    ptrCanvas->AddItem(ptrCurve);
    KvAxisHorizontal* ptrX2 = AddX(objChart, KvRectI(200, 900, 550, 575), -2, 8);
    KvAxisVertical* ptrY2 = AddY(objChart, KvRectI(125, 150, 100, 500), -2, 2);
    auto* ptrSine = new KvPlotPointSet(ptrCanvas);
    ptrSine->Set_ptrXAxis(ptrX2);
    ptrSine->Set_ptrYAxis(ptrY2);
    // Gives 31 points from 0 to 6.0. With the one added after the loop, at the end of the full
    // sine period, the set holds 32.
    for (int i = 0; i <= 30; ++i)
        ptrSine->m_arrObjPoints.push_back(KvPoint3DF(0.2 * i, std::sin(0.2 * i), 0));
    ptrSine->m_arrObjPoints.push_back(KvPoint3DF(6.2831852, 0, 0));
    ptrCanvas->AddItem(ptrSine);
}

// Returns void because the ASSERT macros leave the function with a plain return. A failed ASSERT
// therefore ends this helper but not the test that called it.
void ExpectMultiPlotItems(KvPlot2DGeneric& objLoaded)
{
    KvPlotCanvas* ptrCanvas = objLoaded.GetCanvasPtr();
    ASSERT_EQ(ptrCanvas->CountItems(), 3u);
    // The casts check the class each item was rebuilt as, and the fixed indices check that the
    // order of adding survived.
    auto* ptrColumns = dynamic_cast<KvPlotColumn*>(ptrCanvas->AtItem(0));
    auto* ptrCurve = dynamic_cast<KvPlotCurve*>(ptrCanvas->AtItem(1));
    auto* ptrSine = dynamic_cast<KvPlotPointSet*>(ptrCanvas->AtItem(2));
    ASSERT_NE(ptrColumns, nullptr);
    ASSERT_NE(ptrCurve, nullptr);
    ASSERT_NE(ptrSine, nullptr);
    EXPECT_EQ(ptrColumns->Size(), 6u);
    // Index 4 is the fifth value of the list, 45, so a lost or shifted record would show even with
    // the count right.
    EXPECT_EQ(ptrColumns->At(4).m_dblVal, 45);
    EXPECT_EQ(ptrCurve->Size(), 6u);
    EXPECT_EQ(ptrSine->Size(), 32u);
    EXPECT_EQ(objLoaded.CountHorizAxis(), 2u);
    EXPECT_EQ(objLoaded.CountVertAxis(), 2u);
}

} // namespace

TEST(ItemLoading, GenericChartRebuildsEachItemByItsKind)
{
    KvPlot2DGeneric objSaved;
    BuildMultiPlot(objSaved);
    KvPlot2DGeneric objLoaded;
    EXPECT_EQ(kvcharttest::RoundTrip(objSaved, objLoaded, "chart"), 1);
    ExpectMultiPlotItems(objLoaded);
}

TEST(ItemLoading, GenericChartThroughXdlText)
{
    // XDL keeps no type attributes: the kind comes from "m_strType".
    KvPlot2DGeneric objSaved;
    BuildMultiPlot(objSaved);
    KEL::KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "chart", true), 1);
    std::string strText;
    ASSERT_EQ(KEL::KelXDLWriter().SaveXDLTree(&objElement, strText, false), 1);
    // In the text a class name directly before a quote would be a type written as an attribute.
    // Its absence makes sure that loading cannot lean on one.
    EXPECT_EQ(strText.find("KvPlotColumn\""), std::string::npos);
    KEL::KelElement objRead;
    KEL::KelElementIndex objIndex;
    ASSERT_EQ(KEL::KelXDLReader().LoadXDLTree(&objRead, strText, objIndex), 1);
    KvPlot2DGeneric objLoaded;
    objLoaded.Load(&objRead, "chart");
    ExpectMultiPlotItems(objLoaded);
}

TEST(ItemLoading, UnknownKindsAreSkippedAndReported)
{
    KvPlot2DGeneric objSaved;
    BuildMultiPlot(objSaved);
    KEL::KelElement objElement;
    objSaved.Save(&objElement, "chart", true);
    KEL::KelElement* ptrItems =
        objElement.GetSubElement(std::string("m_ptrCanvas"))->GetSubElement(std::string("m_arrItems"));
    // Entries count from 0, so IT_1 is the curve between the columns and the sine. Renaming its
    // kind in the saved tree produces an item that no class answers to.
    ptrItems->GetSubElement(std::string("IT_1"))->GetSubElement(std::string("m_strType"))->Set_strValue("KvGauge");
    KvPlot2DGeneric objLoaded;
    // Loads the canvas directly, so its own result is visible. One unknown item makes it 0, yet
    // the other two are still loaded.
    EXPECT_EQ(objLoaded.GetCanvasPtr()->Load(objElement.GetSubElement(std::string("m_ptrCanvas")), "m_ptrCanvas"), 0);
    ASSERT_EQ(objLoaded.GetCanvasPtr()->CountItems(), 2u);
    // The skipped item leaves no gap: the sine set moves from index 2 to index 1.
    EXPECT_NE(dynamic_cast<KvPlotPointSet*>(objLoaded.GetCanvasPtr()->AtItem(1)), nullptr);
}

TEST(ItemLoading, TheLoadingChartsKindDecidesTheItemClass)
{
    KvPlot2DBar objBarChart;
    auto* ptrBars = new KvPlotBar(objBarChart.GetCanvasPtr());
    KvBarItem objRecord;
    objRecord.m_dblVal = 3;
    objRecord.m_objColor = KvColor(0, 0, 255, 255);
    ptrBars->PushBack(objRecord);
    ptrBars->Set_strText("bars");
    objBarChart.GetCanvasPtr()->AddItem(ptrBars);
    // The same text feeds both charts below, so a difference in the item class can come only from
    // the chart that loads it.
    const std::string strText = kvcharttest::SaveText(objBarChart, "chart");

    KvPlot2DCurve objCurveChart;
    kvcharttest::LoadText(objCurveChart, strText, "chart");
    ASSERT_EQ(objCurveChart.GetCanvasPtr()->CountItems(), 1u);
    // The item was saved as a bar, but a curve chart builds curves. What both share through the
    // item base, such as the text, carries over.
    auto* ptrCurve = dynamic_cast<KvPlotCurve*>(objCurveChart.GetCanvasPtr()->AtItem(0));
    ASSERT_NE(ptrCurve, nullptr);
    EXPECT_EQ(ptrCurve->Get_strText(), "bars");

    KvPlot2DBar objBarsAgain;
    EXPECT_EQ(kvcharttest::LoadText(objBarsAgain, strText, "chart"), 1);
    // Back in a bar chart the text yields a bar again, with the value and colour of its record
    // intact.
    auto* ptrLoaded = dynamic_cast<KvPlotBar*>(objBarsAgain.GetCanvasPtr()->AtItem(0));
    ASSERT_NE(ptrLoaded, nullptr);
    EXPECT_EQ(ptrLoaded->At(0).m_objColor, KvColor(0, 0, 255, 255));
    EXPECT_EQ(ptrLoaded->At(0).m_dblVal, 3);
}

TEST(ItemLoading, APieChartKeepsColoursAndCentre)
{
    KvPlot2DPieChart objSaved;
    auto* ptrPie = new KvPlotPie(objSaved.GetCanvasPtr());
    KvPieItem objRecord;
    objRecord.m_dblVal = 24;
    objRecord.m_objColor = KvColor(0, 255, 0, 255);
    ptrPie->PushBack(objRecord);
    ptrPie->Set_objCenterPos(KvPoint3DI(250, 200, 0));
    objSaved.GetCanvasPtr()->AddItem(ptrPie);
    KvPlot2DPieChart objLoaded;
    EXPECT_EQ(kvcharttest::RoundTrip(objSaved, objLoaded, "chart"), 1);
    auto* ptrLoaded = dynamic_cast<KvPlotPie*>(objLoaded.GetCanvasPtr()->AtItem(0));
    ASSERT_NE(ptrLoaded, nullptr);
    EXPECT_EQ(ptrLoaded->At(0).m_objColor, KvColor(0, 255, 0, 255));
    EXPECT_EQ(ptrLoaded->Get_objCenterPos(), KvPoint3DI(250, 200, 0));
    // The pie was given no axes, so loading must leave the pointer null instead of attaching one.
    EXPECT_EQ(ptrLoaded->Get_ptrXAxis(), nullptr);
}
