// Horizontal and vertical scroll bars: layout of buttons, track and bevels,
// arrow and page steps, the narrow layout, painting, empty ranges.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kvcore/KvEvent.h"
#include "kvcore/KvObject.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvVertScrollBar.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvEventType;
using KV::KvCore::KvRectI;
using KV::KvGui::KvHorizScrollBar;
using KV::KvGui::KvSlider;
using KV::KvGui::KvVertScrollBar;
using kvtest::RecordingPainter;

namespace {

// Re-exports the bar's layout members as public through using-declarations, so a test reads the
// rectangles, bevels and thumb point the bar itself computed. It overrides nothing, so the
// behaviour stays that of the bar.
template <class Bar>
class Probe : public Bar {
public:
    using Bar::m_objDecArrowRect;
    using Bar::m_objDecBevelBottom;
    using Bar::m_objDecBevelLeft;
    using Bar::m_objIncArrowRect;
    using Bar::m_objIncBevelTop;
    using Bar::m_objThumbPoint;
    using Bar::m_objTrackRect;
};
using HorizProbe = Probe<KvHorizScrollBar>;
using VertProbe = Probe<KvVertScrollBar>;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kLight = RGB(210, 210, 210);
constexpr COLORREF kDark = RGB(150, 150, 150);
constexpr COLORREF kTrack = RGB(200, 200, 200);

// Keeps each emitted value in order, so a second emission for one press shows up as an extra
// entry.
struct Listener : KV::KvCore::KvObject {
    std::vector<int> m_arrValues;
    void OnValue(int intValue) { m_arrValues.push_back(intValue); }
};

// Builds an event with just a type and a position and hands it straight to the bar. The result is
// passed back because the tests tell a handled event (1) from an ignored one (0) by it.
int Press(KvSlider& objBar, double dblX, double dblY, KvEventType objType = KV::KvCore::MouseLeftPress)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos.x = dblX;
    objEvent.m_objPos.y = dblY;
    return objBar.HandleEvent(&objEvent);
}

std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

std::vector<std::pair<long, long>> Points(KV::KvCore::KvPolylineI& objLine)
{
    std::vector<std::pair<long, long>> arrOut;
    for (unsigned int i = 0; i < objLine.Size(); ++i)
        arrOut.emplace_back(objLine.At(i).x, objLine.At(i).y);
    return arrOut;
}

} // namespace

// The frame is 25 rows high (0 to 24), and each button is a square of that side: the left one
// spans 0 to 25, the right one 299 - 25 = 274 to 299. The track takes what is left between them,
// 25 to 274, which is 249 long.
TEST(HorizScrollBar, FrameLaysOutButtonsTrackAndBevels)
{
    HorizProbe objBar;
    // The default step of -1 means no fixed step: the arrows then derive theirs from the range, as
    // the table test below shows.
    EXPECT_EQ(objBar.Get_intDelta(), -1);
    EXPECT_EQ(objBar.Get_intMax(), 100);
    objBar.Set_objFrame(KvRectI(0, 299, 0, 24));
    EXPECT_EQ(Edges(objBar.m_objDecArrowRect), (std::vector<long>{0, 25, 0, 25}));
    EXPECT_EQ(Edges(objBar.m_objIncArrowRect), (std::vector<long>{274, 299, 0, 25}));
    EXPECT_EQ(Edges(objBar.m_objTrackRect), (std::vector<long>{25, 274, 0, 25}));
    // Each bevel is a closed outline, its first point repeated at the end. The inner edge lies 5
    // pixels in from both sides, so the corners (25, 25) and (0, 25) lead to (20, 20) and (5, 20).
    EXPECT_EQ(Points(objBar.m_objDecBevelBottom),
              (std::vector<std::pair<long, long>>{{0, 25}, {25, 25}, {20, 20}, {5, 20}, {0, 25}}));
    EXPECT_EQ(Points(objBar.m_objDecBevelLeft),
              (std::vector<std::pair<long, long>>{{0, 0}, {0, 25}, {5, 20}, {5, 5}, {0, 0}}));
    EXPECT_EQ(Points(objBar.m_objIncBevelTop),
              (std::vector<std::pair<long, long>>{{299, 0}, {274, 0}, {279, 5}, {294, 5}, {299, 0}}));
    EXPECT_EQ(objBar.Get_objPos().x, 0);
}

