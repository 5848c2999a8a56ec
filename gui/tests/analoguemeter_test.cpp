// The analogue meter and the dial knob: the demonstration's gauge recorded
// and on a memory canvas, scales that would never end their ticks or have no
// slope, and the knob turned by the mouse, also through a headless dialog.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kvtest/RecordingPainter.h"
#include "KvDialFace.h"
#include "WidgetProbe.h"
#include "kelbase/KelHasSlots.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvAnalogueMeter.h"
#include "kvgui/KvDialKnob.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvtest::RecordingPainter;
using kvtest::PaintCall;
using kvguitest::TestWindow;

namespace {

// Switches the platform layer to the headless display before the first test. The assertion is
// fatal, so googletest runs no test when the switch fails.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// The initialiser is what matters: it registers the environment before main runs the tests.
// Googletest owns the object from then on, so it must not be deleted here.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

constexpr double kPi = 3.14159265358979323846;

// Packs the colour through ToLongRGB, the form in which the recorder logs pens and brushes. Pixels
// of a canvas or window are compared with the RGB macro instead.
unsigned long Rgb(int r, int g, int b)
{
    return KvColor(r, g, b, 255).ToLongRGB();
}

// Sets where a band ends but not where it starts. The start comes from the band added before it,
// so the order of AddSeries calls decides the picture.
KvMeterScale Band(float sngEnd, float sngInner, float sngOuter, const KvColor& objColor)
{
    KvMeterScale objBand;
    objBand.m_sngEndValue = sngEnd;
    objBand.m_sngInnerRadius = sngInner;
    objBand.m_sngOuterRadius = sngOuter;
    objBand.m_objColor = objColor;
    return objBand;
}

// The gauge of the demonstration program.
void SetUpDemoMeter(KvAnalogueMeter& objMeter)
{
    // The frame counts both edges: 400 - 250 + 1 = 151 wide and 200 - 25 + 1 = 176 high. The scale
    // gives 270 degrees to 1000 units, or 0.27 degrees a unit, so the value 200 lies at model
    // angle 30 + 54 = 84.
    objMeter.Set_objFrame(KvRectI(250, 400, 25, 200));
    objMeter.Set_sngStartValue(0);
    objMeter.Set_sngEndValue(1000);
    objMeter.Set_sngStartDeg(30);
    objMeter.Set_sngEndDeg(300);
    objMeter.Set_sngDeltaMajor(100);
    objMeter.Set_sngDeltaMinor(50);
    objMeter.SetCurrValue(200);
    KvMeterScale arrBands[] = {Band(400, 60, 75, KvColor(0, 255, 0, 255)), Band(800, 60, 75, KvColor(255, 240, 0, 255)),
                               Band(1000, 50, 75, KvColor(255, 0, 0, 255))};
    for (KvMeterScale& objBand : arrBands)
        objMeter.AddSeries(objBand);
    // Called after the scale and all bands are set, since the band angles depend on both.
    objMeter.OnUpdateSeries();
}

// The point at a distance from the centre along a draw angle.
POINT Along(int cx, int cy, double dblDistance, double dblDrawDeg)
{
    // Window y grows downwards, so a growing draw angle turns clockwise on the screen. At -240
    // degrees the cosine is -0.5 and the sine 0.87, which puts the point to the lower left of the
    // centre.
    const double dblRad = dblDrawDeg * kPi / 180.0;
    return POINT{static_cast<LONG>(std::lround(cx + dblDistance * std::cos(dblRad))),
                 static_cast<LONG>(std::lround(cy + dblDistance * std::sin(dblRad)))};
}

// The ends in drawing order, x and y of the first point and then of the second. They are not
// sorted: a line that runs to the left has an "XMin" greater than its "XMax".
std::vector<long> Ends(const PaintCall& objCall)
{
    return {objCall.lngXMin, objCall.lngYMin, objCall.lngXMax, objCall.lngYMax};
}

} // namespace

TEST(AnalogueMeterTest, AnglesFollowTheModelConvention)
{
    // Each pair is the model angle less 270 degrees, for example 84 - 270 = -186. The result is
    // not wrapped into 0..360, so the expected values may be negative.
    const float arrCases[][2] = {{0, -270}, {270, 0}, {300, 30}, {84, -186}};
    for (const auto& objCase : arrCases)
        EXPECT_FLOAT_EQ(ModelToDrawDeg(objCase[0]), objCase[1]) << objCase[0];
}

