// Slider and progress bar: layout of bar and thumb, dragging, steps, the
// signals, and painting with an empty range.

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "kvcore/KvEvent.h"
#include "kvcore/KvObject.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvSlider.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvEventType;
using KV::KvCore::KvRectI;
using KV::KvGui::KvProgressBar;
using KV::KvGui::KvSlider;
using kvtest::RecordingPainter;

namespace {

// Using-declarations make the slider's drag flag and thumb layout public, so tests can read them
// directly. OnPaint is what fills the thumb members, so a test has to paint before it relies on
// them or tries to grab the thumb.
class SliderProbe : public KvSlider {
public:
    using KvSlider::m_blnDragging;
    using KvSlider::m_objThumbPos;
    using KvSlider::m_objThumbRect;
};

// Exposes the filled part of the bar in the same way. Like the thumb, it is laid out by painting,
// so read it after a paint.
class ProgressProbe : public KvProgressBar {
public:
    using KvProgressBar::m_objFillRect;
};

// Keeps each emission in arrival order, repeats included. Comparing a whole list therefore checks
// the number of signals as well as their values.
struct Listener : KV::KvCore::KvObject {
    std::vector<int> m_arrValues;
    std::vector<std::pair<int, int>> m_arrRanges;
    void OnValue(int intValue) { m_arrValues.push_back(intValue); }
    void OnRange(int intMin, int intMax) { m_arrRanges.emplace_back(intMin, intMax); }
    // Records from this call on. Tests that set a start value or paint first do so before
    // connecting, which keeps the set-up out of the lists.
    void Listen(KvSlider& objSlider)
    {
        objSlider.m_sigValueChanged.SlotConnect(this, &Listener::OnValue);
        objSlider.m_sigRangeChanged.SlotConnect(this, &Listener::OnRange);
    }
};

KvEvent Event(KvEventType objType, double dblX, double dblY)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos.x = dblX;
    objEvent.m_objPos.y = dblY;
    return objEvent;
}

// Hands back HandleEvent's own result, which is 1 for an event the slider took and 0 for one it
// left.
int Send(KvSlider& objSlider, KvEventType objType, double dblX, double dblY)
{
    KvEvent objEvent = Event(objType, dblX, dblY);
    return objSlider.HandleEvent(&objEvent);
}

// The edges come in the order KvRectI's constructor takes them: both x, then both y. EXPECT rather
// than ASSERT lets one run report each edge that is wrong.
void ExpectRect(const KvRectI& objRect, long x0, long x1, long y0, long y1)
{
    EXPECT_EQ(objRect.xMin, x0);
    EXPECT_EQ(objRect.xMax, x1);
    EXPECT_EQ(objRect.yMin, y0);
    EXPECT_EQ(objRect.yMax, y1);
}

// Colours as the canvas reads them back: black for outlines and the value line, white for
// untouched canvas, blue for the thumb, grey for the bar.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(150, 150, 150);

} // namespace

TEST(Slider, NewSliderPaintsItsBarAndThumbAtTheStart)
{
    SliderProbe objSlider;
    EXPECT_EQ(objSlider.Get_intMin(), 0);
    EXPECT_EQ(objSlider.Get_intMax(), 100);
    EXPECT_EQ(objSlider.Get_intValue(), 0);
    EXPECT_EQ(objSlider.Get_strType(), "KvWidget");
    objSlider.Set_objFrame(KvRectI(0, 200, 10, 40));
    RecordingPainter objPainter;
    // ASSERT, because the rectangles below mean nothing unless this paint has laid them out.
    ASSERT_EQ(objSlider.OnPaint(&objPainter), 1);

    // The frame goes in 30 high (10 to 40) and painting cuts it to 25, so yMax becomes 35. The
    // thumb is 10 wide and centred on the value's x, so at x 0 its left half reaches to -5,
    // outside the frame.
    ExpectRect(objSlider.Get_objFrame(), 0, 200, 10, 35);
    ExpectRect(objSlider.m_objThumbRect, -5, 5, 10, 35);
    EXPECT_EQ(objSlider.m_objThumbPos.x, 0);
    EXPECT_EQ(objSlider.m_objThumbPos.y, 10);

    // A grey bar, the blue thumb round x 0 and its black line.
    kvtest::PixelCanvas objCanvas(210, 50);
    objCanvas.Paint(objSlider);
    // Row 38 lay inside the frame as it was set but lies below the shortened one, so it has to
    // stay white.
    objCanvas.Expect("new slider", {{100, 20, kGrey}, {199, 20, kBlack}, {0, 20, kBlack}, {3, 20, kBlue},
                                    {100, 38, kWhite}});
}