TEST(HorizScrollBar, PaintsButtonsTrackBevelsArrowsAndThumb)
{
    HorizProbe objBar;
    objBar.Set_objFrame(KvRectI(0, 299, 0, 24));
    objBar.Set_intValue(40);
    // The canvas is larger than the bar, so the sample at column 305 shows that nothing is painted
    // past the frame.
    kvtest::PixelCanvas objCanvas(310, 30);
    ASSERT_EQ(objCanvas.Paint(objBar), 1);
    // Raised buttons (light above, dark below and right) with black
    // arrows, the light grey track, the blue thumb with its black line at
    // 25 + gRound(249 * 0.4) = 125.
    objCanvas.Expect("horizontal bar", {{12, 2, kLight},
                                        {12, 22, kDark},
                                        {12, 12, kBlack},
                                        {286, 2, kLight},
                                        {297, 12, kDark},
                                        {286, 12, kBlack},
                                        {60, 12, kTrack},
                                        {200, 12, kTrack},
                                        {125, 12, kBlack},
                                        {121, 12, kBlue},
                                        {128, 12, kBlue},
                                        {305, 12, kWhite}});
    EXPECT_EQ(objBar.m_objThumbPoint.x, 125);
}

// Checks how a step is chosen. Without a positive delta the arrow moves a twentieth of the maximum
// and the page a tenth: 100 gives 5 and 10, 1000 gives 50 and 100. A maximum of 7 would give less
// than 1, so both steps are raised to 1. A delta of 2 replaces the arrow step but leaves the page
// at 10, and a delta of 0 counts as unset.
TEST(HorizScrollBar, ArrowAndPageStepsFollowTheRange)
{
    struct Row {
        int intMax;
        int intDelta;
        int intArrow;
        int intPage;
    };
    const Row arrRows[] = {{100, -1, 5, 10}, {100, 2, 2, 10}, {7, -1, 1, 1}, {1000, -1, 50, 100}, {1000, 0, 50, 100},
                           {0, -1, 1, 1}};
    for (const Row& objRow : arrRows) {
        KvHorizScrollBar objBar;
        objBar.Set_objFrame(KvRectI(0, 299, 0, 24));
        objBar.Set_intMax(objRow.intMax);
        objBar.Set_intDelta(objRow.intDelta);
        objBar.Set_intValue(0);
        EXPECT_EQ(Press(objBar, 290, 10), 1);
        EXPECT_EQ(objBar.Get_intValue(), objRow.intMax > 0 ? objRow.intArrow : 0) << objRow.intMax;
        objBar.Set_intValue(0);
        // The thumb has not been painted: the track pages as if it stood at 0.
        EXPECT_EQ(Press(objBar, 150, 10), 1);
        EXPECT_EQ(objBar.Get_intValue(), objRow.intMax > 0 ? objRow.intPage : 0) << objRow.intMax;
    }
}

TEST(HorizScrollBar, EachPressStepsOnceAndEmitsOnce)
{
    KvHorizScrollBar objBar;
    objBar.Set_objFrame(KvRectI(0, 299, 0, 24));
    // Set before the listener is connected, so 98 is not among the recorded values.
    objBar.Set_intValue(98);
    Listener objListener;
    objBar.m_sigValueChanged.SlotConnect(&objListener, &Listener::OnValue);
    // 98 + 5 would be 103; the value stops at 100 and the signal carries the limited value. The
    // left arrow then goes from 100 to 95.
    EXPECT_EQ(Press(objBar, 280, 20), 1);
    EXPECT_EQ(objBar.Get_intValue(), 100);
    EXPECT_EQ(Press(objBar, 5, 5), 1);
    EXPECT_EQ(objListener.m_arrValues, (std::vector<int>{100, 95}));
    // Row 30 lies below the bar, and the events after it are not presses: each must return 0 and
    // emit nothing.
    EXPECT_EQ(Press(objBar, 150, 30), 0);
    EXPECT_EQ(Press(objBar, 5, 5, KV::KvCore::MouseLeftRelease), 0);
    EXPECT_EQ(Press(objBar, 5, 5, KV::KvCore::MouseMove), 0);
    EXPECT_EQ(objBar.HandleEvent(nullptr), 0);
    EXPECT_EQ(objListener.m_arrValues.size(), 2u);
}