TEST(AnalogueMeterTest, TheDemonstrationGaugeIsDrawnInOrder)
{
    KvAnalogueMeter objMeter;
    SetUpDemoMeter(objMeter);
    EXPECT_EQ(objMeter.Get_strType(), "KvWidget");
    RecordingPainter objPainter;
    ASSERT_EQ(objMeter.OnPaint(&objPainter), 1);

    // Centre (325, 113): 112.5 rounds away from zero; radius min(151, 176) / 2.
    EXPECT_EQ(objMeter.Get_ptCenter(), KvPoint3DI(325, 113, 0));
    // The smaller side counts: 151 / 2 = 75.5, kept as 75.
    EXPECT_EQ(objMeter.Get_intRadius(), 75);
    std::vector<PaintCall> arrCircles = objPainter.Calls("Circle");
    ASSERT_EQ(arrCircles.size(), 2u);
    // The first circle is the grey face with the full radius; the second, of radius 10 on the same
    // centre, is the hub.
    EXPECT_EQ(arrCircles[0].intArg, 75);
    EXPECT_EQ(arrCircles[0].ulngBrush, Rgb(200, 200, 200));
    EXPECT_EQ(arrCircles[1].intArg, 10);
    EXPECT_EQ(arrCircles[1].lngXMin, 325);
    EXPECT_EQ(arrCircles[1].lngYMin, 113);

    // Bands from where the one before ended: model 30-138, 138-246, 246-300.
    ASSERT_EQ(objPainter.m_arrSectors.size(), 3u);
    // Inner radius, outer radius, start and sweep, the angles in draw degrees. The first band
    // starts at 30 - 270 = -240 and sweeps 400 * 0.27 = 108; the last covers 200 units, so 54.
    const float arrSweeps[3][4] = {{60, 75, -240, 108}, {60, 75, -132, 108}, {50, 75, -24, 54}};
    for (int i = 0; i < 3; ++i) {
        const kvtest::Sector& s = objPainter.m_arrSectors[i];
        EXPECT_EQ(s.intInner, arrSweeps[i][0]) << i;
        EXPECT_EQ(s.intOuter, arrSweeps[i][1]) << i;
        EXPECT_NEAR(s.sngStart, arrSweeps[i][2], 1e-3) << i;
        EXPECT_NEAR(s.sngSweep, arrSweeps[i][3], 1e-3) << i;
    }

    // 21 minor ticks then 11 major; the one at 1000 too (inclusive loop).
    std::vector<PaintCall> arrLines = objPainter.Calls("Line");
    // 1000 / 50 + 1 = 21 minor and 1000 / 100 + 1 = 11 major ticks, 32 in all. Index 21 is
    // therefore the first major tick, at value 0, and indexes 20 and 31 are the two ticks at 1000.
    ASSERT_EQ(arrLines.size(), 32u);
    // The outer end is the rim at draw angle -240: x = 325 - 37.5 = 287.5 and y = 113 + 64.95 =
    // 177.95, recorded as 287 and 177 because the fractions are dropped.
    EXPECT_EQ(Ends(arrLines[21]), (std::vector<long>{294, 164, 287, 177}));
    // The major tick at 1000 goes over the minor one: same rim point.
    EXPECT_EQ(arrLines[31].lngXMax, arrLines[20].lngXMax);
    EXPECT_EQ(arrLines[31].lngYMax, arrLines[20].lngYMax);

    // The readout: width 6, one decimal, in a white box r/2 = 37.5 -> 38 wide each way.
    std::vector<PaintCall> arrRects = objPainter.Calls("DrawRect");
    // The expected box is 325 - 38 = 287 to 325 + 38 = 363 across, and 15 to 40 below the centre
    // at 113. The text starts 5 to the right of its corner and 2 below it.
    ASSERT_EQ(arrRects.size(), 1u);
    EXPECT_EQ(std::vector<long>({arrRects[0].lngXMin, arrRects[0].lngXMax, arrRects[0].lngYMin, arrRects[0].lngYMax}),
              (std::vector<long>{287, 363, 128, 153}));
    EXPECT_EQ(arrRects[0].ulngBrush, Rgb(255, 255, 255));
    std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].strText, " 200.0");
    EXPECT_EQ(arrTexts[0].lngXMin, 292);
    EXPECT_EQ(arrTexts[0].lngYMin, 130);

    // The needle: centre, blade, tip at the rim at draw angle -186, blade, centre.
    ASSERT_EQ(objPainter.m_arrPolygonsF.size(), 1u);
    const RecordingPainter::PointsF& arrNeedle = objPainter.m_arrPolygonsF[0];
    ASSERT_EQ(arrNeedle.size(), 5u);
    // The outline is closed by repeating the centre, so a needle has five points although it has
    // four corners.
    EXPECT_EQ(arrNeedle[0], arrNeedle[4]);
    EXPECT_NEAR(arrNeedle[2].first, 325 + 75 * std::cos(-186 * kPi / 180), 1e-3);
    EXPECT_NEAR(arrNeedle[2].second, 113 + 75 * std::sin(-186 * kPi / 180), 1e-3);
    // The blade corner lies at 0.09 of the frame's width from the centre, 13.59 here, and so
    // depends on the width and not on the radius of 75.
    EXPECT_NEAR(std::hypot(arrNeedle[1].first - 325, arrNeedle[1].second - 113), 0.09 * 151, 1e-3);

    // Later calls cover earlier ones, so the order is part of the picture: the ticks lie over the
    // bands, the needle over the readout, and the hub over the root of the needle.
    std::vector<std::string> arrOrder{"Circle", "Sector", "Sector", "Sector"};
    arrOrder.insert(arrOrder.end(), 32, "Line");
    arrOrder.insert(arrOrder.end(), {"DrawRect", "Text", "PolygonF", "Circle"});
    EXPECT_EQ(objPainter.Ops(), arrOrder);
}

