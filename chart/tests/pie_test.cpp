/*
 * Checks how a pie series turns values into shares, angles and slices, and how it is bounded,
 * copied and saved. The values go in first, then SetOuterRadius, which reaches the records already
 * there, then UpdateData, which works out shares and angles, and Draw comes last. Drawing goes to
 * a RecordingPainter, so the tests compare the calls made and their arguments instead of pixels.
 * The archive test sends a pie through XML text and also loads an element with the centre removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlotPie.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using kvcharttest::ChartCall;
using kvcharttest::RecordingPainter;

namespace {

// Appends to what the pie already holds and does not call UpdateData, so angles are not set until
// the caller does. DrawsFullSlicesOrRingSegments relies on the appending to add a third record
// late.
void Fill(KvPlotPie& objPie, std::initializer_list<double> arrValues)
{
    for (double dblValue : arrValues) {
        KvPieItem objRecord;
        objRecord.m_dblVal = dblValue;
        objPie.PushBack(objRecord);
    }
}

// Puts the four edges in the order of the KvRectI constructor, so one failed comparison shows the
// whole rectangle.
std::string Text(const KvRectI& objRect)
{
    return std::to_string(objRect.xMin) + "," + std::to_string(objRect.xMax) + "," + std::to_string(objRect.yMin) +
           "," + std::to_string(objRect.yMax);
}

} // namespace

TEST(Pie, SharesAndAnglesFollowOneAnother)
{
    KvPlotPie objPie;
    EXPECT_EQ(objPie.Get_strType(), "KvPlotPie");
    // The sum is 4, so the shares are 0.25, 0.25 and 0.5 and the spans 90, 90 and 180 degrees.
    // Each start is the sum of the spans before it: 0, 90, 180. m_dblPercent is a fraction of 1,
    // not of 100.
    Fill(objPie, {1, 1, 2});
    objPie.UpdateData();
    const float arrStarts[] = {0, 90, 180};
    const float arrSpans[] = {90, 90, 180};
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(objPie.At(i).m_sngStartDeg, arrStarts[i]);
        EXPECT_EQ(objPie.At(i).m_sngSpanDeg, arrSpans[i]);
    }
    EXPECT_DOUBLE_EQ(objPie.At(2).m_dblPercent, 0.5);

    KvPlotPie objSingle;
    Fill(objSingle, {7});
    objSingle.UpdateData();
    EXPECT_EQ(objSingle.At(0).m_dblPercent, 1.0);
    EXPECT_EQ(objSingle.At(0).m_sngStartDeg, 0.0f);
    EXPECT_EQ(objSingle.At(0).m_sngSpanDeg, 360.0f);
}

TEST(Pie, DrawsFullSlicesOrRingSegments)
{
    KvPlotPie objPie;
    RecordingPainter objPainter;
    // A pie without records reports 0, unlike a curve without points, which reports 1.
    EXPECT_EQ(objPie.Draw(&objPainter), 0);
    Fill(objPie, {1, 3});
    objPie.At(1).m_objColor = KvColor(0, 0, 255, 255);
    objPie.Set_objCenterPos(KvPoint3DI(250, 200, 0));
    objPie.SetOuterRadius(175.9f);
    objPie.UpdateData();
    EXPECT_EQ(objPie.Draw(&objPainter), 1);
    std::vector<ChartCall> arrSlices = objPainter.Calls("Pie");
    ASSERT_EQ(arrSlices.size(), 2u);
    EXPECT_EQ(arrSlices[1].x0, 250);
    // The radius 175.9 is cut to 175, not rounded to 176. The second slice starts after the first
    // one's quarter, at 90 degrees, and takes three quarters of 360, which is 270.
    EXPECT_EQ(arrSlices[1].intArg, 175);
    EXPECT_EQ(arrSlices[1].sngStart, 90.0f);
    EXPECT_EQ(arrSlices[1].sngSpan, 270.0f);
    EXPECT_EQ(arrSlices[1].ulngBrush, 0x0000FFu);

    // 0.001f is a little above 0.001 as a double: already a ring.
    objPie.SetInnerRadius(0.001f);
    // A new painter, so the Pie calls recorded above can't be taken for calls of the ring.
    RecordingPainter objRing;
    objPie.Draw(&objRing);
    EXPECT_TRUE(objRing.Calls("Pie").empty());
    ASSERT_EQ(objRing.Calls("ArcPie").size(), 2u);
    EXPECT_EQ(objRing.Calls("ArcPie")[0].x1, 0);
    // The slices were filled in their own colours, yet the painter ends with the colour of a
    // default brush, the one it started with.
    EXPECT_EQ(objRing.Get_objBrush().Get_objColor(), KV::KvCore::KvBrush().Get_objColor());

    // Radii reach only the records present.
    Fill(objPie, {5});
    EXPECT_EQ(objPie.At(2).m_sngOutRad, 0.0f);
}

TEST(Pie, BoundsAroundTheCentre)
{
    KvPlotPie objPie;
    Fill(objPie, {1, 2});
    objPie.Set_objCenterPos(KvPoint3DI(300, 200, 0));
    objPie.SetOuterRadius(175);
    // Centre 300 less and plus 175 gives 125 and 475; centre 200 gives 25 and 375.
    EXPECT_EQ(Text(objPie.BoundingModelRect()), "125,475,25,375");
    // Without axes the canvas extent stays empty; with them it is the model
    // extent cut at 0.
    EXPECT_EQ(Text(objPie.BoundingCanvasRect()), "0,0,0,0");
    // These axes have neither frame nor Update, so the expected extent owes nothing to their
    // mapping. Around the centre 100 the model extent runs from -75 to 275, and the -75 becomes 0.
    KvAxisHorizontal objX;
    KvAxisVertical objY;
    objPie.Set_ptrXAxis(&objX);
    objPie.Set_ptrYAxis(&objY);
    objPie.Set_objCenterPos(KvPoint3DI(100, 100, 0));
    EXPECT_EQ(Text(objPie.BoundingCanvasRect()), "0,275,0,275");
    objPie.Clear();
    EXPECT_EQ(objPie.Size(), 0u);
}

TEST(Pie, DegenerateSumsDrawNoEndlessSlices)
{
    // A failed ASSERT inside the lambda leaves just the lambda, not the test body.
    kvtest::RunWithWatchdog([] {
        KvPlotPie objZero;
        Fill(objZero, {0, 0, 0});
        objZero.SetOuterRadius(100);
        objZero.UpdateData();
        // The share is 0 / 0, which is NaN. Draw still returns 1 because there are records, but
        // passes no slice to the painter.
        EXPECT_TRUE(std::isnan(objZero.At(0).m_sngSpanDeg));
        RecordingPainter objPainter;
        EXPECT_EQ(objZero.Draw(&objPainter), 1);
        EXPECT_TRUE(objPainter.Calls("Pie").empty());

        KvPlotPie objNearZero;
        // The sum is about 1e-10, so the first share is about 1e10 and its span about 3.6e12
        // degrees. UpdateData keeps that figure; Draw limits it to one full turn and keeps the
        // sign, hence 360 and -360.
        Fill(objNearZero, {1, -0.9999999999});
        objNearZero.SetOuterRadius(100);
        objNearZero.UpdateData();
        EXPECT_GT(std::fabs(objNearZero.At(0).m_sngSpanDeg), 1e9f);
        RecordingPainter objNearPainter;
        EXPECT_EQ(objNearZero.Draw(&objNearPainter), 1);
        const std::vector<ChartCall> arrSlices = objNearPainter.Calls("Pie");
        ASSERT_EQ(arrSlices.size(), 2u);
        EXPECT_EQ(arrSlices[0].sngSpan, 360.0f);
        EXPECT_EQ(arrSlices[1].sngSpan, -360.0f);

        KvPlotPie objHuge;
        Fill(objHuge, {1});
        // 1e20 does not fit in a 32-bit integer radius, so the slice is dropped instead of being
        // drawn with a meaningless size.
        objHuge.SetOuterRadius(1e20f);
        objHuge.UpdateData();
        RecordingPainter objHugePainter;
        objHuge.Draw(&objHugePainter);
        EXPECT_TRUE(objHugePainter.Calls("Pie").empty());
    });
}

TEST(PieArchive, ColoursAndCentreComeBack)
{
    KvPlotPie objSaved;
    Fill(objSaved, {24, 75});
    // The second record's colour is left alone, so the opaque red expected of it after loading is
    // what a new record starts with.
    objSaved.At(0).m_objColor = KvColor(0, 255, 0, 255);
    objSaved.At(1).m_strName = "second";
    objSaved.Set_objCenterPos(KvPoint3DI(250, 200, 0));
    objSaved.SetOuterRadius(175);
    objSaved.UpdateData();
    const std::string strText = kvcharttest::SaveText(objSaved, "pie");
    KvPlotPie objLoaded;
    EXPECT_EQ(kvcharttest::LoadText(objLoaded, strText, "pie"), 1);
    ASSERT_EQ(objLoaded.Size(), 2u);
    EXPECT_EQ(objLoaded.At(0).m_objColor, KvColor(0, 255, 0, 255));
    EXPECT_EQ(objLoaded.At(1).m_objColor, KvColor(255, 0, 0, 255));
    EXPECT_EQ(objLoaded.At(1).m_strName, "second");
    EXPECT_EQ(objLoaded.At(1).m_sngOutRad, 175.0f);
    // 24 of 99 is about 87.27 degrees, which a float can't hold exactly. The comparison is exact,
    // so the loaded angle must match to the last bit.
    EXPECT_EQ(objLoaded.At(1).m_sngStartDeg, objSaved.At(1).m_sngStartDeg);
    EXPECT_EQ(objLoaded.Get_objCenterPos(), KvPoint3DI(250, 200, 0));

    // Without the centre, as older files are: it stays at (0, 0, 0).
    KEL::KelElement objElement;
    objSaved.Save(&objElement, "pie", true);
    objElement.DeleteSubElement(std::string("m_objCenterPos"));
    KvPlotPie objOld;
    EXPECT_EQ(objOld.Load(&objElement, "pie"), 1);
    EXPECT_EQ(objOld.Get_objCenterPos(), KvPoint3DI(0, 0, 0));
    EXPECT_EQ(objOld.Size(), 2u);
}

TEST(Pie, RoundCopyAndAssignRefreshBounds)
{
    KvPlotPie objPie;
    // 2.25 is exact in binary and so a true tie at one decimal. It goes away from zero on both
    // sides, to 2.3 and -2.3; rounding to even would give 2.2.
    Fill(objPie, {2.25, -2.25});
    objPie.Round(1);
    EXPECT_DOUBLE_EQ(objPie.At(0).m_dblVal, 2.3);
    EXPECT_DOUBLE_EQ(objPie.At(1).m_dblVal, -2.3);
    objPie.SetOuterRadius(50);
    KvPlotPie objTarget;
    objTarget.Set_objCenterPos(KvPoint3DI(100, 100, 0));
    // Assignment brings over the records with their radius of 50 but leaves the target's centre.
    // The qualified call bypasses the pie's own override and still finds an empty extent; the
    // pie's own version works it out as 100 less and plus 50. The copy constructor below, by
    // contrast, takes the centre too.
    objTarget = objPie;
    EXPECT_EQ(objTarget.Get_objCenterPos(), KvPoint3DI(100, 100, 0));
    EXPECT_EQ(Text(objTarget.KvPlotItem::BoundingModelRect()), "0,0,0,0");
    EXPECT_EQ(Text(objTarget.BoundingModelRect()), "50,150,50,150");
    KvPlotPie objCopy(objTarget);
    EXPECT_EQ(objCopy.Get_objCenterPos(), KvPoint3DI(100, 100, 0));
    EXPECT_EQ(objCopy.Size(), 2u);
}