TEST(HorizScrollBar, TrackPagesTowardsThePress)
{
    HorizProbe objBar;
    objBar.Set_objFrame(KvRectI(0, 299, 0, 24));
    objBar.Set_intValue(40);
    RecordingPainter objPainter;
    // The paint is needed to place the thumb at 125; an unpainted bar would page as if it stood at
    // 0.
    objBar.OnPaint(&objPainter);
    ASSERT_EQ(objBar.m_objThumbPoint.x, 125);
    Press(objBar, 126, 10);
    EXPECT_EQ(objBar.Get_intValue(), 50);
    objBar.Set_intValue(40);
    // A press exactly on the thumb point counts as before it: 125 pages down to 30, while 126
    // paged up to 50.
    Press(objBar, 125, 10);
    EXPECT_EQ(objBar.Get_intValue(), 30);
    objBar.Set_intValue(40);
    Press(objBar, 60, 10);
    EXPECT_EQ(objBar.Get_intValue(), 30);
}

TEST(HorizScrollBar, NarrowBarPaintsTwoHalvesThatTakeThePresses)
{
    HorizProbe objBar;
    // Two buttons of 25 need 50 columns and the frame has 40, so the bar drops the track and
    // splits at 20.
    objBar.Set_objFrame(KvRectI(0, 39, 0, 24));
    objBar.Set_intValue(50);
    kvtest::PixelCanvas objCanvas(50, 30);
    ASSERT_EQ(objCanvas.Paint(objBar), 1);
    // Two plain grey buttons with their arrows; no track, no thumb.
    objCanvas.Expect("narrow bar", {{3, 3, kDark}, {10, 12, kBlack}, {36, 3, kDark}, {29, 12, kBlack}});
    EXPECT_EQ(objCanvas.Count(0, 0, 50, 30, kBlue), 0);
    EXPECT_EQ(Edges(objBar.m_objDecArrowRect), (std::vector<long>{0, 20, 0, 25}));
    EXPECT_EQ(Edges(objBar.m_objIncArrowRect), (std::vector<long>{20, 39, 0, 25}));
    Press(objBar, 30, 10);
    EXPECT_EQ(objBar.Get_intValue(), 55);
    Press(objBar, 10, 10);
    EXPECT_EQ(objBar.Get_intValue(), 50);
}

TEST(ScrollBars, DeltaSetsTheModifiedFlag)
{
    KvHorizScrollBar objHoriz;
    KvVertScrollBar objVert;
    // Cleared first, so that the flag checked below can come from Set_intDelta alone.
    objHoriz.SetModified(false);
    objVert.SetModified(false);
    objHoriz.Set_intDelta(3);
    objVert.Set_intDelta(3);
    EXPECT_TRUE(objHoriz.IsModified());
    EXPECT_TRUE(objVert.IsModified());
}

// The same layout turned by a quarter: the button side of 25 comes from the frame's width, the
// lower button starts at 199 - 25 = 174, and the track is 149 long.
TEST(VertScrollBar, FrameLaysOutButtonsAndTrack)
{
    VertProbe objBar;
    objBar.Set_objFrame(KvRectI(0, 24, 0, 199));
    EXPECT_EQ(Edges(objBar.m_objDecArrowRect), (std::vector<long>{0, 25, 0, 25}));
    EXPECT_EQ(Edges(objBar.m_objIncArrowRect), (std::vector<long>{0, 25, 174, 199}));
    EXPECT_EQ(Edges(objBar.m_objTrackRect), (std::vector<long>{0, 25, 25, 174}));
    EXPECT_EQ(Points(objBar.m_objDecBevelBottom),
              (std::vector<std::pair<long, long>>{{0, 25}, {25, 25}, {20, 20}, {5, 20}, {0, 25}}));
}

