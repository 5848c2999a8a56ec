// The latching push button and switch: what every press reports, the face
// built from the frame, the bevels and halves on a memory canvas, and a
// switch pressed through a headless dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvtest/RecordingPainter.h"
#include "WidgetProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvPushButton.h"
#include "kvgui/KvSwitch.h"
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvtest::RecordingPainter;
using kvtest::PaintCall;
using kvguitest::SignalProbe;
using kvguitest::TestWindow;
using Log = std::vector<std::string>;

namespace {

// GoogleTest runs an environment's SetUp before the first test, and a fatal failure there keeps
// the tests from running. A missing headless display is therefore reported once, not as a failure
// in each test.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// The initializer registers the environment during static initialisation, before main can start
// the tests. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// Goes through KvColor so that the result has the same long format as the pen and brush values in
// a PaintCall. The canvas tests compare pixels, so they use the platform's RGB macro instead.
unsigned long Rgb(int r, int g, int b)
{
    return KvColor(r, g, b, 255).ToLongRGB();
}

// The edges come in the argument order of KvRectI (x min, x max, y min, y max), and as a vector so
// that one EXPECT_EQ compares and prints the four together.
std::vector<long> Box(const PaintCall& objCall)
{
    return {objCall.lngXMin, objCall.lngXMax, objCall.lngYMin, objCall.lngYMax};
}

// Each TYPED_TEST on this fixture runs once for KvPushButton and once for KvSwitch, so it may
// check only what the two share. The button covers x 375 to 425 and y 150 to 200, which puts the
// presses at (380, 160) inside it.
template <class B>
class LatchTest : public ::testing::Test {
protected:
    // The three signals go to one probe, so its log shows their order relative to each other and
    // not just how often each was sent.
    LatchTest()
    {
        m_ptrButton = new B(&m_objWindow);
        m_ptrButton->Set_objFrame(KvRectI(375, 425, 150, 200));
        m_objWindow.AddSubWidget(m_ptrButton);
        m_ptrButton->m_sigToggled.SlotConnect(&m_objProbe, &SignalProbe::Toggled);
        m_ptrButton->m_sigPressed.SlotConnect(&m_objProbe, &SignalProbe::Pressed);
        m_ptrButton->m_sigClicked.SlotConnect(&m_objProbe, &SignalProbe::Clicked);
    }
    // The body runs before the members are destroyed, so the button is deleted while its window
    // and the connected probe still exist.
    ~LatchTest() override { m_objWindow.DeleteAllSubWidgets(); }

    TestWindow m_objWindow{KvRectI(0, 800, 0, 600)};
    B* m_ptrButton;
    SignalProbe m_objProbe;
};

using LatchTypes = ::testing::Types<KvPushButton, KvSwitch>;
TYPED_TEST_SUITE(LatchTest, LatchTypes);

} // namespace

TYPED_TEST(LatchTest, EveryPressFlipsTheButtonAndAReleaseDoesNothing)
{
    TypeParam* ptrButton = this->m_ptrButton;
    EXPECT_EQ(ptrButton->Get_strText(), "OFF");
    EXPECT_TRUE(ptrButton->Get_blnButtonUp());
    EXPECT_FALSE(ptrButton->Get_blnToggle());
    EXPECT_FALSE(ptrButton->Get_blnIcon());

    // The first press on a new button switches it on.
    this->m_objWindow.Press(380, 160);
    EXPECT_EQ(ptrButton->Get_strText(), "ON");
    EXPECT_FALSE(ptrButton->Get_blnButtonUp());
    this->m_objWindow.Release(380, 160);
    EXPECT_EQ(ptrButton->Get_strText(), "ON");
    this->m_objWindow.Press(380, 160);
    EXPECT_EQ(ptrButton->Get_strText(), "OFF");
    // The second press has no "clicked" after it because its release never comes: "clicked"
    // belongs to the first press and release pair, sent through the window.
    EXPECT_EQ(this->m_objProbe.m_arrLog, (Log{"toggled(1)", "pressed", "clicked", "toggled(0)", "pressed"}));

    // Handed straight to the button, a release counts as not handled (0) and adds nothing to the
    // five entries already logged. A null event is answered with 0 in the same way.
    KvEvent objRelease;
    objRelease.m_objType = MouseLeftRelease;
    EXPECT_EQ(ptrButton->HandleEvent(&objRelease), 0);
    EXPECT_EQ(ptrButton->HandleEvent(nullptr), 0);
    EXPECT_EQ(this->m_objProbe.m_arrLog.size(), 5u);

    // Setting the flag changes the picture, not the text.
    ptrButton->Set_blnButtonUp(false);
    EXPECT_EQ(ptrButton->Get_strText(), "OFF");
}