TEST(Slider, ThumbFollowsTheValueInsideTheRange)
{
    struct Row {
        int intMin, intMax, intValue;
        int intX;
    };
    // The expected x is (value - min) / (max - min) * 200. For 100 in 50..150 that is 50 / 100 *
    // 200 = 100, and for 40 in 0..100 it is 80. The ranges starting at 50 would fail if the
    // minimum were not subtracted.
    const Row arrRows[] = {{50, 150, 100, 100}, {50, 150, 150, 200}, {50, 150, 50, 0}, {0, 100, 40, 80}};
    for (const Row& objRow : arrRows) {
        SCOPED_TRACE(std::to_string(objRow.intMin) + ".." + std::to_string(objRow.intMax) + " value " +
                     std::to_string(objRow.intValue));
        KvSlider objSlider;
        objSlider.Set_objFrame(KvRectI(0, 200, 0, 25));
        objSlider.SetRange(objRow.intMin, objRow.intMax);
        objSlider.Set_intValue(objRow.intValue);
        kvtest::PixelCanvas objCanvas(210, 30);
        objCanvas.Paint(objSlider);
        // The black line on x, the blue thumb on either side.
        objCanvas.Expect("thumb", {{objRow.intX, 12, kBlack}, {objRow.intX + 2, 12, kBlue}, {objRow.intX + 3, 12, kBlue}});
        // With the thumb at x 0, three pixels to the left would be off the canvas.
        if (objRow.intX >= 3)
            objCanvas.Expect("thumb's left", {{objRow.intX - 3, 12, kBlue}});
    }
}

TEST(Slider, InvisibleOrWithoutPainterPaintsNothing)
{
    KvSlider objSlider;
    // The slider is still visible here, so the missing painter alone accounts for the 0. Below,
    // the painter is there and the hidden state alone accounts for it.
    EXPECT_EQ(objSlider.OnPaint(nullptr), 0);
    objSlider.SetVisible(false);
    RecordingPainter objPainter;
    EXPECT_EQ(objSlider.OnPaint(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
}

// Gives each drag test a slider that has been painted once, with its thumb at -5..5 and value 0.
// The listener connects last, so its lists start empty.
class SliderDrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objSlider.Set_objFrame(KvRectI(0, 200, 0, 40));
        m_objSlider.OnPaint(&m_objPainter);
        m_objListener.Listen(m_objSlider);
    }
    SliderProbe m_objSlider;
    RecordingPainter m_objPainter;
    Listener m_objListener;
};