TEST(VertScrollBar, PaintsInItsOwnOrderAndPagesAlongY)
{
    VertProbe objBar;
    objBar.Set_objFrame(KvRectI(0, 24, 0, 199));
    objBar.Set_intValue(40);
    kvtest::PixelCanvas objCanvas(30, 210);
    ASSERT_EQ(objCanvas.Paint(objBar), 1);
    // The thumb at 25 + gRound(149 * 0.4) = 85 along y.
    EXPECT_EQ(objBar.m_objThumbPoint.x, 0);
    EXPECT_EQ(objBar.m_objThumbPoint.y, 85);
    objCanvas.Expect("vertical bar", {{2, 12, kLight},
                                      {22, 12, kDark},
                                      {12, 12, kBlack},
                                      {12, 186, kBlack},
                                      {12, 60, kTrack},
                                      {12, 150, kTrack},
                                      {12, 85, kBlack},
                                      {12, 81, kBlue},
                                      {12, 88, kBlue},
                                      {12, 205, kWhite}});

    // The presses build on each other without a repaint, so the thumb point stays at 85. Row 100
    // is past it and pages to 50, row 30 is before it and pages back to 40, then the buttons at
    // rows 190 and 3 step by 5.
    Press(objBar, 10, 100);
    EXPECT_EQ(objBar.Get_intValue(), 50);
    Press(objBar, 10, 30);
    EXPECT_EQ(objBar.Get_intValue(), 40);
    Press(objBar, 10, 190);
    EXPECT_EQ(objBar.Get_intValue(), 45);
    Press(objBar, 10, 3);
    EXPECT_EQ(objBar.Get_intValue(), 40);
}

TEST(VertScrollBar, NarrowBarSplitsItsHeight)
{
    VertProbe objBar;
    // The frame starts at row 100, so the split must add that offset: the halves meet at 120, not
    // at 20.
    objBar.Set_objFrame(KvRectI(0, 24, 100, 139));
    kvtest::PixelCanvas objCanvas(30, 150);
    objCanvas.Paint(objBar);
    objCanvas.Expect("narrow bar", {{3, 103, kDark}, {12, 110, kBlack}, {3, 136, kDark}, {12, 129, kBlack}});
    EXPECT_EQ(objCanvas.Count(0, 0, 30, 150, kBlue), 0);
    EXPECT_EQ(Edges(objBar.m_objDecArrowRect), (std::vector<long>{0, 25, 100, 120}));
    EXPECT_EQ(Edges(objBar.m_objIncArrowRect), (std::vector<long>{0, 25, 120, 139}));
}

// The range 0..0 is what a scroll area gives both bars when its target is
// smaller than the view: the thumb then stands at the track's start.
TEST(ScrollBars, EmptyRangePaintsTheThumbAtTheStart)
{
    // An empty range at 0, an empty one elsewhere and a reversed one. In none of them is maximum
    // minus minimum positive, so the thumb cannot be placed by the value's share of the range.
    const std::pair<int, int> arrRanges[] = {{0, 0}, {30, 30}, {50, 10}};
    for (const std::pair<int, int>& objRange : arrRanges) {
        HorizProbe objHoriz;
        objHoriz.Set_objFrame(KvRectI(0, 299, 0, 24));
        objHoriz.SetRange(objRange.first, objRange.second);
        objHoriz.Set_intValue(objRange.first);
        VertProbe objVert;
        objVert.Set_objFrame(KvRectI(0, 24, 0, 199));
        objVert.SetRange(objRange.first, objRange.second);
        // The value 3 above the lower end lies outside each of these ranges, and the thumb must
        // still stand at 25.
        objVert.Set_intValue(objRange.first + 3);
        RecordingPainter objPainter;
        ASSERT_EQ(objHoriz.OnPaint(&objPainter), 1);
        ASSERT_EQ(objVert.OnPaint(&objPainter), 1);
        EXPECT_EQ(objHoriz.m_objThumbPoint.x, 25);
        EXPECT_EQ(objVert.m_objThumbPoint.y, 25);
        // The arrow still steps by 1 and is lowered to the maximum.
        Press(objHoriz, 290, 10);
        EXPECT_EQ(objHoriz.Get_intValue(), objRange.second);
    }
}
