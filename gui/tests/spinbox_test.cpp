// Spin box: layout of text box and buttons, the presses and their steps,
// the signals, and what the event manager's hit test reaches.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kvcore/KvEvent.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPoint3DI.h"
#include "kvgui/KvSpinBox.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvEventType;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvGui::KvSpinBox;
using kvtest::RecordingPainter;

namespace {

// Opens up the three rectangles that painting lays out. Presses are tested against the button
// rectangles, so they depend on a paint having run.
class SpinProbe : public KvSpinBox {
public:
    using KvSpinBox::m_objDownRect;
    using KvSpinBox::m_objTextRect;
    using KvSpinBox::m_objUpRect;
};

// Records emissions in order, repeats included. Each test connects just the slot for the signal it
// checks.
struct Listener : KV::KvCore::KvObject {
    std::vector<int> m_arrValues;
    std::vector<std::pair<int, int>> m_arrRanges;
    void OnValue(int intValue) { m_arrValues.push_back(intValue); }
    void OnRange(int intMin, int intMax) { m_arrRanges.emplace_back(intMin, intMax); }
};

// Sends a left press unless another type is given, and returns 1 if the box took the event, 0 if
// not.
int Press(KvSpinBox& objBox, double dblX, double dblY, KvEventType objType = KV::KvCore::MouseLeftPress)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos.x = dblX;
    objEvent.m_objPos.y = dblY;
    return objBox.HandleEvent(&objEvent);
}

// Turns a rectangle into a list, xMin, xMax, yMin, yMax, so one comparison covers the four edges
// and a failure prints them together.
std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

// Starts each test with a painted box at 85. The value is set before the listener connects, so 85
// is not recorded, and a failed paint stops the test before its body runs.
class SpinBoxLaidOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objBox.Set_objFrame(KvRectI(50, 200, 400, 425));
        m_objBox.Set_intValue(85);
        ASSERT_EQ(m_objBox.OnPaint(&m_objPainter), 1);
        m_objBox.m_sigValueChanged.SlotConnect(&m_objListener, &Listener::OnValue);
    }
    SpinProbe m_objBox;
    RecordingPainter m_objPainter;
    Listener m_objListener;
};

} // namespace

// The text keeps the frame as it was set, and the buttons are added to its right, 25 wide and 15
// high each. The frame grows to x 225 to take them in but keeps its bottom at 425, so the down
// button reaches 5 rows below it.
TEST_F(SpinBoxLaidOut, PaintLaysOutTextAndButtonsAndWidensTheFrame)
{
    EXPECT_EQ(Edges(m_objBox.m_objTextRect), (std::vector<long>{50, 200, 400, 425}));
    EXPECT_EQ(Edges(m_objBox.m_objUpRect), (std::vector<long>{200, 225, 400, 415}));
    EXPECT_EQ(Edges(m_objBox.m_objDownRect), (std::vector<long>{200, 225, 415, 430}));
    EXPECT_EQ(Edges(m_objBox.Get_objFrame()), (std::vector<long>{50, 225, 400, 425}));

    // The text field in the back brush with the value in black, two grey
    // buttons with black arrows.
    kvtest::PixelCanvas objCanvas(240, 440);
    // The second paint of this box, after the fixture's. The buttons are still at 200..225 and x
    // 235 is white, so painting again does not widen the frame further.
    ASSERT_EQ(objCanvas.Paint(m_objBox), 1);
    // ToLongRGB has red in the high byte of its three, while a COLORREF has it in the lowest, so
    // the channels are taken apart and put together again.
    const unsigned long ulngBack = m_objBox.Get_objBackBrush().Get_objColor().ToLongRGB();
    const COLORREF objField = RGB((ulngBack >> 16) & 0xFF, (ulngBack >> 8) & 0xFF, ulngBack & 0xFF);
    const COLORREF objGrey = RGB(150, 150, 150);
    const COLORREF objBlack = RGB(0, 0, 0);
    objCanvas.Expect("spin box", {{150, 412, objField},
                                  {50, 400, objBlack},
                                  {203, 402, objGrey},
                                  {203, 427, objGrey},
                                  {212, 409, objBlack},
                                  {212, 421, objBlack},
                                  {235, 412, RGB(255, 255, 255)}});
    // Counts black pixels instead of naming some, since the shape of the digits depends on the
    // font. The area starts inside the border, whose black would otherwise count.
    EXPECT_GT(objCanvas.Count(55, 402, 80, 422, objBlack), 0) << objCanvas.Picture(65, 412, 12);
}