TEST_F(SliderDrag, DragOnTheThumbSetsTheValueFromX)
{
    // The position is a fraction inside the thumb. The press only starts the drag and emits
    // nothing: the first value recorded is the 50 from the move, 100 / 200 of the range 0..100.
    EXPECT_EQ(Send(m_objSlider, KV::KvCore::MouseLeftPress, 2.4, 12), 1);
    EXPECT_TRUE(m_objSlider.m_blnDragging);
    EXPECT_EQ(Send(m_objSlider, KV::KvCore::MouseMove, 100, 12), 1);
    EXPECT_EQ(m_objSlider.Get_intValue(), 50);
    EXPECT_EQ(m_objListener.m_arrValues, (std::vector<int>{50}));
    // Outside the bar the drag holds the value at the nearer end.
    Send(m_objSlider, KV::KvCore::MouseMove, 300, 80);
    EXPECT_EQ(m_objSlider.Get_intValue(), 100);
    Send(m_objSlider, KV::KvCore::MouseMove, -50, 12);
    EXPECT_EQ(m_objSlider.Get_intValue(), 0);
    // The release ends the drag even though the pointer is far outside the bar.
    EXPECT_EQ(Send(m_objSlider, KV::KvCore::MouseLeftRelease, 500, 500), 1);
    EXPECT_FALSE(m_objSlider.m_blnDragging);
    // During a drag, x 150 would give 75. After the release the value stays 0, and the list below
    // shows that neither the release nor this move emitted.
    Send(m_objSlider, KV::KvCore::MouseMove, 150, 12);
    EXPECT_EQ(m_objSlider.Get_intValue(), 0);
    EXPECT_EQ(m_objListener.m_arrValues, (std::vector<int>{50, 100, 0}));
}

TEST_F(SliderDrag, PressBesideTheThumbStartsNothing)
{
    // x 50 is on the bar but outside the thumb's -5..5. The slider still takes the press and
    // returns 1, so the result does not tell whether a drag began; the flag does.
    EXPECT_EQ(Send(m_objSlider, KV::KvCore::MouseLeftPress, 50, 12), 1);
    EXPECT_FALSE(m_objSlider.m_blnDragging);
    EXPECT_EQ(Send(m_objSlider, KV::KvCore::MouseMove, 100, 12), 1);
    EXPECT_EQ(m_objSlider.Get_intValue(), 0);
    EXPECT_TRUE(m_objListener.m_arrValues.empty());
    // This point is on the thumb, so it is the right button that makes the slider leave the event.
    EXPECT_EQ(Send(m_objSlider, KV::KvCore::MouseRightPress, 2, 12), 0);
    EXPECT_EQ(m_objSlider.HandleEvent(nullptr), 0);
}

TEST(Slider, NoDragBeforeTheFirstPaint)
{
    SliderProbe objSlider;
    objSlider.Set_objFrame(KvRectI(0, 200, 0, 25));
    // Not even the one pixel of the unpainted thumb rectangle (0, 0, 0, 0).
    EXPECT_EQ(Send(objSlider, KV::KvCore::MouseLeftPress, 0, 0), 1);
    EXPECT_FALSE(objSlider.m_blnDragging);
}

// Steps stop at the end they move towards: 95 + 10 stops at 100 and 5 - 10 at 0. A start outside
// the range is not pulled in first, so 150 - 10 gives 140, still above the maximum. A step at the
// end, such as 100 up by 1, leaves the value alone but still emits it.
TEST(Slider, StepsClampAndAlwaysEmit)
{
    struct Row {
        int intStart;
        bool blnUp;
        int intStep;
        int intResult;
    };
    const Row arrRows[] = {{95, true, 10, 100}, {5, false, 10, 0}, {100, true, 1, 100}, {0, false, 1, 0},
                           {40, true, 5, 45},   {40, false, 5, 35}, {150, false, 10, 140}};
    for (const Row& objRow : arrRows) {
        KvSlider objSlider;
        // Set before the listener connects; otherwise the start value would be recorded ahead of
        // the step's result.
        objSlider.Set_intValue(objRow.intStart);
        Listener objListener;
        objListener.Listen(objSlider);
        if (objRow.blnUp)
            objSlider.Increment(objRow.intStep);
        else
            objSlider.Decrement(objRow.intStep);
        EXPECT_EQ(objSlider.Get_intValue(), objRow.intResult);
        EXPECT_EQ(objListener.m_arrValues, (std::vector<int>{objRow.intResult}));
    }
}