TEST(AnalogueMeterTest, TheCanvasShowsTheBandsAndTheNeedle)
{
    KvAnalogueMeter objMeter;
    SetUpDemoMeter(objMeter);
    // Blue occurs nowhere else in the gauge, so a blue pixel can come only from the needle or the
    // hub.
    objMeter.Set_objNeedleColor(KvColor(0, 0, 255, 255));
    kvtest::PixelCanvas objCanvas(450, 250);
    ASSERT_EQ(objCanvas.Paint(objMeter), 1);

    // Between ticks, away from the needle: values 325, 625 and 925.
    auto fnAt = [](double dblValue, double dblDistance) {
        // Value to model angle at 0.27 degrees a unit from 30, then less 270 for the draw angle.
        // The value 325 gives 117.75 and then -152.25.
        return Along(325, 113, dblDistance, 30 + dblValue * 0.27 - 270);
    };
    // Minor ticks stand at multiples of 50, so these values lie midway between two of them.
    // Distance 64 is inside the 60 to 75 of the green and yellow bands; 56 is reached only by the
    // red one, whose inner radius is 50.
    const POINT arrGreen = fnAt(325, 64), arrYellow = fnAt(625, 64), arrRed = fnAt(925, 56);
    const POINT arrBlade = Along(325, 113, 18, -186);
    // The last three points are read off the layout: (320, 108) is about 7 from the centre and so
    // on the hub, (360, 113) is bare face between hub and bands, and (340, 148) is inside the
    // readout box but clear of the digits.
    objCanvas.Expect("demonstration gauge", {{arrGreen.x, arrGreen.y, RGB(0, 255, 0)},
                                             {arrYellow.x, arrYellow.y, RGB(255, 240, 0)},
                                             {arrRed.x, arrRed.y, RGB(255, 0, 0)},
                                             {arrBlade.x, arrBlade.y, RGB(0, 0, 255)},
                                             {320, 108, RGB(0, 0, 255)},
                                             {360, 113, RGB(200, 200, 200)},
                                             {340, 148, RGB(255, 255, 255)}});
}