TEST_F(SpinBoxLaidOut, PressesOnTheButtonsStepOnceEach)
{
    // The rows share one box, so each result builds on the one before: 85, 86, 85, 86, 85. The
    // edges belong to the buttons: (225, 430), the far corner of the down button, still steps,
    // while x 226 is one past the up button and does not.
    struct Row {
        double dblX, dblY;
        int intResult;
        int intTaken;
    };
    // (210, 415) lies on both buttons: the up button is tested first.
    const Row arrRows[] = {{210, 405, 86, 1}, {210, 420, 85, 1}, {210, 415, 86, 1}, {225, 430, 85, 1},
                           {100, 410, 85, 0}, {226, 405, 85, 0}};
    std::vector<int> arrEmitted;
    for (const Row& objRow : arrRows) {
        EXPECT_EQ(Press(m_objBox, objRow.dblX, objRow.dblY), objRow.intTaken) << objRow.dblX << "," << objRow.dblY;
        EXPECT_EQ(m_objBox.Get_intValue(), objRow.intResult);
        // A press the box did not take must not emit either, so only taken ones are expected in
        // the list.
        if (objRow.intTaken)
            arrEmitted.push_back(objRow.intResult);
    }
    EXPECT_EQ(m_objListener.m_arrValues, arrEmitted);
    // The point is on the up button, but stepping belongs to the press, so the release is left
    // alone.
    EXPECT_EQ(Press(m_objBox, 210, 405, KV::KvCore::MouseLeftRelease), 0);
    EXPECT_EQ(m_objBox.HandleEvent(nullptr), 0);
}

TEST_F(SpinBoxLaidOut, TheHitTestStopsAtTheFrame)
{
    // The lowest rows of the down button lie below the frame.
    EXPECT_EQ(m_objBox.SetFocusWidget(KvPoint3DI(210, 420, 0)), &m_objBox);
    // Row 428 is on the down button, which ends at 430, but below the frame's 425. HandleEvent
    // would step for a press there, yet the hit test finds no widget.
    EXPECT_EQ(m_objBox.SetFocusWidget(KvPoint3DI(210, 428, 0)), nullptr);
}

TEST_F(SpinBoxLaidOut, DeltaAndEndsOfTheRange)
{
    m_objBox.Set_intDelta(5);
    // Changing the step size emits no value signal.
    EXPECT_FALSE(m_objListener.m_arrValues.size());
    Press(m_objBox, 210, 405);
    EXPECT_EQ(m_objBox.Get_intValue(), 90);
    m_objBox.Set_intValue(100);
    // 100 + 5 stays at 100 and is emitted again, so the list below has 100 twice: once from the
    // setter and once from this press.
    Press(m_objBox, 210, 405);
    EXPECT_EQ(m_objBox.Get_intValue(), 100);
    m_objBox.Set_intValue(3);
    // 3 - 5 would be -2 and stops at the minimum, 0.
    Press(m_objBox, 210, 420);
    EXPECT_EQ(m_objBox.Get_intValue(), 0);
    EXPECT_EQ(m_objListener.m_arrValues, (std::vector<int>{90, 100, 100, 3, 0}));
}

TEST(SpinBox, NewBoxAndItsSetters)
{
    KvSpinBox objBox;
    EXPECT_EQ(objBox.Get_strType(), "KvFrame");
    EXPECT_EQ(objBox.Get_intMin(), 0);
    EXPECT_EQ(objBox.Get_intMax(), 100);
    EXPECT_EQ(objBox.Get_intDelta(), 1);
    // Clears the flag first, so the check after Set_intDelta shows that a new step size does not
    // mark the box as modified.
    objBox.SetModified(false);
    objBox.Set_intDelta(4);
    EXPECT_FALSE(objBox.IsModified());

    Listener objListener;
    objBox.m_sigRangeChanged.SlotConnect(&objListener, &Listener::OnRange);
    objBox.SetRange(10, 20);
    objBox.Set_intMax(30);
    objBox.Set_intMin(0);
    EXPECT_EQ(objListener.m_arrRanges, (std::vector<std::pair<int, int>>{{10, 20}, {10, 30}, {0, 30}}));

    // The setter stores -3 as it is, although the minimum is 0. It counts as at the minimum
    // because it lies below it, and the painted text shows the stored number.
    objBox.Set_intValue(-3);
    EXPECT_EQ(objBox.Get_intValue(), -3);
    EXPECT_TRUE(objBox.IsAtMinimum());
    objBox.Set_objFrame(KvRectI(0, 150, 0, 25));
    RecordingPainter objPainter;
    objBox.OnPaint(&objPainter);
    // ASSERT, because the next line indexes the first text call.
    ASSERT_EQ(objPainter.Calls("Text").size(), 1u);
    EXPECT_EQ(objPainter.Calls("Text")[0].strText, "-3");
}

TEST(SpinBox, NoButtonBeforeTheFirstPaint)
{
    KvSpinBox objBox;
    objBox.Set_objFrame(KvRectI(0, 150, 0, 25));
    EXPECT_EQ(Press(objBox, 0, 0), 0);
    // With this frame a paint would put the up button at 150..175, so (160, 5) would step. Without
    // one there is no button there to hit.
    EXPECT_EQ(Press(objBox, 160, 5), 0);
    EXPECT_EQ(objBox.Get_intValue(), 0);
}

TEST(SpinBox, InvisibleOrWithoutPainterPaintsNothing)
{
    KvSpinBox objBox;
    EXPECT_EQ(objBox.OnPaint(nullptr), 0);
    // A real painter is passed from here on, so the 0 comes from the box being hidden.
    objBox.Hide();
    RecordingPainter objPainter;
    EXPECT_EQ(objBox.OnPaint(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
}
