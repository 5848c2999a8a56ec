/*
 * Checks the chart axes from three sides: the conversions between values and pixels, the lines and
 * texts that drawing records, and what survives an XML round trip. Most tests set a frame and
 * bounds, call Update to fit the scale to them, and only then replace or adjust the scale, since a
 * later Update could fit it anew. The last test follows which scales die with their axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kelbase/KelAttribute.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelHasSlots.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvchart/KvScalePower.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvChart;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvRectI;
using kvcharttest::ChartCall;
using kvcharttest::RecordingPainter;

namespace {

// Lines of one length along y (horizontal ticks) or x (vertical ticks).
int CountLines(const RecordingPainter& objPainter, long lngDX, long lngDY)
{
    int intCount = 0;
    // The differences are signed and both must match, so a tick drawn leftwards counts under -5
    // and not 5, and the axis line is left out unless it has the same length.
    for (const ChartCall& objCall : objPainter.Calls("Line"))
        intCount += (objCall.x1 - objCall.x0 == lngDX && objCall.y1 - objCall.y0 == lngDY);
    return intCount;
}

// KvRectI takes x min, x max, y min, y max. Update comes last because it fits the scale to the
// frame and bounds set before it.
void Frame(KvAxisHorizontal& objAxis, const KvRectI& objFrame, float sngLB, float sngUB)
{
    objAxis.Set_objFrame(objFrame);
    objAxis.Set_sngLB(sngLB);
    objAxis.Set_sngUB(sngUB);
    objAxis.Update();
}

// The log-chart demonstration's axis: 0.1 at x 100, 1000 at x 600.
void MakeLogAxis(KvAxisHorizontal& objAxis)
{
    Frame(objAxis, KvRectI(100, 600, 500, 525), 0.1f, 1000.0f);
    // There is no delete for this scale: the axis is its parent and destroys it.
    KvScaleLogarithm* ptrScale = new KvScaleLogarithm(&objAxis);
    ptrScale->Set_pt0(KvPoint3DF(0.1, 100, 0));
    ptrScale->Set_pt1(KvPoint3DF(1000, 600, 0));
    // Four decades over 500 pixels give 125 a decade, so 1 lands at 225 and 10 at 350. Without
    // this call the points would have no effect on the mapping.
    ptrScale->Initialize();
    objAxis.Set_ptrScale(ptrScale);
}

// Counts destroyed objects through their signal. One counter can watch several objects, and it is
// declared ahead of them so that it is still alive when they go.
struct DestroyCounter : public KEL::KelHasSlots {
    int intGone = 0;
    void OnGone() { ++intGone; }
    void Watch(KV::KvCore::KvObject* ptrObject) { ptrObject->m_sigDestroyed.SlotConnect(this, &DestroyCounter::OnGone); }
};

// Returns the tick labels in drawing order, so index 0 is the label at the lower bound and index 1
// the one a major step above it.
std::vector<std::string> LabelsFor(const std::string& strFormat, float sngLB, float sngUB)
{
    KvAxisHorizontal objAxis;
    Frame(objAxis, KvRectI(0, 100, 0, 10), sngLB, sngUB);
    objAxis.Set_strFormat(strFormat);
    RecordingPainter objPainter;
    objAxis.Draw(&objPainter);
    std::vector<std::string> arrTexts = objPainter.Texts();
    arrTexts.pop_back();  // the caption
    return arrTexts;
}

} // namespace

TEST(AxisMapping, HorizontalFitsTheFrameInFloatAndLong)
{
    KvAxisHorizontal objAxis;
    Frame(objAxis, KvRectI(0, 100, 0, 10), 0.0f, 10.0f);
    // 100 pixels over 10 units give 10 pixels a unit from pixel 0, so 2.5 maps to 25 and the
    // integer 2 to 20.
    EXPECT_EQ(objAxis.Get_ptrScale()->Get_sngScale(), 10.0f);
    EXPECT_EQ(objAxis.Get_ptrScale()->Get_sngOrigin(), 0.0f);
    float sngModel = 2.5f, sngView = 0.0f;
    objAxis.ModelToViewPt(sngModel, sngView);
    EXPECT_EQ(sngView, 25.0f);
    long lngModel = 2, lngView = 0;
    objAxis.ModelToViewPt(lngModel, lngView);
    EXPECT_EQ(lngView, 20);
    long lngBack = 0;
    objAxis.ViewToModelPt(lngView, lngBack);
    EXPECT_EQ(lngBack, 2);
}

TEST(AxisMapping, VerticalMirrorsSoLargerValuesAreHigher)
{
    KvAxisVertical objAxis;
    // The bounds are left at their defaults, 0 to 10, so 400 pixels give 40 a unit counted up from
    // the bottom edge: 2.5 lands at 500 - 100 = 400.
    objAxis.Set_objFrame(KvRectI(25, 50, 100, 500));
    objAxis.Update();
    const struct {
        float sngModel;
        float sngView;
    } arrCases[] = {{0.0f, 500.0f}, {10.0f, 100.0f}, {2.5f, 400.0f}};
    for (const auto& objCase : arrCases) {
        // The returned value starts at -1 because 0 is one of the expected answers; an output that
        // was never written would otherwise pass.
        float sngModel = objCase.sngModel, sngView = 0.0f, sngBack = -1.0f;
        objAxis.ModelToViewPt(sngModel, sngView);
        EXPECT_EQ(sngView, objCase.sngView);
        objAxis.ViewToModelPt(sngView, sngBack);
        EXPECT_EQ(sngBack, objCase.sngModel);
    }
    long lngModel = 10, lngView = 0, lngBack = -1;
    objAxis.ModelToViewPt(lngModel, lngView);
    EXPECT_EQ(lngView, 100);
    objAxis.ViewToModelPt(lngView, lngBack);
    EXPECT_EQ(lngBack, 10);
}

TEST(AxisMapping, WithoutAScaleOrAPixelTheOutputStays)
{
    KvAxisVertical objAxis;
    objAxis.Set_objFrame(KvRectI(0, 10, 100, 500));
    objAxis.Set_sngUB(0.0f);  // equal bounds: a non-finite fit
    objAxis.Update();
    // 77 marks an output nobody wrote. The same variable runs through the next two cases as well,
    // so each of them relies on the one before having left it alone.
    long lngModel = 3, lngView = 77;
    objAxis.ModelToViewPt(lngModel, lngView);
    EXPECT_EQ(lngView, 77);

    KvAxisHorizontal objHuge;
    // The value 5 would land at 5e12, while a 32-bit pixel ends at 2147483647.
    objHuge.Get_ptrScale()->Set_sngScale(1e12f);  // beyond 32-bit pixels
    lngModel = 5;
    objHuge.ModelToViewPt(lngModel, lngView);
    EXPECT_EQ(lngView, 77);

    KvAxisHorizontal objLog;
    MakeLogAxis(objLog);
    lngModel = 0;  // log10(0) is -infinity
    objLog.ModelToViewPt(lngModel, lngView);
    EXPECT_EQ(lngView, 77);

    // With the scale detached the float conversion has nothing to map with and leaves 9 in place.
    objLog.Set_ptrScale(nullptr);
    float sngModel = 1.0f, sngView = 9.0f;
    objLog.ModelToViewPt(sngModel, sngView);
    EXPECT_EQ(sngView, 9.0f);
}

TEST(AxisDraw, LinearHorizontalTicksLabelsAndCaption)
{
    KvAxisHorizontal objAxis;
    Frame(objAxis, KvRectI(50, 500, 500, 525), 0.0f, 10.0f);
    RecordingPainter objPainter;
    EXPECT_EQ(objAxis.Draw(&objPainter), 1);
    // Minor ticks step by 0.5 and major ones by 1 from 0 to 10, both ends included: 21 short and
    // 11 long lines. The short ones are drawn at the major positions too.
    EXPECT_EQ(CountLines(objPainter, 0, 5), 21);
    EXPECT_EQ(CountLines(objPainter, 0, 10), 11);
    const std::vector<ChartCall> arrLines = objPainter.Calls("Line");
    ASSERT_FALSE(arrLines.empty());
    // The axis line is drawn before the ticks, along the top edge of the frame.
    EXPECT_EQ(arrLines[0].x0, 50);
    EXPECT_EQ(arrLines[0].x1, 500);
    EXPECT_EQ(arrLines[0].y0, 500);
    EXPECT_EQ(arrLines[0].ulngPen, 0x000000u);
    EXPECT_EQ(arrLines[0].ulngBrush, 0xFFFFFFu);

    const std::vector<ChartCall> arrTexts = objPainter.Calls("Text");
    // Eleven tick labels and the caption, which comes last.
    ASSERT_EQ(arrTexts.size(), 12u);
    for (int i = 0; i <= 10; ++i) {
        char szLabel[8];
        std::snprintf(szLabel, sizeof szLabel, "%d.0", i);
        EXPECT_EQ(arrTexts[i].strText, szLabel);
        // 450 pixels over 10 units are 45 a unit, so the label "3.0" stands at 50 + 135 = 185.
        EXPECT_EQ(arrTexts[i].x0, static_cast<long>(50 + 45.0f * i));
        EXPECT_EQ(arrTexts[i].y0, 515);
    }
    EXPECT_EQ(arrTexts[11].strText, "XAxis");
    // The middle of the frame, between 50 and 500.
    EXPECT_EQ(arrTexts[11].x0, 275);
    EXPECT_EQ(arrTexts[11].y0, 535);
    // The painter gets its own pen back.
    EXPECT_EQ(objPainter.Get_objPen().Get_objColor(), KV::KvCore::KvPen().Get_objColor());
}

TEST(AxisDraw, LinearVerticalLabelsLeftOfTheLineWithoutCaption)
{
    KvAxisVertical objAxis;
    objAxis.Set_objFrame(KvRectI(25, 50, 100, 500));
    objAxis.Update();
    RecordingPainter objPainter;
    objAxis.Draw(&objPainter);
    // Ticks run to the left of a vertical axis, hence the negative lengths.
    EXPECT_EQ(CountLines(objPainter, -5, 0), 21);
    EXPECT_EQ(CountLines(objPainter, -10, 0), 11);
    const std::vector<ChartCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 11u);
    EXPECT_EQ(arrTexts[0].strText, "0.0");
    EXPECT_EQ(arrTexts[0].x0, 10);
    EXPECT_EQ(arrTexts[0].y0, 500);
    EXPECT_EQ(arrTexts[10].strText, "10.0");
    EXPECT_EQ(arrTexts[10].y0, 100);
}

TEST(AxisDraw, LogarithmicAxisTicksDecadesOnly)
{
    KvAxisHorizontal objAxis;
    MakeLogAxis(objAxis);
    RecordingPainter objPainter;
    EXPECT_EQ(objAxis.Draw(&objPainter), 1);
    // Nine ticks a decade, as 0.1, 0.2 to 0.9, over four decades make 36, and the tick at 1000
    // closes the row. They share one length; no short ticks are drawn.
    EXPECT_EQ(CountLines(objPainter, 0, 10), 37);
    EXPECT_EQ(CountLines(objPainter, 0, 5), 0);
    const std::vector<ChartCall> arrTexts = objPainter.Calls("Text");
    // Only the first tick and the decade ticks carry a label, which makes five, plus the caption.
    ASSERT_EQ(arrTexts.size(), 6u);
    const char* arrLabels[] = {"0.1", "1.0", "10.0", "100.0", "1000.0"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(arrTexts[i].strText, arrLabels[i]);
        EXPECT_EQ(arrTexts[i].x0, 100 + 125 * i);
        EXPECT_EQ(arrTexts[i].y0, 515);
    }
    KvRectI objArea(100, 600, 100, 500);
    RecordingPainter objGrid;
    // A logarithmic axis has no minor grid: the call reports 0 and draws nothing.
    EXPECT_EQ(objAxis.DrawMinorGrid(objArea, &objGrid), 0);
    EXPECT_TRUE(objGrid.m_arrCalls.empty());
    EXPECT_EQ(objAxis.DrawMajorGrid(objArea, &objGrid), 1);
    // The axis line again, then one line a tick.
    ASSERT_EQ(objGrid.Calls("Line").size(), 38u);
    EXPECT_EQ(CountLines(objGrid, 0, 400), 37);
}

TEST(AxisDraw, LogarithmicVerticalLabelsLeftOfTheFrame)
{
    KvAxisVertical objAxis;
    objAxis.Set_objFrame(KvRectI(25, 50, 100, 500));
    objAxis.Set_sngLB(1.0f);
    objAxis.Set_sngUB(100.0f);
    KvScaleLogarithm* ptrScale = new KvScaleLogarithm(&objAxis);
    // The points count pixels before mirroring. The axis flips them within its frame, so value 1,
    // calibrated to 100, shows at 500 and value 100 at the top edge, 100.
    ptrScale->Set_pt0(KvPoint3DF(1, 100, 0));
    ptrScale->Set_pt1(KvPoint3DF(100, 500, 0));
    ptrScale->Initialize();
    objAxis.Set_ptrScale(ptrScale);
    RecordingPainter objPainter;
    objAxis.Draw(&objPainter);
    // Two decades of nine ticks and the closing one at 100.
    EXPECT_EQ(CountLines(objPainter, -10, 0), 19);
    const std::vector<ChartCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 3u);
    EXPECT_EQ(arrTexts[0].x0, -25);
    EXPECT_EQ(arrTexts[0].y0, 500);
    EXPECT_EQ(arrTexts[2].strText, "100.0");
    EXPECT_EQ(arrTexts[2].y0, 100);
}

TEST(AxisDraw, PowerScaleIsTickedByTheLinearRules)
{
    KvAxisHorizontal objAxis;
    Frame(objAxis, KvRectI(0, 100, 0, 10), 1.0f, 10.0f);
    // The mapping is logarithmic, but the kind is not ScaleLogarithm, so the ticks keep their even
    // steps: 1 to 10 by 0.5 makes 19, by 1 makes 10.
    KvScalePower* ptrScale = new KvScalePower(&objAxis);
    ptrScale->Set_sngScale(100.0f);
    objAxis.Set_ptrScale(ptrScale);
    RecordingPainter objPainter;
    objAxis.Draw(&objPainter);
    EXPECT_EQ(CountLines(objPainter, 0, 5), 19);
    EXPECT_EQ(CountLines(objPainter, 0, 10), 10);
    KvRectI objArea(0, 100, 20, 80);
    RecordingPainter objGrid;
    EXPECT_EQ(objAxis.DrawMinorGrid(objArea, &objGrid), 1);
    // The minor grid has one dashed line a tick and does not repeat the axis line.
    EXPECT_EQ(objGrid.Calls("Line").size(), 19u);
    EXPECT_EQ(objGrid.Calls("Line")[0].intPenStyle, KV::KvCore::DashLine);
}

TEST(AxisDraw, GridsCrossTheArea)
{
    KvAxisVertical objAxis;
    objAxis.Set_objFrame(KvRectI(25, 50, 100, 500));
    objAxis.Update();
    KvRectI objArea(50, 500, 100, 500);
    RecordingPainter objPainter;
    EXPECT_EQ(objAxis.DrawMajorGrid(objArea, &objPainter), 1);
    EXPECT_EQ(CountLines(objPainter, 450, 0), 11);
    // The second grid line belongs to value 1, which is 40 pixels above the bottom edge at 500.
    EXPECT_EQ(objPainter.Calls("Line")[1].y0, 460);
    EXPECT_EQ(objAxis.DrawMinorGrid(objArea, &objPainter), 1);
    // The painter still holds the 11 major lines, so the 21 minor ones bring the count to 32.
    EXPECT_EQ(CountLines(objPainter, 450, 0), 32);
    EXPECT_EQ(objAxis.DrawMajorGrid(objArea, nullptr), 0);
    // The kind stored in the scale decides how the axis is drawn, even though the scale object is
    // the same. For dates Draw still reports 1 but leaves no mark, and the grid reports 0.
    objAxis.Get_ptrScale()->Set_objScaleType(ScaleDate);
    EXPECT_EQ(objAxis.DrawMajorGrid(objArea, &objPainter), 0);
    RecordingPainter objDate;
    EXPECT_EQ(objAxis.Draw(&objDate), 1);
    EXPECT_TRUE(objDate.m_arrCalls.empty());
}

TEST(AxisLabels, FormatsAndTheirLimits)
{
    EXPECT_EQ(LabelsFor("%3.2f", -2.0f, 0.0f)[0], "-2.00");
    // The format asks for 40 characters, but a label keeps at most 31. The cut removes the end,
    // "0.0" included, so only padding zeros remain.
    const std::string strWide = LabelsFor("%040.1f", 0.0f, 1.0f)[0];
    EXPECT_EQ(strWide.size(), 31u);
    EXPECT_EQ(strWide, std::string(31, '0'));
    EXPECT_EQ(LabelsFor("%.1f%%", 0.0f, 1.0f)[1], "1.0%");
    EXPECT_EQ(LabelsFor("x = %+5.2le", 0.0f, 1.0f)[1], "x = +1.00e+00");
    // A format with no conversion is accepted and labels every tick with its literal text.
    EXPECT_EQ(LabelsFor("none", 0.0f, 1.0f)[1], "none");
}

TEST(AxisLabels, UnsafeFormatsLabelAsDefaultAndStayStored)
{
    // Formats read from a file must not reach printf with the wrong argument.
    for (const char* szFormat : {"%s", "%n", "%d", "%*f", "%Lf", "%f %f", "%100f", "%.123f", "%", "%1$f", "%hf"}) {
        // These formats break the accepted form in different ways: "%100f" has three width digits,
        // "%f %f" would need a second value and "%" ends before its letter. Drawing falls back to
        // "%3.1f", so the tick at 2 reads "2.0".
        const std::vector<std::string> arrLabels = LabelsFor(szFormat, 0.0f, 2.0f);
        ASSERT_EQ(arrLabels.size(), 3u) << szFormat;
        EXPECT_EQ(arrLabels[2], "2.0") << szFormat;
        KvAxisHorizontal objSaved;
        objSaved.Set_strFormat(szFormat);
        KvAxisHorizontal objLoaded;
        kvcharttest::RoundTrip(objSaved, objLoaded, "axis");
        // The fallback applies to drawing only; the stored format goes through the archive
        // unchanged.
        EXPECT_EQ(objLoaded.Get_strFormat(), szFormat);
    }
}

TEST(AxisTicks, DegenerateStepsAndBoundsEndTheWalk)
{
    struct Case {
        const char* szWhat;
        float sngLB, sngUB, sngMajor, sngMinor;
        int intMajor, intMinor;
    };
    const float sngInf = std::numeric_limits<float>::infinity();
    const float sngNaN = std::numeric_limits<float>::quiet_NaN();
    // Near 1e8 neighbouring floats are 8 apart, so adding 1 gives the same value and the walk ends
    // after its first tick. From 0 to 1e6 by 1 there would be 1000001 ticks, and the walk stops at
    // its limit of 100000. The other rows fail the check before the first tick.
    const Case arrCases[] = {
        {"zero steps", 0, 10, 0, 0, 0, 0},
        {"negative steps", 0, 10, -1, -0.5f, 0, 0},
        {"NaN steps", 0, 10, sngNaN, sngNaN, 0, 0},
        {"step below the spacing", 1e8f, 1e8f + 100, 1, 1, 1, 1},
        {"infinite upper bound", 0, sngInf, 1, 0.5f, 0, 0},
        {"NaN lower bound", sngNaN, 10, 1, 0.5f, 0, 0},
        {"more ticks than any axis", 0, 1e6f, 1, 0.5f, 100000, 100000},
    };
    // A walk that never ended would hang the test run, so the cases run under a watchdog.
    kvtest::RunWithWatchdog([&] {
        for (const Case& objCase : arrCases) {
            KvAxisHorizontal objAxis;
            Frame(objAxis, KvRectI(0, 100, 0, 10), objCase.sngLB, objCase.sngUB);
            objAxis.Set_sngMajor(objCase.sngMajor);
            objAxis.Set_sngMinor(objCase.sngMinor);
            // Pixels for every tick, whatever the fit gave.
            objAxis.Get_ptrScale()->Set_sngScale(1e-6f);
            // Infinite or NaN bounds can spoil the fitted origin as well as the scale, so both are
            // replaced. At a millionth of a pixel a unit even 1e8 lands at pixel 100, and no tick
            // is lost for want of a pixel.
            objAxis.Get_ptrScale()->Set_sngOrigin(0.0f);
            RecordingPainter objPainter;
            EXPECT_EQ(objAxis.Draw(&objPainter), 1) << objCase.szWhat;
            EXPECT_EQ(CountLines(objPainter, 0, 10), objCase.intMajor) << objCase.szWhat;
            EXPECT_EQ(CountLines(objPainter, 0, 5), objCase.intMinor) << objCase.szWhat;
            KvRectI objArea(0, 100, 20, 80);
            RecordingPainter objGrid;
            objAxis.DrawMajorGrid(objArea, &objGrid);
            objAxis.DrawMinorGrid(objArea, &objGrid);
            // Linear grids add no axis line, so the lines match the tick counts exactly.
            EXPECT_EQ(static_cast<int>(objGrid.Calls("Line").size()), objCase.intMajor + objCase.intMinor)
                << objCase.szWhat;
        }
        // The logarithmic walk needs a finite lower bound above 0, because it multiplies its way
        // up by decades. Without one it yields no tick, yet drawing still succeeds.
        for (float sngLB : {0.0f, -1.0f, sngNaN}) {
            KvAxisVertical objLog;
            objLog.Set_sngLB(sngLB);
            objLog.Set_ptrScale(new KvScaleLogarithm(&objLog));
            RecordingPainter objPainter;
            EXPECT_EQ(objLog.Draw(&objPainter), 1);
            EXPECT_EQ(CountLines(objPainter, -10, 0), 0) << sngLB;
            KvRectI objArea(0, 100, 20, 80);
            EXPECT_EQ(objLog.DrawMajorGrid(objArea, &objPainter), 1);
        }
    });
}

TEST(AxisTicks, TicksWithoutAPixelAreSkipped)
{
    KvAxisHorizontal objAxis;
    Frame(objAxis, KvRectI(0, 100, 0, 10), 0.0f, 10.0f);
    // Set after the fit, which would overwrite it. The next minor tick, 0.5, would already lie at
    // 5e9, past the 32-bit range.
    objAxis.Get_ptrScale()->Set_sngScale(1e10f);
    RecordingPainter objPainter;
    objAxis.Draw(&objPainter);
    // Only the tick at 0 has a 32-bit pixel.
    EXPECT_EQ(CountLines(objPainter, 0, 10), 1);
    EXPECT_EQ(CountLines(objPainter, 0, 5), 1);

    KvAxisVertical objEqual;
    objEqual.Set_objFrame(KvRectI(0, 10, 100, 500));
    // Both bounds are now 0. The walk still offers the tick at 0, thanks to its 0.001 margin, but
    // the fit is not finite, so the tick has no pixel and is dropped.
    objEqual.Set_sngUB(0.0f);
    objEqual.Update();
    RecordingPainter objEqualPainter;
    objEqual.Draw(&objEqualPainter);
    EXPECT_EQ(CountLines(objEqualPainter, -10, 0), 0);
}

TEST(AxisPixels, HorizontalAxisOnAMemoryCanvas)
{
    KvAxisHorizontal objAxis;
    Frame(objAxis, KvRectI(50, 500, 500, 525), 0.0f, 10.0f);
    kvtest::PixelCanvas objCanvas(600, 600);
    EXPECT_EQ(objAxis.Draw(&objCanvas.Painter()), 1);
    const COLORREF objBlack = RGB(0, 0, 0);
    const COLORREF objWhite = RGB(255, 255, 255);
    // A drawn line leaves out its end pixel. The major tick at value 1, x 95, runs from 500 to 510
    // and blackens 509 but not 510; the minor tick at 0.5, x 72.5 cut to 72, stops after 504.
    objCanvas.Expect("horizontal axis", {{60, 500, objBlack},
                                         {95, 509, objBlack},
                                         {72, 504, objBlack},
                                         {95, 510, objWhite},
                                         {72, 505, objWhite}});
}

TEST(AxisArchive, MembersAndLogScaleComeBack)
{
    KvAxisHorizontal objSaved;
    MakeLogAxis(objSaved);
    // These values differ from the defaults, so a member that the load skipped would show up.
    objSaved.Set_strLabel("Frequency");
    objSaved.Set_strFormat("%5.2f");
    objSaved.Set_sngMajor(2.0f);

    KEL::KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "axis", true), 1);
    KEL::KelElement* ptrScale = objElement.GetSubElement(std::string("m_ptrScale"));
    ASSERT_NE(ptrScale, nullptr);
    // The element names only the general type, not the logarithmic class. The class to build has
    // to come from the saved scale kind.
    EXPECT_EQ(ptrScale->GetAttribute(std::string("T"))->Get_strValue(), "KvObject");
    EXPECT_EQ(ptrScale->GetAttribute(std::string("BT"))->Get_strValue(), "KEL_BASE");
    EXPECT_EQ(objSaved.Get_strType(), "KvObject");

    KvAxisHorizontal objLoaded;
    // Kept to show that loading puts a new scale in place of the linear one instead of filling
    // that one in.
    KvScaleBase* ptrFirst = objLoaded.Get_ptrScale();
    EXPECT_EQ(kvcharttest::RoundTrip(objSaved, objLoaded, "axis"), 1);
    KvScaleLogarithm* ptrLog = dynamic_cast<KvScaleLogarithm*>(objLoaded.Get_ptrScale());
    ASSERT_NE(ptrLog, nullptr);
    EXPECT_NE(objLoaded.Get_ptrScale(), ptrFirst);
    EXPECT_EQ(ptrLog->Get_ptrParent(), &objLoaded);
    // 500 pixels over 4 decades, and 100 + 125 for the origin. These went through log10 and
    // rounding, so they are compared with tolerance; the points are stored values and must match
    // exactly.
    EXPECT_FLOAT_EQ(ptrLog->Get_sngScale(), 125.0f);
    EXPECT_FLOAT_EQ(ptrLog->Get_sngOrigin(), 225.0f);
    EXPECT_EQ(ptrLog->Get_pt0(), KvPoint3DF(0.1, 100, 0));
    EXPECT_EQ(ptrLog->Get_pt1(), KvPoint3DF(1000, 600, 0));
    EXPECT_EQ(objLoaded.Get_objFrame().xMax, 600);
    EXPECT_EQ(objLoaded.Get_objFrame().yMin, 500);
    EXPECT_FLOAT_EQ(objLoaded.Get_sngLB(), 0.1f);
    EXPECT_EQ(objLoaded.Get_sngMajor(), 2.0f);
    EXPECT_EQ(objLoaded.Get_strLabel(), "Frequency");
    EXPECT_EQ(objLoaded.Get_strFormat(), "%5.2f");
}

TEST(AxisArchive, PowerScaleComesBackAsAPowerScale)
{
    KvAxisVertical objSaved;
    KvScalePower* ptrPower = new KvScalePower(&objSaved);
    ptrPower->Set_sngScale(3.0f);
    objSaved.Set_ptrScale(ptrPower);
    KvAxisVertical objLoaded;
    kvcharttest::RoundTrip(objSaved, objLoaded, "axis");
    // The cast proves that the right class was built; checking the kind alone would also pass for
    // a base scale carrying that tag.
    KvScalePower* ptrLoaded = dynamic_cast<KvScalePower*>(objLoaded.Get_ptrScale());
    ASSERT_NE(ptrLoaded, nullptr);
    EXPECT_EQ(ptrLoaded->Get_objScaleType(), ScalePower);
    EXPECT_EQ(ptrLoaded->Get_sngScale(), 3.0f);
}

TEST(AxisArchive, WithoutAScaleNothingIsDrawnOrSavedAndLoadsAreSafe)
{
    KvAxisHorizontal objBare;
    // Passing null detaches the scale. Draw, the grid and Update must then all do without one.
    objBare.Set_ptrScale(nullptr);
    RecordingPainter objPainter;
    EXPECT_EQ(objBare.Draw(&objPainter), 0);
    KvRectI objArea(0, 10, 0, 10);
    EXPECT_EQ(objBare.DrawMajorGrid(objArea, &objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    objBare.Update();

    KEL::KelElement objElement;
    objBare.Save(&objElement, "axis", true);
    EXPECT_EQ(objElement.GetSubElement(std::string("m_ptrScale")), nullptr);

    // A fresh axis keeps its scale and values; a bare one stays bare.
    KvAxisHorizontal objFresh;
    // 4 differs from the starting value of 1, so a scale that was reset by the load would be
    // noticed.
    objFresh.Get_ptrScale()->Set_sngScale(4.0f);
    KvScaleBase* ptrKept = objFresh.Get_ptrScale();
    objFresh.Load(&objElement, "axis");
    EXPECT_EQ(objFresh.Get_ptrScale(), ptrKept);
    EXPECT_EQ(ptrKept->Get_sngScale(), 4.0f);
    KvAxisHorizontal objOtherBare;
    objOtherBare.Set_ptrScale(nullptr);
    objOtherBare.Load(&objElement, "axis");
    EXPECT_EQ(objOtherBare.Get_ptrScale(), nullptr);

    // A saved scale gives a bare axis one of its own.
    KvAxisHorizontal objWithScale;
    // This axis is still bare after the load above. The new scale gets the loading axis as its
    // parent, not the saved one, and so is destroyed with it.
    kvcharttest::RoundTrip(objWithScale, objOtherBare, "axis");
    ASSERT_NE(objOtherBare.Get_ptrScale(), nullptr);
    EXPECT_EQ(objOtherBare.Get_ptrScale()->Get_ptrParent(), &objOtherBare);
}

TEST(AxisScales, TheAxisDestroysTheScalesItParents)
{
    // An axis destroys the scales it parents, so a copy holding the same pointers would destroy
    // them a second time.
    static_assert(!std::is_copy_constructible_v<KvAxisHorizontal>);
    static_assert(!std::is_copy_assignable_v<KvAxisVertical>);
    DestroyCounter objCounter;
    KvScaleBase* ptrForeign = new KvScaleBase(nullptr);
    objCounter.Watch(ptrForeign);
    {
        KvAxisHorizontal objAxis;
        objCounter.Watch(objAxis.Get_ptrScale());
        KvScaleLogarithm* ptrMine = new KvScaleLogarithm(&objAxis);
        objCounter.Watch(ptrMine);
        objAxis.Set_ptrScale(ptrMine);
        // A second registration of the same scale would destroy it twice when the axis goes.
        objAxis.Set_ptrScale(ptrMine);  // handed over twice, owned once
        // Replaced scales live on: a caller may still use them.
        objAxis.Set_ptrScale(ptrForeign);
        EXPECT_EQ(objCounter.intGone, 0);
        // Reads through the replaced pointer. The scale was never initialized, so it still has its
        // starting value.
        EXPECT_EQ(ptrMine->Get_sngScale(), 1.0f);

        KvAxisHorizontal objSource;
        MakeLogAxis(objSource);
        for (int i = 0; i < 3; ++i) {
            kvcharttest::RoundTrip(objSource, objAxis, "axis");
            // Every load builds a fresh scale, so the counter has to be attached again after each
            // one. The replaced scales stay with the axis until the end of this block.
            objCounter.Watch(objAxis.Get_ptrScale());
        }
    }
    // The first scale, the caller's with the axis as parent and the three
    // the loads built; not the one without a parent.
    EXPECT_EQ(objCounter.intGone, 5);
    // This scale has no parent, so the axis left it alone and the test has to delete it.
    delete ptrForeign;
    EXPECT_EQ(objCounter.intGone, 6);
}
