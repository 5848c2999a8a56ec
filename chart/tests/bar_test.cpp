/*
 * Checks how bar and column series share an axis frame out in equal slots and turn their values
 * into rectangles. The fixture holds a calibrated pair of axes. Fill hands these to a series and
 * appends records, Draw paints through a recording painter, and the tests then read back both the
 * records and the recorded calls. The axes have to be framed and updated before Draw, since the
 * expected pixels follow from their mapping. Rounding, copying and the archive are tested without
 * axes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlotBar.h"
#include "kvchart/KvPlotColumn.h"
#include "kvchart/KvScaleLogarithm.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvRectI;
using kvcharttest::ChartCall;
using kvcharttest::RecordingPainter;

namespace {

// The simple-chart axes: x 0..10 on 50..500, y 0..10 on 500..100.
class SlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objXAxis.Set_objFrame(KvRectI(50, 500, 500, 525));
        m_objXAxis.Update();
        SetYFrame(100, 500);
    }
    void SetYFrame(long yMin, long yMax)
    {
        m_objYAxis.Set_objFrame(KvRectI(25, 50, yMin, yMax));
        m_objYAxis.Update();
    }
    // R appears in no parameter, so a call cannot deduce it, and S, standing before it, has to be
    // written out too. The series keeps pointers to the fixture's axes, which outlive any series
    // local to a test body.
    template <class S, class R>
    void Fill(S& objSeries, std::initializer_list<double> arrValues)
    {
        objSeries.Set_ptrXAxis(&m_objXAxis);
        objSeries.Set_ptrYAxis(&m_objYAxis);
        for (double dblValue : arrValues) {
            R objRecord;
            objRecord.m_dblVal = dblValue;
            objSeries.PushBack(objRecord);
        }
    }

    KvAxisHorizontal m_objXAxis;
    KvAxisVertical m_objYAxis;
};

// The order matches the KvRectI constructor, so an expected string reads like the constructor's
// arguments.
std::string Text(const KvRectI& objRect)
{
    return std::to_string(objRect.xMin) + "," + std::to_string(objRect.xMax) + "," + std::to_string(objRect.yMin) +
           "," + std::to_string(objRect.yMax);
}

} // namespace

TEST_F(SlotTest, FourBarsShareTheVerticalFrameFromItsTop)
{
    KvPlotBar objBars;
    EXPECT_EQ(objBars.Get_strType(), "KvPlotBar");
    Fill<KvPlotBar, KvBarItem>(objBars, {2, 4, 6, 8});
    // The other records keep the default red, which shows up as brush 0xFF0000 below.
    objBars.At(1).m_objColor = KvColor(0, 255, 0, 255);
    RecordingPainter objPainter;
    EXPECT_EQ(objBars.Draw(&objPainter), 1);
    // 400 pixels over 4 bars give slots of 100, so the first centre is 100 + 50 = 150. A bar takes
    // 80 percent of its slot, 40 on either side of the centre.
    const long arrCentres[] = {150, 250, 350, 450};
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(objBars.At(i).m_sngPos, static_cast<float>(arrCentres[i]));
        EXPECT_EQ(objBars.At(i).m_objRect.yMin, arrCentres[i] - 40);
        EXPECT_EQ(objBars.At(i).m_objRect.yMax, arrCentres[i] + 40);
        EXPECT_EQ(objBars.At(i).m_objRect.xMin, 50);
        // One unit is 45 pixels and the values go up by 2, so the bars end at 140, 230, 320 and
        // 410.
        EXPECT_EQ(objBars.At(i).m_objRect.xMax, 50 + 90 * (i + 1));
    }
    const std::vector<ChartCall> arrFills = objPainter.Calls("FillRect");
    ASSERT_EQ(arrFills.size(), 4u);
    EXPECT_EQ(arrFills[0].ulngBrush, 0xFF0000u);
    EXPECT_EQ(arrFills[1].ulngBrush, 0x00FF00u);
    EXPECT_EQ(arrFills[3].y0, 410);
}

TEST_F(SlotTest, SlotsOfOneFiveAndSevenBars)
{
    KvPlotBar objOne;
    SetYFrame(100, 500);
    Fill<KvPlotBar, KvBarItem>(objOne, {5});
    RecordingPainter objPainter;
    objOne.Draw(&objPainter);
    // A single bar has the whole frame as its slot: centre 100 + 200, thickness 0.8 * 400 = 320.
    EXPECT_EQ(objOne.At(0).m_sngPos, 300.0f);
    EXPECT_EQ(objOne.At(0).m_objRect.yMax - objOne.At(0).m_objRect.yMin, 320);

    // Now 100 pixels for five bars: slots of 20, first centre 110, thickness 16.
    SetYFrame(100, 200);
    KvPlotBar objFive;
    Fill<KvPlotBar, KvBarItem>(objFive, {1, 1, 1, 1, 1});
    objFive.Draw(&objPainter);
    for (unsigned int i = 0; i < 5; ++i) {
        EXPECT_EQ(objFive.At(i).m_sngPos, 110.0f + 20 * i);
        EXPECT_EQ(objFive.At(i).m_objRect.yMax - objFive.At(i).m_objRect.yMin, 16);
    }
    // 100 / 7 is cut to a whole slot of 14, so the centres start at 100 + 7 and step by 14. The
    // last slot ends at 198 and 2 pixels are left over.
    KvPlotBar objSeven;
    Fill<KvPlotBar, KvBarItem>(objSeven, {1, 1, 1, 1, 1, 1, 1});
    objSeven.Draw(&objPainter);
    for (unsigned int i = 0; i < 7; ++i)
        EXPECT_EQ(objSeven.At(i).m_sngPos, 107.0f + 14 * i);
}

TEST_F(SlotTest, ColumnsShareTheHorizontalFrameAndStandOnItsBottom)
{
    KvPlotColumn objColumns;
    EXPECT_EQ(objColumns.Get_strType(), "KvPlotColumn");
    Fill<KvPlotColumn, KvColumnItem>(objColumns, {2.5, 5, 7.5});
    RecordingPainter objPainter;
    EXPECT_EQ(objColumns.Draw(&objPainter), 1);
    // Slot 150, half 60.
    EXPECT_EQ(Text(objColumns.At(0).m_objRect), "65,185,400,500");
    EXPECT_EQ(Text(objColumns.At(2).m_objRect), "365,485,200,500");
    EXPECT_EQ(objColumns.At(1).m_sngPos, 275.0f);
    // Here x holds slot centres and y holds values, with 2.5 and 7.5 cut to 2 and 7. The canvas
    // bounds map the cut values, 500 - 2 * 40 = 420 and 500 - 7 * 40 = 220, so yMin is the larger
    // number.
    EXPECT_EQ(Text(objColumns.BoundingModelRect()), "125,425,2,7");
    // The positions are pixels already: only the values go through the
    // axis, and the extent stays put from one paint to the next.
    EXPECT_EQ(Text(objColumns.BoundingCanvasRect()), "125,425,420,220");
    objColumns.Draw(&objPainter);
    EXPECT_EQ(Text(objColumns.BoundingCanvasRect()), "125,425,420,220");
}

TEST_F(SlotTest, EdgesPassedOnAndBoundsOfTheLayout)
{
    KvPlotBar objBars;
    // Two slots of 200 give centres 200 and 400 and a half thickness of 80. The value -2 maps to
    // 50 - 2 * 45 = -40.
    Fill<KvPlotBar, KvBarItem>(objBars, {-2, 3.7});
    RecordingPainter objPainter;
    objBars.Draw(&objPainter);
    // Left of the frame: xMax below xMin, drawn as it is.
    EXPECT_EQ(Text(objBars.At(0).m_objRect), "50,-40,120,280");
    EXPECT_EQ(objPainter.Calls("FillRect")[0].x1, -40);
    EXPECT_EQ(Text(objBars.BoundingModelRect()), "-2,3,200,400");
    // The right end comes from 3.7 cut to 3: 50 + 3 * 45 = 185. The left end reads 0 although the
    // bar is drawn to -40, so these bounds can be narrower than the painted area.
    const KvRectI& objCanvas = objBars.BoundingCanvasRect();
    EXPECT_EQ(Text(objCanvas), "0,185,200,400");
}

TEST_F(SlotTest, NoRecordsNoAxesAndTheSpareRecord)
{
    KvPlotColumn objColumns;
    RecordingPainter objPainter;
    // Draw answers 0 until both axes are set. After that an empty series counts as drawn, though
    // it makes no painter call.
    EXPECT_EQ(objColumns.Draw(&objPainter), 0);
    objColumns.Set_ptrXAxis(&m_objXAxis);
    EXPECT_EQ(objColumns.Draw(&objPainter), 0);
    objColumns.Set_ptrYAxis(&m_objYAxis);
    EXPECT_EQ(objColumns.Draw(&objPainter), 1);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    EXPECT_EQ(objColumns.Draw(nullptr), 0);
    // An index past the end yields a spare record: writing to it leaves the size at 0, and another
    // index past the end reads the same value back.
    objColumns.At(3).m_dblVal = 9;
    EXPECT_EQ(objColumns.Size(), 0u);
    EXPECT_EQ(objColumns.At(0).m_dblVal, 9);
}

TEST_F(SlotTest, AValueWithoutAPixelIsNotDrawn)
{
    // A bar at 0 on a logarithmic axis.
    KvScaleLogarithm* ptrLog = new KvScaleLogarithm(&m_objXAxis);
    // 0.1 to 1000 spans four decades over 450 pixels, 112.5 each, so 10 lies at 50 + 2 * 112.5 =
    // 275.
    ptrLog->Set_pt0(KvPoint3DF(0.1, 50, 0));
    ptrLog->Set_pt1(KvPoint3DF(1000, 500, 0));
    ptrLog->Initialize();
    m_objXAxis.Set_ptrScale(ptrLog);
    KvPlotBar objBars;
    Fill<KvPlotBar, KvBarItem>(objBars, {0, 10, 1e30});
    RecordingPainter objPainter;
    EXPECT_EQ(objBars.Draw(&objPainter), 1);
    // 0 has no pixel on it; 1e30 maps far right but finite.
    const std::vector<ChartCall> arrFills = objPainter.Calls("FillRect");
    ASSERT_EQ(arrFills.size(), 2u);
    EXPECT_EQ(arrFills[0].x1, 275);
    // 1e30 has no 32-bit truncation: the x bounds leave it out.
    EXPECT_EQ(Text(objBars.BoundingModelRect()).substr(0, 5), "0,10,");
}

TEST(SlotSeries, RoundCopyAndAssign)
{
    KvPlotBar objBars;
    KvBarItem objRecord;
    for (double dblValue : {2.25, -2.25}) {
        objRecord.m_dblVal = dblValue;
        objBars.PushBack(objRecord);
    }
    // Ties go away from zero. 2.25 is exact in binary, so both values are true ties at one
    // decimal.
    objBars.Round(1);
    EXPECT_DOUBLE_EQ(objBars.At(0).m_dblVal, 2.3);
    EXPECT_DOUBLE_EQ(objBars.At(1).m_dblVal, -2.3);

    KvPlotBar objTarget;
    objTarget.Set_objForeColor(KvColor(1, 2, 3, 255));
    // Assignment brings the records over but leaves the target's own fore colour.
    objTarget = objBars;
    EXPECT_EQ(objTarget.Size(), 2u);
    EXPECT_EQ(objTarget.Get_objForeColor(), KvColor(1, 2, 3, 255));
    KvPlotBar objCopy(objBars);
    EXPECT_EQ(objCopy.Get_strType(), "KvPlotBar");
    EXPECT_EQ(objCopy.Size(), 2u);
}

TEST(SlotArchive, RecordsKeepValueNamePositionAndColour)
{
    KvPlotColumn objSaved;
    KvColumnItem objRecord;
    objRecord.m_dblVal = 37;
    objRecord.m_strName = "March";
    objRecord.m_sngPos = 275;
    objRecord.m_objColor = KvColor(0, 0, 255, 200);
    // The rectangle is not archived and comes back as zeros, unlike the position.
    objRecord.m_objRect = KvRectI(1, 2, 3, 4);
    objSaved.PushBack(objRecord);
    KvPlotColumn objLoaded;
    EXPECT_EQ(kvcharttest::RoundTrip(objSaved, objLoaded, "columns"), 1);
    ASSERT_EQ(objLoaded.Size(), 1u);
    EXPECT_EQ(objLoaded.At(0).m_dblVal, 37);
    EXPECT_EQ(objLoaded.At(0).m_strName, "March");
    EXPECT_EQ(objLoaded.At(0).m_sngPos, 275.0f);
    EXPECT_EQ(objLoaded.At(0).m_objColor, KvColor(0, 0, 255, 200));
    EXPECT_EQ(Text(objLoaded.At(0).m_objRect), "0,0,0,0");

    // A record whose colour carries no content, as older files have it.
    KEL::KelElement objElement;
    objSaved.Save(&objElement, "columns", true);
    // The colour element stays but loses its contents. Loading then falls back to the default red
    // and still reads the rest of the record.
    objElement.GetSubElement(std::string("m_arrObjPoints"))
        ->GetSubElement(std::string("IT_0"))
        ->GetSubElement(std::string("m_objColor"))
        ->DeleteAllSubElements();
    KvPlotColumn objOld;
    EXPECT_EQ(objOld.Load(&objElement, "columns"), 1);
    EXPECT_EQ(objOld.At(0).m_objColor, KvColor(255, 0, 0, 255));
    EXPECT_EQ(objOld.At(0).m_dblVal, 37);
}