// INT_MAX - 1 plus INT_MAX does not fit in an int, and signed overflow is undefined behaviour. The
// step therefore has to be limited without forming that sum in int, and the same holds downwards
// from INT_MIN + 1.
TEST(Slider, StepsAtTheIntegerEndsDoNotOverflow)
{
    KvSlider objSlider;
    objSlider.SetRange(INT_MIN, INT_MAX);
    objSlider.Set_intValue(INT_MAX - 1);
    objSlider.Increment(INT_MAX);
    EXPECT_EQ(objSlider.Get_intValue(), INT_MAX);
    objSlider.Set_intValue(INT_MIN + 1);
    objSlider.Decrement(INT_MAX);
    EXPECT_EQ(objSlider.Get_intValue(), INT_MIN);
}

TEST(Slider, SettersStoreUnclampedAndEmit)
{
    KvSlider objSlider;
    Listener objListener;
    objListener.Listen(objSlider);
    objSlider.Set_intValue(150);
    EXPECT_EQ(objSlider.Get_intValue(), 150);
    // The value is above the maximum of 100, so being at the maximum means reaching or passing it,
    // not equalling it.
    EXPECT_TRUE(objSlider.IsAtMaximum());
    EXPECT_FALSE(objSlider.IsAtMinimum());
    // Setting the same value again emits again, which is why the list holds 150 twice.
    objSlider.Set_intValue(150);
    EXPECT_EQ(objListener.m_arrValues, (std::vector<int>{150, 150}));

    // Each range setter emits both ends, the unchanged one included: after 10..20, a new maximum
    // of 30 gives (10, 30).
    objSlider.SetRange(10, 20);
    objSlider.Set_intMax(30);
    objSlider.Set_intMin(-5);
    EXPECT_EQ(objListener.m_arrRanges, (std::vector<std::pair<int, int>>{{10, 20}, {10, 30}, {-5, 30}}));
}

TEST(Slider, CopyTakesTheStateButNotTheConnections)
{
    KvSlider objSlider;
    objSlider.SetRange(3, 9);
    objSlider.Set_intValue(7);
    Listener objListener;
    objListener.Listen(objSlider);
    KvSlider objCopy(objSlider);
    EXPECT_EQ(objCopy.Get_intMin(), 3);
    EXPECT_EQ(objCopy.Get_intMax(), 9);
    EXPECT_EQ(objCopy.Get_intValue(), 7);
    // Moves the copy from 7 to 8. The listener is connected to the original alone, so it has to
    // stay silent.
    objCopy.Increment(1);
    EXPECT_TRUE(objListener.m_arrValues.empty());
}

// An empty or inverted range has no fraction: the thumb sits at the start,
// and a drag gives the minimum. Under UBSan these would otherwise convert
// NaN or infinity to int.
TEST(Slider, EmptyRangesAndFramesPaintAndDragAtTheStart)
{
    struct Row {
        int intMin, intMax, intValue;
    };
    // An empty range, an empty one with the value above it, an inverted one, and the widest, whose
    // length INT_MAX - INT_MIN is itself too large for an int.
    const Row arrRows[] = {{0, 0, 0}, {5, 5, 9}, {10, 0, 5}, {INT_MIN, INT_MAX, INT_MAX}};
    for (const Row& objRow : arrRows) {
        SliderProbe objSlider;
        objSlider.Set_objFrame(KvRectI(20, 220, 0, 25));
        objSlider.SetRange(objRow.intMin, objRow.intMax);
        objSlider.Set_intValue(objRow.intValue);
        kvtest::PixelCanvas objCanvas(240, 30);
        ASSERT_EQ(objCanvas.Paint(objSlider), 1);
        // In the widest range the value equals the maximum, so the thumb is at the right end, 220.
        // The other rows have no fraction and put it at the left end, 20.
        const long lngExpected = objRow.intMax > objRow.intMin ? 220 : 20;
        objCanvas.Expect("thumb line", {{static_cast<int>(lngExpected), 12, kBlack}});
        // Pressing on the line just painted must hit the thumb, wherever the row has put it.
        Send(objSlider, KV::KvCore::MouseLeftPress, static_cast<double>(lngExpected), 5);
        ASSERT_TRUE(objSlider.m_blnDragging);
        Send(objSlider, KV::KvCore::MouseMove, 120, 5);
        // For the inverted range 10..0 the drag gives 10, the minimum as set, not the smaller of
        // the two ends.
        if (objRow.intMax <= objRow.intMin) {
            EXPECT_EQ(objSlider.Get_intValue(), objRow.intMin);
        }
    }

    SliderProbe objFlat;
    // Here the width is zero, so a drag has no length to divide by. The thumb can still be grabbed
    // at x 20, and a move to 60 gives the minimum, 0.
    objFlat.Set_objFrame(KvRectI(20, 20, 0, 25));
    RecordingPainter objPainter;
    objFlat.OnPaint(&objPainter);
    Send(objFlat, KV::KvCore::MouseLeftPress, 20, 5);
    ASSERT_TRUE(objFlat.m_blnDragging);
    Send(objFlat, KV::KvCore::MouseMove, 60, 5);
    EXPECT_EQ(objFlat.Get_intValue(), 0);
}

