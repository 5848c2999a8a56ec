/*
 * Checks the series made of points: the curve, which draws lines and markers, and the point set,
 * which draws markers alone. A point goes through the two axes to a pixel, and the series needs
 * both axes before it can draw or give canvas bounds. Most tests read the calls kept by a
 * RecordingPainter; the last one looks at real pixels. Others cover bounds, the spare point beyond
 * the end, what assignment and copying carry over, and loading, which appends to the points
 * already there.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotPointSet.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvRectI;
using kvcharttest::ChartCall;
using kvcharttest::RecordingPainter;

namespace {

// The simple-chart layout: x 0..10 on 50..500, y 0..10 on 500..100.
class SeriesTest : public ::testing::Test {
protected:
    // The frame must be set before Update. One x unit is then 450 / 10 = 45 pixels to the right
    // and one y unit 400 / 10 = 40 pixels upwards, so y pixels shrink as values grow. The expected
    // pixels in the tests follow from this.
    void SetUp() override
    {
        m_objXAxis.Set_objFrame(KvRectI(50, 500, 500, 525));
        m_objXAxis.Update();
        m_objYAxis.Set_objFrame(KvRectI(25, 50, 100, 500));
        m_objYAxis.Update();
    }
    template <class S>
    void Tie(S& objSeries)
    {
        // The series keeps plain pointers to the fixture's axes. A series local to a test body is
        // destroyed before the fixture, so they stay valid.
        objSeries.Set_ptrXAxis(&m_objXAxis);
        objSeries.Set_ptrYAxis(&m_objYAxis);
    }

    KvAxisHorizontal m_objXAxis;
    KvAxisVertical m_objYAxis;
};

} // namespace

TEST_F(SeriesTest, CurveJoinsPointsAndMarksEachInItsColours)
{
    KvPlotCurve objCurve;
    EXPECT_EQ(objCurve.Get_strType(), "KvPlotCurve");
    Tie(objCurve);
    objCurve.Set_objForeColor(KvColor(255, 0, 0, 255));
    objCurve.Set_objBackColor(KvColor(0, 0, 255, 255));
    objCurve.PushBack(KvPoint3DF(1, 1, 0));
    objCurve.PushBack(KvPoint3DF(2.5, 5, 0));
    objCurve.PushBack(KvPoint3DF(10, 10, 0));
    RecordingPainter objPainter;
    EXPECT_EQ(objCurve.Draw(&objPainter), 1);
    const std::vector<ChartCall> arrLines = objPainter.Calls("Line");
    // Three points give two lines but three markers. The point (1, 1) is at 50 + 45 = 95 and 500 -
    // 40 = 460.
    ASSERT_EQ(arrLines.size(), 2u);
    EXPECT_EQ(arrLines[0].x0, 95);
    EXPECT_EQ(arrLines[0].y0, 460);
    EXPECT_EQ(arrLines[0].x1, 162);  // 50 + 112.5, truncated
    EXPECT_EQ(arrLines[0].y1, 300);
    EXPECT_EQ(arrLines[1].x1, 500);
    EXPECT_EQ(arrLines[1].y1, 100);
    // The fore colour goes to the pen for the lines, the back colour to the brush for the markers.
    EXPECT_EQ(arrLines[0].ulngPen, 0xFF0000u);
    const std::vector<ChartCall> arrMarks = objPainter.Calls("Point");
    ASSERT_EQ(arrMarks.size(), 3u);
    EXPECT_EQ(arrMarks[1].x0, 162);
    EXPECT_EQ(arrMarks[1].y0, 300);
    EXPECT_EQ(arrMarks[1].ulngBrush, 0x0000FFu);
    EXPECT_EQ(arrMarks[1].intArg, 5);
    // The symbol remembers the last point it stood for.
    EXPECT_EQ(objCurve.Get_objSymbol().Get_objModelPos(), KvPoint3DF(10, 10, 0));
    EXPECT_EQ(objPainter.Get_objPen().Get_objColor(), KV::KvCore::KvPen().Get_objColor());
}

TEST_F(SeriesTest, PointSetDrawsOnlyMarkers)
{
    KvPlotPointSet objSet;
    EXPECT_EQ(objSet.Get_strType(), "KvPlotPointSet");
    Tie(objSet);
    objSet.PushBack(KvPoint3DF(1, 1, 0));
    objSet.PushBack(KvPoint3DF(2, 2, 0));
    RecordingPainter objPainter;
    EXPECT_EQ(objSet.Draw(&objPainter), 1);
    EXPECT_TRUE(objPainter.Calls("Line").empty());
    EXPECT_EQ(objPainter.Calls("Point").size(), 2u);
}

TEST_F(SeriesTest, OnePointNoPointsAndMissingAxes)
{
    KvPlotCurve objCurve;
    Tie(objCurve);
    RecordingPainter objPainter;
    KV::KvCore::KvPen objOwnPen(KvColor(1, 2, 3, 255), KV::KvCore::DotLine, 2.0f);
    objPainter.Set_objPen(objOwnPen);
    // Without points Draw still succeeds: it returns 1, paints nothing and leaves the caller's pen
    // in place.
    EXPECT_EQ(objCurve.Draw(&objPainter), 1);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    EXPECT_EQ(objPainter.Get_objPen(), objOwnPen);

    // The painter has recorded nothing so far, so it can be used again. One point gets its marker
    // but has no partner for a line.
    objCurve.PushBack(KvPoint3DF(1, 1, 0));
    objCurve.Draw(&objPainter);
    EXPECT_TRUE(objPainter.Calls("Line").empty());
    EXPECT_EQ(objPainter.Calls("Point").size(), 1u);
    EXPECT_EQ(objCurve.Draw(nullptr), 0);

    KvPlotCurve objLoose;
    objLoose.PushBack(KvPoint3DF(1, 1, 0));
    // One axis is not enough: Draw returns 0 before painting anything, and the canvas bounds stay
    // empty.
    objLoose.Set_ptrXAxis(&m_objXAxis);
    RecordingPainter objLoosePainter;
    EXPECT_EQ(objLoose.Draw(&objLoosePainter), 0);
    EXPECT_TRUE(objLoosePainter.m_arrCalls.empty());
    const KvRectI& objBounds = objLoose.BoundingCanvasRect();
    EXPECT_TRUE(objBounds.xMin == 0 && objBounds.xMax == 0 && objBounds.yMin == 0 && objBounds.yMax == 0);
}

TEST_F(SeriesTest, PointsWithoutAPixelAreSkipped)
{
    // A log axis at 0 and a value beyond 32-bit pixels.
    KvAxisHorizontal objLogAxis;
    objLogAxis.Set_sngLB(0.1f);
    objLogAxis.Set_sngUB(1000.0f);
    KvScaleLogarithm* ptrLog = new KvScaleLogarithm(&objLogAxis);
    ptrLog->Set_pt0(KvPoint3DF(0.1, 100, 0));
    ptrLog->Set_pt1(KvPoint3DF(1000, 600, 0));
    // The points are set before Initialize, and the scale is calibrated before the axis gets it.
    // This axis has neither frame nor Update; its pixels come from the calibration alone.
    ptrLog->Initialize();
    objLogAxis.Set_ptrScale(ptrLog);
    KvPlotCurve objCurve;
    objCurve.Set_ptrXAxis(&objLogAxis);
    objCurve.Set_ptrYAxis(&m_objYAxis);
    objCurve.PushBack(KvPoint3DF(1, 1, 0));
    objCurve.PushBack(KvPoint3DF(0, 2, 0));
    objCurve.PushBack(KvPoint3DF(10, 3, 0));
    objCurve.PushBack(KvPoint3DF(100, 1e30, 0));
    objCurve.PushBack(KvPoint3DF(1000, 4, 0));
    RecordingPainter objPainter;
    EXPECT_EQ(objCurve.Draw(&objPainter), 1);
    // The second point has x 0, whose logarithm is infinite, and the fourth has y 1e30, far beyond
    // an int. Each breaks the curve, and the line does not jump across the gap, so the three
    // points left have no direct neighbour to join. Their markers are at 225 for 1, 350 for 10 and
    // 600 for 1000.
    EXPECT_TRUE(objPainter.Calls("Line").empty());
    const std::vector<ChartCall> arrMarks = objPainter.Calls("Point");
    ASSERT_EQ(arrMarks.size(), 3u);
    EXPECT_EQ(arrMarks[0].x0, 225);
    EXPECT_EQ(arrMarks[1].x0, 350);
    EXPECT_EQ(arrMarks[2].x0, 600);

    // Bounds leave the value out that has no 32-bit truncation.
    const KvRectI objModel = objCurve.BoundingModelRect();
    EXPECT_EQ(objModel.xMin, 0);
    EXPECT_EQ(objModel.xMax, 1000);
    EXPECT_EQ(objModel.yMin, 1);
    EXPECT_EQ(objModel.yMax, 4);
}

TEST_F(SeriesTest, BoundsInModelAndCanvasUnits)
{
    KvPlotCurve objCurve;
    objCurve.PushBack(KvPoint3DF(0.7, -0.7, 0));
    objCurve.PushBack(KvPoint3DF(2.9, 3.2, 0));
    // Values are cut towards zero, so -0.7 becomes 0 and not -1, and 2.9 becomes 2.
    const KvRectI objModel = objCurve.BoundingModelRect();
    EXPECT_EQ(objModel.xMin, 0);
    EXPECT_EQ(objModel.xMax, 2);
    EXPECT_EQ(objModel.yMin, 0);
    EXPECT_EQ(objModel.yMax, 3);

    Tie(objCurve);
    // The whole-number model bounds are what gets mapped, not the points. xMax is 50 + 2 * 45 =
    // 140, whereas 2.9 itself would be near 180; yMax is 500 - 3 * 40 = 380.
    const KvRectI objCanvas = objCurve.BoundingCanvasRect();
    EXPECT_EQ(objCanvas.xMin, 50);
    EXPECT_EQ(objCanvas.xMax, 140);
    EXPECT_EQ(objCanvas.yMin, 500);  // not swapped: the model minimum is lower down
    EXPECT_EQ(objCanvas.yMax, 380);

    // Left of and above the painter's origin: reported as 0.
    KvPlotPointSet objFar;
    Tie(objFar);
    objFar.PushBack(KvPoint3DF(-20, 30, 0));
    // x -20 maps to 50 - 900 = -850 and y 30 to 500 - 1200 = -700, both reported as 0.
    const KvRectI objFarCanvas = objFar.BoundingCanvasRect();
    EXPECT_EQ(objFarCanvas.xMin, 0);
    EXPECT_EQ(objFarCanvas.yMax, 0);
}

TEST(Series, SparePointPastTheEnd)
{
    KvPlotCurve objCurve;
    objCurve.PushBack(KvPoint3DF(1, 2, 3));
    EXPECT_EQ(objCurve.Size(), 1u);
    // An index past the end gives a reference to one spare point instead of failing. Indexes 1 and
    // 5 reach the same spare, so what is written through one is read through the other, while the
    // stored points and Size stay as they were. PushBack is the way to add a point.
    KvPoint3DF& objSpare = objCurve.At(1);
    objSpare.x = 9;
    EXPECT_EQ(objCurve.At(0), KvPoint3DF(1, 2, 3));
    EXPECT_EQ(objCurve.At(5).x, 9);
    EXPECT_EQ(objCurve.Size(), 1u);
    objCurve.Clear();
    EXPECT_EQ(objCurve.Size(), 0u);
}

TEST(Series, ComparisonAndAssignmentConcernOnlyThePoints)
{
    KvPlotCurve objOne;
    KvPlotCurve objOther;
    objOne.Set_objForeColor(KvColor(255, 0, 0, 255));
    for (KvPlotCurve* ptrCurve : {&objOne, &objOther}) {
        ptrCurve->PushBack(KvPoint3DF(1, 2, 0));
        ptrCurve->PushBack(KvPoint3DF(3, 4, 0));
    }
    // The fore colours differ, yet the curves are equal, because just the points are compared.
    EXPECT_TRUE(objOne == objOther);
    objOther.At(1).y = 5;
    EXPECT_TRUE(objOne != objOther);

    KvAxisHorizontal objAxis;
    KvPlotCurve objTarget;
    objTarget.Set_objBackColor(KvColor(0, 255, 0, 255));
    objTarget.Set_ptrXAxis(&objAxis);
    objTarget.PushBack(KvPoint3DF(7, 7, 0));
    // The target gives up its own point for the two of the source but keeps its colours and axis.
    // Its fore colour stays at the initial white instead of turning red.
    objTarget = objOne;
    EXPECT_TRUE(objTarget == objOne);
    EXPECT_EQ(objTarget.Size(), 2u);
    EXPECT_EQ(objTarget.Get_objBackColor(), KvColor(0, 255, 0, 255));
    EXPECT_EQ(objTarget.Get_objForeColor(), KvColor(255, 255, 255, 255));
    EXPECT_EQ(objTarget.Get_ptrXAxis(), &objAxis);
    // Self-assignment must not empty the curve, as clearing the target before reading the source
    // would.
    objTarget = objTarget;
    EXPECT_EQ(objTarget.Size(), 2u);

    // The copy constructor, unlike assignment, takes the colour along with the points.
    KvPlotCurve objCopy(objOne);
    EXPECT_EQ(objCopy.Get_strType(), "KvPlotCurve");
    EXPECT_EQ(objCopy.Get_objForeColor(), KvColor(255, 0, 0, 255));
    EXPECT_TRUE(objCopy == objOne);
}

TEST(Series, RoundEveryPoint)
{
    KvPlotPointSet objSet;
    objSet.PushBack(KvPoint3DF(2.25, -2.25, 0.04));
    // Each coordinate is rounded to one decimal. 2.25 is a true tie in binary and goes away from
    // zero; 0.04 drops to 0.
    objSet.Round(1);
    EXPECT_DOUBLE_EQ(objSet.At(0).x, 2.3);
    EXPECT_DOUBLE_EQ(objSet.At(0).y, -2.3);
    EXPECT_DOUBLE_EQ(objSet.At(0).z, 0.0);
}

TEST(SeriesArchive, PointsComeBackAndLoadingAppends)
{
    KvPlotCurve objSaved;
    objSaved.Set_strText("Curve One");
    objSaved.PushBack(KvPoint3DF(1, 2, 0));
    objSaved.PushBack(KvPoint3DF(3.5, -4, 0));
    const std::string strText = kvcharttest::SaveText(objSaved, "curve");
    EXPECT_NE(strText.find("IT_1"), std::string::npos);

    KvPlotCurve objLoaded;
    EXPECT_EQ(kvcharttest::LoadText(objLoaded, strText, "curve"), 1);
    EXPECT_TRUE(objLoaded == objSaved);
    EXPECT_EQ(objLoaded.Get_strText(), "Curve One");
    EXPECT_EQ(objLoaded.Get_strType(), "KvPlotCurve");
    // Loading into a curve that already has points adds to them: 2 + 2 = 4, with the last saved
    // point at index 3. Call Clear first to replace them.
    kvcharttest::LoadText(objLoaded, strText, "curve");
    ASSERT_EQ(objLoaded.Size(), 4u);
    EXPECT_EQ(objLoaded.At(3), KvPoint3DF(3.5, -4, 0));

    KvPlotPointSet objSet;
    // The text was saved by a curve, yet a point set reads it: the element name must fit, but the
    // class that wrote it need not.
    EXPECT_EQ(kvcharttest::LoadText(objSet, strText, "curve"), 1);
    EXPECT_EQ(objSet.Size(), 2u);
    EXPECT_EQ(objSaved.Save(nullptr, "curve", true), 0);
    EXPECT_EQ(objSet.Load(nullptr, "curve"), 0);
}

TEST_F(SeriesTest, CurvePixelsOnAMemoryCanvas)
{
    KvPlotCurve objCurve;
    Tie(objCurve);
    objCurve.Set_objForeColor(KvColor(255, 0, 0, 255));
    objCurve.Set_objBackColor(KvColor(255, 0, 0, 255));
    KvPlotSymbol objSymbol;
    objSymbol.Set_intSize(10);
    objSymbol.Set_objSymType(SymbolSquare);
    objCurve.Set_objSymbol(objSymbol);
    objCurve.PushBack(KvPoint3DF(0, 0, 0));
    objCurve.PushBack(KvPoint3DF(10, 0, 0));
    kvtest::PixelCanvas objCanvas(600, 600);
    EXPECT_EQ(objCurve.Draw(&objCanvas.Painter()), 1);
    const COLORREF objRed = RGB(255, 0, 0);
    // (275, 500) is halfway along the line at the bottom of the plot. (52, 497) lies off the line
    // but inside the square marker around (50, 500). (275, 495) is above the line and away from
    // both markers, so it must still be white.
    objCanvas.Expect("curve", {{275, 500, objRed}, {52, 497, objRed}, {275, 495, RGB(255, 255, 255)}});
}