TYPED_TEST(LatchTest, TheFaceIsBuiltFromTheFrame)
{
    RecordingPainter objPainter;
    ASSERT_EQ(this->m_ptrButton->OnPaint(&objPainter), 1);
    using Points = kvtest::RecordingPainter::Points;
    // Bottom, right (grey), top, left (light); inner (380, 420, 155, 195).
    EXPECT_EQ(objPainter.m_arrPolygons,
              (std::vector<Points>{{{375, 200}, {425, 200}, {420, 195}, {380, 195}, {375, 200}},
                                   {{425, 200}, {425, 150}, {420, 155}, {420, 195}, {425, 200}},
                                   {{425, 150}, {375, 150}, {380, 155}, {420, 155}, {425, 150}},
                                   {{375, 150}, {375, 200}, {380, 195}, {380, 155}, {375, 150}}}));
    // Calls keeps the painting order, so index 0 is the bottom bevel, 1 the right, 2 the top and 3
    // the left. Reordering the polygons in the widget would break these indices.
    std::vector<PaintCall> arrPolygons = objPainter.Calls("Polygon");
    EXPECT_EQ(arrPolygons[1].ulngBrush, Rgb(150, 150, 150));
    EXPECT_EQ(arrPolygons[3].ulngBrush, Rgb(210, 210, 210));
    std::vector<PaintCall> arrTexts = objPainter.Calls("BoxText");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].strText, "OFF");
    EXPECT_EQ(arrTexts[0].intArg, 17);
    EXPECT_FALSE(this->m_ptrButton->Get_blnDrawFrameText());

    this->m_objWindow.Press(380, 160);
    // A fresh painter makes the indices start at 0 again. Pressing swaps the bevel shades: the
    // bottom turns light (210) and the top grey (150), which makes the face look sunken.
    RecordingPainter objDown;
    this->m_ptrButton->OnPaint(&objDown);
    EXPECT_EQ(objDown.Calls("Polygon")[0].ulngBrush, Rgb(210, 210, 210));
    EXPECT_EQ(objDown.Calls("Polygon")[2].ulngBrush, Rgb(150, 150, 150));
    ASSERT_EQ(objDown.Calls("Frame").size(), 1u);
    EXPECT_EQ(objDown.Calls("Frame")[0].ulngPen, Rgb(0, 0, 255));
    EXPECT_EQ(objDown.Calls("BoxText")[0].ulngPen, Rgb(0, 0, 255));
    EXPECT_EQ(objDown.Calls("BoxText")[0].strText, "ON");
    // The painter's own pen and brush come back.
    EXPECT_EQ(objDown.Get_objPen().Get_objColor().ToLongRGB(), Rgb(0, 0, 0));

    // OnPaint returns 1 when it has painted and 0 for a hidden widget.
    this->m_ptrButton->SetVisible(false);
    EXPECT_EQ(this->m_ptrButton->OnPaint(&objDown), 0);
}

// The inner box is the frame less 5 on each side: x 380 to 420, y 155 to 195. Its inclusive height
// is 41, so the split row is trunc(41 / 2 + 155) = 175. The second DrawRect is the lit half, and
// the text box must have the same edges.
TEST(SwitchTest, TheTextGoesIntoTheHalfThatIsLit)
{
    KvSwitch objSwitch;
    EXPECT_EQ(objSwitch.Get_strType(), "KvSwitch");
    objSwitch.Set_objFrame(KvRectI(375, 425, 150, 200));
    RecordingPainter objUp;
    objSwitch.OnPaint(&objUp);
    std::vector<PaintCall> arrRects = objUp.Calls("DrawRect");
    ASSERT_EQ(arrRects.size(), 2u);
    EXPECT_EQ(Box(arrRects[1]), (std::vector<long>{380, 420, 175, 195}));
    EXPECT_EQ(arrRects[1].ulngBrush, Rgb(255, 0, 0));
    EXPECT_EQ(Box(objUp.Calls("BoxText")[0]), (std::vector<long>{380, 420, 175, 195}));

    // The event carries just its type. Called directly, HandleEvent latches the switch without a
    // position having been set.
    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    EXPECT_EQ(objSwitch.HandleEvent(&objPress), 1);
    RecordingPainter objDown;
    objSwitch.OnPaint(&objDown);
    arrRects = objDown.Calls("DrawRect");
    ASSERT_EQ(arrRects.size(), 2u);
    EXPECT_EQ(Box(arrRects[1]), (std::vector<long>{380, 420, 155, 175}));
    EXPECT_EQ(arrRects[1].ulngBrush, Rgb(0, 255, 0));
    EXPECT_EQ(Box(objDown.Calls("BoxText")[0]), (std::vector<long>{380, 420, 155, 175}));
}