TEST(ProgressBar, TakesNoInput)
{
    KvProgressBar objBar;
    const KvEventType arrTypes[] = {KV::KvCore::MouseLeftPress, KV::KvCore::MouseMove, KV::KvCore::MouseLeftRelease,
                                    KV::KvCore::KeyPress};
    for (KvEventType objType : arrTypes) {
        KvEvent objEvent = Event(objType, 1, 1);
        EXPECT_EQ(objBar.HandleEvent(&objEvent), 0);
    }
    EXPECT_EQ(objBar.HandleEvent(nullptr), 0);
}

// The value 50 of 0..100 fills half of the 200 wide frame, up to x 100. The fill is inset by 5 at
// top and bottom: the frame is cut to 10..35, which leaves 15..30.
TEST(ProgressBar, FillsUpToTheValueWithTheGradient)
{
    ProgressProbe objBar;
    EXPECT_EQ(objBar.Get_intMin(), 0);
    EXPECT_EQ(objBar.Get_intMax(), 100);
    objBar.Set_objFrame(KvRectI(0, 200, 10, 40));
    objBar.Set_intValue(50);
    kvtest::PixelCanvas objCanvas(210, 50);
    ASSERT_EQ(objCanvas.Paint(objBar), 1);
    ExpectRect(objBar.m_objFillRect, 0, 100, 15, 30);
    ExpectRect(objBar.Get_objFrame(), 0, 200, 10, 35);
    // Blue turning green up to the value, in a black frame; the grey bar
    // beyond; the black line at the value.
    const COLORREF objStart = objCanvas.At(3, 22);
    // Both samples lie a few pixels inside the fill's black outline. Only the stronger channel is
    // compared, so the exact shades of the gradient may change.
    const COLORREF objEnd = objCanvas.At(96, 22);
    EXPECT_GT(GetBValue(objStart), GetGValue(objStart)) << kvtest::ColorText(objStart);
    EXPECT_GT(GetGValue(objEnd), GetBValue(objEnd)) << kvtest::ColorText(objEnd);
    // Row 15 is the top edge of the fill, and row 12 is the strip of bare bar above it.
    objCanvas.Expect("progress", {{50, 15, kBlack}, {150, 22, kGrey}, {100, 22, kBlack}, {50, 12, kGrey}});
}

TEST(ProgressBar, EmptyRangeFillsNothing)
{
    ProgressProbe objBar;
    // The range has length zero, so the fill collapses to no width at the frame's left edge, 30,
    // while its height is laid out as usual.
    objBar.SetRange(7, 7);
    objBar.Set_objFrame(KvRectI(30, 230, 0, 25));
    RecordingPainter objPainter;
    ASSERT_EQ(objBar.OnPaint(&objPainter), 1);
    ExpectRect(objBar.m_objFillRect, 30, 30, 5, 20);
}