TEST(AnalogueMeterTest, ANewMeterHasADefinedScaleAndPaintsTheSameTwice)
{
    // Meter and canvas are new on each call, so a field left without a starting value could show
    // up as a difference between the two pictures.
    auto fnPaint = [] {
        KvAnalogueMeter objMeter;
        objMeter.Set_objFrame(KvRectI(0, 150, 0, 150));
        kvtest::PixelCanvas objCanvas(160, 160);
        objCanvas.Paint(objMeter);
        return objCanvas.Picture();
    };
    const std::string strFirst = fnPaint();
    EXPECT_EQ(fnPaint(), strFirst);

    KvAnalogueMeter objMeter;
    EXPECT_TRUE(objMeter.Get_blnDisplayDigital());
    // The radius is worked out by OnPaint, so it is still 0 on a meter that has not been painted.
    EXPECT_EQ(objMeter.Get_intRadius(), 0);
    objMeter.Set_objFrame(KvRectI(0, 150, 0, 150));
    RecordingPainter objPainter;
    objMeter.OnPaint(&objPainter);
    // 0 to 100 in steps of 5 and 10.
    EXPECT_EQ(objPainter.Calls("Line").size(), 21u + 11u);
    EXPECT_EQ(objPainter.Calls("Text").at(0).strText, "   0.0");
}

TEST(AnalogueMeterTest, StepsThatWouldNeverEndDrawFewOrNoTicksAndReturn)
{
    // The tick bounds cover both walks, major and minor, which share the same step. Equal bounds
    // ask for an exact count: none for a step that cannot advance, and the cap once for each walk
    // for a step that is far too small.
    struct Case {
        const char* ptrName;
        float sngEnd;
        float sngStep;
        size_t uintMinTicks;
        size_t uintMaxTicks;
    };
    const float sngNaN = std::numeric_limits<float>::quiet_NaN();
    const Case arrCases[] = {
        {"zero", 100, 0.0f, 0, 0},
        {"negative", 100, -1.0f, 0, 0},
        {"NaN", 100, sngNaN, 0, 0},
        {"infinite", 100, std::numeric_limits<float>::infinity(), 0, 0},
        {"tiny", 100, 1e-9f, 2 * KvAnalogueMeter::kMaxTicks, 2 * KvAnalogueMeter::kMaxTicks},
        // Step 1 stops moving the value at 2^24, long after the cap.
        {"below the spacing", 1e9f, 1.0f, 2 * KvAnalogueMeter::kMaxTicks, 2 * KvAnalogueMeter::kMaxTicks},
    };
    for (const Case& objCase : arrCases) {
        // A tick loop that never ended would hang the whole test program, so each case runs under
        // a limit of 30 seconds.
        kvtest::RunWithWatchdog(
            [&] {
                KvAnalogueMeter objMeter;
                objMeter.Set_objFrame(KvRectI(0, 150, 0, 150));
                objMeter.Set_sngEndValue(objCase.sngEnd);
                objMeter.Set_sngDeltaMajor(objCase.sngStep);
                objMeter.Set_sngDeltaMinor(objCase.sngStep);
                RecordingPainter objPainter;
                EXPECT_EQ(objMeter.OnPaint(&objPainter), 1) << objCase.ptrName;
                const size_t uintTicks = objPainter.Calls("Line").size();
                EXPECT_GE(uintTicks, objCase.uintMinTicks) << objCase.ptrName;
                EXPECT_LE(uintTicks, objCase.uintMaxTicks) << objCase.ptrName;
                // Painted again on real pixels, since the recorder only logs the coordinates and
                // would not show a drawing routine that fails on them.
                kvtest::PixelCanvas objCanvas(160, 160);
                EXPECT_EQ(objCanvas.Paint(objMeter), 1) << objCase.ptrName;
            },
            std::chrono::seconds(30));
    }

    // The walk also ends where the step stops moving the value.
    KvAnalogueMeter objMeter;
    objMeter.Set_objFrame(KvRectI(0, 150, 0, 150));
    // 16777216 is 2^24, from where neighbouring floats are 2 apart. Adding 1 rounds back to the
    // same value, so each walk draws its first tick and stops: two lines, though the end value is
    // 84 further on.
    objMeter.Set_sngStartValue(16777216.0f);
    objMeter.Set_sngEndValue(16777300.0f);
    objMeter.Set_sngDeltaMajor(1.0f);
    objMeter.Set_sngDeltaMinor(1.0f);
    RecordingPainter objPainter;
    objMeter.OnPaint(&objPainter);
    EXPECT_EQ(objPainter.Calls("Line").size(), 2u);
}