// With the frame at 10 to 110 by 10 to 60, the bevels are 5 deep, so the top one spans rows 10 to
// 15 and the probe at row 12 lies within it. The fore brush of 90 must show on the face at (30,
// 20) once the button is pressed; before that the face is 200.
TEST(PushButtonTest, TheCanvasShowsRaisedThenSunkenBevels)
{
    KvPushButton objButton;
    EXPECT_EQ(objButton.Get_strType(), "KvPushButton");
    objButton.Set_objFrame(KvRectI(10, 110, 10, 60));
    objButton.Set_objForeBrush(KvBrush(KvColor(90, 90, 90, 255), SolidPattern));
    // Probes inside each bevel, away from the outlines and the corners.
    const int arrTop[2] = {60, 12}, arrLeft[2] = {12, 35}, arrBottom[2] = {60, 58}, arrRight[2] = {108, 35};
    kvtest::PixelCanvas objUp(130, 80);
    objUp.Paint(objButton);
    objUp.Expect("released", {{arrTop[0], arrTop[1], RGB(210, 210, 210)},
                              {arrLeft[0], arrLeft[1], RGB(210, 210, 210)},
                              {arrBottom[0], arrBottom[1], RGB(150, 150, 150)},
                              {arrRight[0], arrRight[1], RGB(150, 150, 150)},
                              {30, 20, RGB(200, 200, 200)}});

    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    objButton.HandleEvent(&objPress);
    kvtest::PixelCanvas objDown(130, 80);
    objDown.Paint(objButton);
    // The probes move one pixel inwards, for example from (60, 12) to (60, 13), away from the blue
    // outline on row 10 and column 10 but still inside the bevels.
    objDown.Expect("pressed", {{arrTop[0], arrTop[1] + 1, RGB(150, 150, 150)},
                               {arrLeft[0] + 1, arrLeft[1], RGB(150, 150, 150)},
                               {arrBottom[0], arrBottom[1] - 1, RGB(210, 210, 210)},
                               {arrRight[0] - 1, arrRight[1], RGB(210, 210, 210)},
                               {60, 10, RGB(0, 0, 255)},
                               {10, 35, RGB(0, 0, 255)},
                               {30, 20, RGB(90, 90, 90)}});
}

// The inner box spans rows 15 to 55 and splits at row 35, so the probe at row 48 is in the lower
// half and those at 25 and 22 are in the upper. The half that is not lit shows the plain face
// colour, 200.
TEST(SwitchTest, TheCanvasShowsARedLowerHalfThenAGreenUpperHalf)
{
    KvSwitch objSwitch;
    objSwitch.Set_objFrame(KvRectI(10, 110, 10, 60));
    kvtest::PixelCanvas objUp(130, 80);
    objUp.Paint(objSwitch);
    // Split row trunc(41 / 2 + 15) = 35.
    objUp.Expect("released", {{25, 48, RGB(255, 0, 0)}, {25, 25, RGB(200, 200, 200)}, {60, 12, RGB(210, 210, 210)}});

    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    objSwitch.HandleEvent(&objPress);
    kvtest::PixelCanvas objDown(130, 80);
    objDown.Paint(objSwitch);
    objDown.Expect("pressed", {{25, 22, RGB(0, 255, 0)}, {25, 48, RGB(200, 200, 200)}, {60, 13, RGB(150, 150, 150)},
                               {60, 10, RGB(0, 0, 255)}});
}

// The inner box spans y 35 to 75 and splits at trunc(41 / 2 + 35) = 55, so the pixel at y 70 reads
// the lower half and the one at y 42 the upper.
TEST(SwitchWindowTest, APressTurnsTheSwitchGreen)
{
    kvtest::RunWithWatchdog([] {
        KvDialog objDialog;
        auto* ptrSwitch = new KvSwitch(&objDialog);
        ptrSwitch->Set_objFrame(KvRectI(40, 140, 30, 80));
        objDialog.AddSubWidget(ptrSwitch);
        objDialog.Set_objFrame(KvRectI(0, 299, 0, 199));
        HWND hwnd = objDialog.Get_winID();
        // The window paints in response to messages, so its pixels can be read only after it has
        // gone idle. The same wait follows the injected click.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 55, 70), RGB(255, 0, 0));
        EXPECT_NE(kvp::testing::WindowPixel(hwnd, 55, 42), RGB(0, 255, 0));

        // The point (60, 50) is in client coordinates, inside the switch. Injected mouse input
        // takes screen coordinates, hence the conversion.
        POINT objPoint{60, 50};
        ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(ptrSwitch->Get_strText(), "ON");
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 55, 42), RGB(0, 255, 0));
        EXPECT_NE(kvp::testing::WindowPixel(hwnd, 55, 70), RGB(255, 0, 0));
        kvp::testing::ResetInput();
        // Closing comes before deleting, so the switch still exists for as long as the window can
        // paint it or send it events.
        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}