TEST(AnalogueMeterTest, AnEmptyScaleDrawsAtTheStartAngle)
{
    KvAnalogueMeter objMeter;
    objMeter.Set_objFrame(KvRectI(250, 400, 25, 200));
    // With start equal to end, the share of the scale would be 0 / 0. The expected result is a
    // share of zero, so that ticks, band and needle all get the start angle of 30, drawn at -240.
    objMeter.Set_sngStartValue(5);
    objMeter.Set_sngEndValue(5);
    objMeter.Set_sngStartDeg(30);
    objMeter.Set_sngEndDeg(300);
    objMeter.SetCurrValue(5);
    KvMeterScale objBand = Band(5, 60, 75, KvColor(255, 0, 0, 255));
    objMeter.AddSeries(objBand);
    objMeter.OnUpdateSeries();
    RecordingPainter objPainter;
    ASSERT_EQ(objMeter.OnPaint(&objPainter), 1);

    // One tick of each kind, both at the start angle: the one at value 0 above.
    std::vector<PaintCall> arrLines = objPainter.Calls("Line");
    ASSERT_EQ(arrLines.size(), 2u);
    EXPECT_EQ(Ends(arrLines[1]), (std::vector<long>{294, 164, 287, 177}));
    ASSERT_EQ(objPainter.m_arrPolygonsF.size(), 1u);
    EXPECT_NEAR(objPainter.m_arrPolygonsF[0][2].first, 325 + 75 * std::cos(-240 * kPi / 180), 1e-3);
    EXPECT_NEAR(objPainter.m_arrPolygonsF[0][2].second, 113 + 75 * std::sin(-240 * kPi / 180), 1e-3);
    ASSERT_EQ(objPainter.m_arrSectors.size(), 1u);
    EXPECT_EQ(objPainter.m_arrSectors[0].sngSweep, 0.0f);

    // Bands whose angles are not finite are left out.
    KvMeterScale objBad = Band(5, 60, 75, KvColor(0, 0, 255, 255));
    // The angle is set by hand, and OnUpdateSeries is not called after AddSeries, so that the NaN
    // is what the painting meets.
    objBad.m_sngStartDeg = std::numeric_limits<float>::quiet_NaN();
    objMeter.ClearSeries();
    objMeter.AddSeries(objBad);
    RecordingPainter objSecond;
    objMeter.OnPaint(&objSecond);
    EXPECT_TRUE(objSecond.m_arrSectors.empty());
    kvtest::PixelCanvas objCanvas(450, 250);
    EXPECT_EQ(objCanvas.Paint(objMeter), 1);
}

TEST(AnalogueMeterTest, ValuesOutsideTheScaleAreIgnored)
{
    KvAnalogueMeter objMeter;
    SetUpDemoMeter(objMeter);
    // Paints with a new recorder on each call, so at(0) is the readout of this painting and not of
    // an earlier one.
    auto fnReadout = [&] {
        RecordingPainter objPainter;
        objMeter.OnPaint(&objPainter);
        return objPainter.Calls("Text").at(0).strText;
    };
    // Just past the end, yet a different float from 1000, as floats near there are about 0.00006
    // apart. The end itself is a valid value, as the 1000 set below shows.
    objMeter.SetCurrValue(1000.001f);
    objMeter.SetCurrValue(-0.5f);
    objMeter.SetCurrValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(fnReadout(), " 200.0");
    objMeter.SetCurrValueInt(1000);
    EXPECT_EQ(fnReadout(), "1000.0");

    // Invisible or without a painter: nothing drawn.
    objMeter.SetVisible(false);
    RecordingPainter objPainter;
    EXPECT_EQ(objMeter.OnPaint(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    EXPECT_EQ(objMeter.OnPaint(nullptr), 0);
}

TEST(AnalogueMeterTest, PaintingGivesBackThePaintersPenAndBrushAndCopiesKeepTheBands)
{
    KvAnalogueMeter objMeter;
    SetUpDemoMeter(objMeter);
    RecordingPainter objPainter;
    // Colours that the gauge does not use, so a pen or brush left behind by the meter can't pass
    // for the painter's own.
    KvPen objPen(KvColor(1, 2, 3, 255), SolidLine, 3.0f);
    KvBrush objBrush(KvColor(4, 5, 6, 255), SolidPattern);
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    objMeter.OnPaint(&objPainter);
    EXPECT_EQ(objPainter.Get_objPen().Get_objColor().ToLongRGB(), Rgb(1, 2, 3));
    EXPECT_EQ(objPainter.Get_objBrush().Get_objColor().ToLongRGB(), Rgb(4, 5, 6));
    // The meter draws in the painter's pen.
    EXPECT_EQ(objPainter.Calls("Line").at(0).ulngPen, Rgb(1, 2, 3));

    KvAnalogueMeter objCopy(objMeter);
    // Clearing the source after the copy shows that the copy has bands of its own: it still draws
    // all three.
    objMeter.ClearSeries();
    RecordingPainter objCopied;
    objCopy.OnPaint(&objCopied);
    EXPECT_EQ(objCopied.m_arrSectors.size(), 3u);
}

// ---- the dial knob ----

namespace {

// Logs each signal with its arguments in order of arrival, so a test can check the number of
// reports as well as the last value.
class ValueProbe : public KEL::KelHasSlots {
public:
    void Value(int intValue) { m_arrValues.push_back(intValue); }
    void Range(int intMin, int intMax) { m_arrRanges.push_back({intMin, intMax}); }
    std::vector<int> m_arrValues;
    std::vector<std::vector<int>> m_arrRanges;
};

// A knob in a panel of a test window; window points are knob frame points
// plus the panel's origin. The knob is painted once so it knows its centre.
class KnobFixture : public ::testing::Test {
protected:
    // Widgets must be deleted before a second call, because the pointers are simply overwritten.
    // Signals are connected before the first painting.
    void Build(long lngPanelX, long lngPanelY)
    {
        m_lngX = lngPanelX;
        m_lngY = lngPanelY;
        m_ptrPanel = new KvFrame(&m_objWindow);
        m_ptrPanel->Set_objFrame(KvRectI(lngPanelX, lngPanelX + 400, lngPanelY, lngPanelY + 300));
        m_objWindow.AddSubWidget(m_ptrPanel);
        m_ptrKnob = new KvDialKnob(m_ptrPanel);
        m_ptrKnob->Set_objFrame(KvRectI(0, 100, 0, 100));
        m_ptrPanel->AddSubWidget(m_ptrKnob);
        m_ptrKnob->m_sigValueChanged.SlotConnect(&m_objProbe, &ValueProbe::Value);
        m_ptrKnob->m_sigRangeChanged.SlotConnect(&m_objProbe, &ValueProbe::Range);
        RecordingPainter objPainter;
        m_ptrKnob->OnPaint(&objPainter);
    }
    ~KnobFixture() override
    {
        // The widgets go while the window, its event manager and the probe still exist, as members
        // are destroyed only after this body. The panel empties itself before the window deletes
        // it; a test that has already done both sets m_ptrPanel to null, since the pointer would
        // dangle.
        if (m_ptrPanel)
            m_ptrPanel->DeleteAllSubWidgets();
        m_objWindow.DeleteAllSubWidgets();
    }
    // A drag from a press at the centre to the point (in knob coordinates).
    int DragTo(double dblX, double dblY)
    {
        // The press is at the centre, where the direction is undefined, so it starts the drag
        // without changing the value. What the drag gives then depends on the move alone.
        m_objWindow.Press(m_lngX + 50, m_lngY + 50);
        m_objWindow.Move(m_lngX + dblX, m_lngY + dblY);
        m_objWindow.Release(m_lngX + dblX, m_lngY + dblY);
        return m_ptrKnob->Get_intValue();
    }

    TestWindow m_objWindow{KvRectI(0, 800, 0, 600)};
    KvFrame* m_ptrPanel = nullptr;
    KvDialKnob* m_ptrKnob = nullptr;
    ValueProbe m_objProbe;
    long m_lngX = 0;
    long m_lngY = 0;
};

} // namespace

TEST_F(KnobFixture, TheDirectionFromTheCentreChoosesTheValueWhereverTheKnobSits)
{
    struct Case {
        double dblX, dblY;
        int intValue;
    };
    // The value runs clockwise from the bottom, with 100 for the full turn: left is 25, top 50,
    // right 75. (10, 10) is at 135 degrees, 37.5 and so 37. (51, 95) is 1.3 degrees short of the
    // full turn, 99.6 and so 99, while (49, 95) has just begun it and gives 0.
    const Case arrCases[] = {
        {10, 50, 25}, {50, 5, 50}, {90, 50, 75}, {50, 95, 0}, {51, 95, 99}, {49, 95, 0}, {10, 10, 37},
    };
    // Origin 0 puts the panel at (0, 0) and origin 1 at (100, 50). The second fails if the knob
    // takes window points for its own.
    for (long lngOrigin : {0L, 1L}) {
        Build(lngOrigin * 100, lngOrigin * 50);
        for (const Case& objCase : arrCases)
            EXPECT_EQ(DragTo(objCase.dblX, objCase.dblY), objCase.intValue)
                << "at (" << objCase.dblX << ", " << objCase.dblY << ") origin " << m_lngX;
        m_ptrPanel->DeleteAllSubWidgets();
        m_objWindow.DeleteAllSubWidgets();
        m_ptrPanel = nullptr;
    }
}

TEST_F(KnobFixture, OnlyADragMovesTheValueAndTheCentreKeepsIt)
{
    Build(100, 50);
    KvEvent objMove;
    objMove.m_objType = MouseMove;
    // The panel is at (100, 50), so this is knob point (10, 50), which gives 25 in a drag. Without
    // a press the move is handled, hence the 1, but the value stays 0.
    objMove.m_objPos = KvPoint3DF(110, 100, 0);
    EXPECT_EQ(m_ptrKnob->HandleEvent(&objMove), 1);
    EXPECT_EQ(m_ptrKnob->Get_intValue(), 0);
    EXPECT_EQ(m_ptrKnob->HandleEvent(nullptr), 0);
    KvEvent objKey;
    objKey.m_objType = KeyPress;
    EXPECT_EQ(m_ptrKnob->HandleEvent(&objKey), 0);

    EXPECT_EQ(DragTo(10, 50), 25);
    // Drops the report of the drag to 25, so that an empty log afterwards means the centre
    // reported nothing.
    m_objProbe.m_arrValues.clear();
    // Exactly at the centre the direction is undefined: the value stays.
    EXPECT_EQ(DragTo(50, 50), 25);
    EXPECT_TRUE(m_objProbe.m_arrValues.empty());
}

TEST_F(KnobFixture, EmptyAndInvertedRangesStayInsideTheirEnds)
{
    Build(0, 0);
    struct Case {
        int intMin, intMax;
        double dblX, dblY;
        int intValue;
        bool blnAtLeast;
    };
    // An inverted range counts down: a quarter turn from 100 towards 0 is 75, and the bottom is
    // 100. The span from INT_MIN to INT_MAX does not fit an int. Its last case checks a lower
    // bound only, as the exact value depends on the rounding of the angle: 99.6 percent of the
    // span is about 2132000000.
    const Case arrCases[] = {
        {7, 7, 10, 50, 7, false},
        {7, 7, 51, 95, 7, false},
        {100, 0, 10, 50, 75, false},
        {100, 0, 51, 95, 0, false},
        {100, 0, 50, 95, 100, false},
        {INT_MIN, INT_MAX, 50, 95, INT_MIN, false},
        {INT_MIN, INT_MAX, 51, 95, 2000000000, true},
    };
    for (const Case& objCase : arrCases) {
        m_ptrKnob->SetRange(objCase.intMin, objCase.intMax);
        const int intValue = DragTo(objCase.dblX, objCase.dblY);
        if (objCase.blnAtLeast)
            EXPECT_GE(intValue, objCase.intValue) << objCase.intMin << ".." << objCase.intMax;
        else
            EXPECT_EQ(intValue, objCase.intValue) << objCase.intMin << ".." << objCase.intMax;
        RecordingPainter objPainter;
        EXPECT_EQ(m_ptrKnob->OnPaint(&objPainter), 1);
        ASSERT_EQ(objPainter.m_arrPolygonsF.size(), 1u);
        // An empty range must not put 0 / 0 into the needle's angle, and the widest one must not
        // overflow on the way there.
        for (const auto& objPoint : objPainter.m_arrPolygonsF[0])
            EXPECT_TRUE(std::isfinite(objPoint.first) && std::isfinite(objPoint.second));
    }
    // A 7..7 knob's needle rests at the bottom.
    m_ptrKnob->SetRange(7, 7);
    // Point 2 of the outline is the tip. The bottom is 50 below the centre (50, 50), which gives
    // (50, 100).
    RecordingPainter objPainter;
    m_ptrKnob->OnPaint(&objPainter);
    EXPECT_NEAR(objPainter.m_arrPolygonsF[0][2].first, 50, 1e-3);
    EXPECT_NEAR(objPainter.m_arrPolygonsF[0][2].second, 100, 1e-3);
    kvtest::PixelCanvas objCanvas(120, 120);
    EXPECT_EQ(objCanvas.Paint(*m_ptrKnob), 1);
}

TEST_F(KnobFixture, SettersStoreAndStepsClampAndEveryOneReports)
{
    Build(0, 0);
    // Set_intValue stores what it is given, even 250 in the range 0 to 100. Only Increment and
    // Decrement bring the value back between the ends.
    m_ptrKnob->Set_intValue(250);
    EXPECT_EQ(m_ptrKnob->Get_intValue(), 250);
    m_ptrKnob->Set_intValue(100);
    m_ptrKnob->Increment(5);
    m_ptrKnob->Decrement(1000);
    m_ptrKnob->Set_intValue(INT_MAX);
    // INT_MAX + INT_MAX would overflow an int, as would INT_MIN - INT_MAX below. The steps have to
    // end at 100 and 0 and not wrap round.
    m_ptrKnob->Increment(INT_MAX);
    m_ptrKnob->Set_intValue(INT_MIN);
    m_ptrKnob->Decrement(INT_MAX);
    // Eight calls and eight reports: the third is there although Increment(5) left the value at
    // 100.
    EXPECT_EQ(m_objProbe.m_arrValues, (std::vector<int>{250, 100, 100, 0, INT_MAX, 100, INT_MIN, 0}));
    EXPECT_TRUE(m_ptrKnob->IsAtMinimum());

    m_ptrKnob->Set_intMin(-5);
    m_ptrKnob->Set_intMax(500);
    m_ptrKnob->SetRange(3, 1);
    // Changing one end reports both, first with the old maximum of 100. SetRange reports once and
    // keeps 3 and 1 in the order given.
    EXPECT_EQ(m_objProbe.m_arrRanges, (std::vector<std::vector<int>>{{-5, 100}, {-5, 500}, {3, 1}}));
    EXPECT_EQ(m_ptrKnob->Get_intMin(), 3);
    EXPECT_EQ(m_ptrKnob->Get_intMax(), 1);

    // The readout shows the value right-aligned in six.
    m_ptrKnob->SetRange(0, 100);
    m_ptrKnob->Set_intValue(42);
    RecordingPainter objPainter;
    m_ptrKnob->OnPaint(&objPainter);
    EXPECT_EQ(objPainter.Calls("Text").at(0).strText, "  42.0");
    EXPECT_EQ(m_ptrKnob->Get_strType(), "KvWidget");
}

TEST(KnobWindowTest, APressAndAMoveLeftOfTheCentreSetAQuarter)
{
    kvtest::RunWithWatchdog([] {
        // Declared before the dialog and so destroyed after it: the knob's signal is connected to
        // the probe, which must outlive it.
        ValueProbe objProbe;
        KvDialog objDialog;
        auto* ptrKnob = new KvDialKnob(&objDialog);
        ptrKnob->Set_objFrame(KvRectI(50, 150, 40, 140));
        ptrKnob->m_sigValueChanged.SlotConnect(&objProbe, &ValueProbe::Value);
        objDialog.AddSubWidget(ptrKnob);
        objDialog.Set_objFrame(KvRectI(0, 299, 0, 199));
        HWND hwnd = objDialog.Get_winID();
        // The window has to finish painting before a pixel is read from it.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // The knob's face is on the window: its grey disc beside the needle.
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 80, 70), RGB(200, 200, 200));

        // The knob's frame, 50 to 150 by 40 to 140, has its centre at (100, 90). The second point
        // is 40 to the left of it, a quarter turn from the bottom, hence 25.
        POINT objPress{100, 90};
        POINT objLeft{60, 90};
        // InjectMouse takes screen points, while the two points above are in the window's client
        // area.
        ASSERT_TRUE(ClientToScreen(hwnd, &objPress));
        ASSERT_TRUE(ClientToScreen(hwnd, &objLeft));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPress.x, objPress.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_MOUSEMOVE, objLeft.x, objLeft.y));
        // Waits until the window has handled the move; before that the value could still be the
        // old one.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(ptrKnob->Get_intValue(), 25);
        // A single report: the press at the centre must not add one of its own.
        EXPECT_EQ(objProbe.m_arrValues, std::vector<int>{25});
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objLeft.x, objLeft.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // Puts the injected input back to its starting state, so that the button and pointer of
        // this test do not reach a later one.
        kvp::testing::ResetInput();
        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}
