// Scroll area: layout of bars and view, ranges from the target, the
// scrolled offset for the target's hit tests and painting, bars that stay
// clickable after scrolling, and the scroll operations.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "kvcore/KvBrush.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvScrollArea.h"
#include "kvplatform/win32.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvEvent;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using KV::KvGui::KvFrame;
using KV::KvGui::KvScrollArea;

namespace {

// Exercises a scroll area through layout, hit tests, clicks, scroll operations and painting. Two
// positions run side by side: the bars' values, which decide where the target is hit and drawn,
// and the kept position m_objScrollPos, which this subclass opens to the tests. A change of a bar
// carries the kept position along, while Scroll and its one-axis forms move the kept position and
// leave the bars alone. The fixture's picture points rest on one sum: window point = picture point
// + the area's corner - scroll value.
class AreaProbe : public KvScrollArea {
public:
    using KvScrollArea::KvScrollArea;
    using KvScrollArea::m_objScrollPos;
};

struct Listener : KV::KvCore::KvObject {
    int m_intChanged = 0;
    // The steps as reported, in order, not the positions reached.
    std::vector<std::pair<int, int>> m_arrScrolled;
    void OnChanged() { ++m_intChanged; }
    void OnScrolled(int intDX, int intDY) { m_arrScrolled.emplace_back(intDX, intDY); }
};

std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

// Gives the frame a parent but does not add it to the parent's sub-widgets, so the caller must
// list it there or delete it; SetUp lists the mark and keeps the target in a unique_ptr.
KvFrame* SolidFrame(KV::KvCore::KvObject* ptrParent, const KvRectI& objFrame, const KvColor& objColor)
{
    KvFrame* ptrFrame = new KvFrame(ptrParent);
    ptrFrame->Set_objFrame(objFrame);
    ptrFrame->Set_objBackBrush(KvBrush(objColor, KV::KvCore::SolidPattern));
    // No border: only the fill marks the picture.
    ptrFrame->Set_objFrameStyle(static_cast<KV::KvGui::KvFrameStyle>(1));
    return ptrFrame;
}

// A window at the origin holding the scroll area (50, 500, 50, 500) whose
// target (0, 999, 0, 799) is white with a red mark (105, 115, 30, 40).
class ScrolledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objWindow.Set_objFrame(KvRectI(0, 799, 0, 599));
        m_ptrArea = new AreaProbe(&m_objWindow);
        m_objWindow.AddSubWidget(m_ptrArea);
        m_ptrArea->Set_objFrame(KvRectI(50, 500, 50, 500));
        m_ptrTarget.reset(SolidFrame(m_ptrArea, KvRectI(0, 999, 0, 799), KvColor(255, 255, 255)));
        m_ptrMark = SolidFrame(m_ptrTarget.get(), KvRectI(105, 115, 30, 40), KvColor(255, 0, 0));
        m_ptrTarget->AddSubWidget(m_ptrMark);
        // Comes after both frames are set, since the scroll ranges are worked out from the two
        // sizes.
        m_ptrArea->SetTarget(m_ptrTarget.get());
    }
    // The target goes first: its parent is the area.
    void TearDown() override
    {
        // The mark is in the target's sub-widget list, so it goes while the target still exists.
        m_ptrTarget->DeleteAllSubWidgets();
        m_ptrTarget.reset();
        m_objWindow.DeleteAllSubWidgets();
    }
    void ScrollTo(int intX, int intY)
    {
        // The bars change one after the other, so a listener sees two steps: from the start,
        // ScrollTo(100, 30) reports (100, 0) and then (0, 30).
        m_ptrArea->GetHorizScrollBar()->Set_intValue(intX);
        m_ptrArea->GetVertScrollBar()->Set_intValue(intY);
    }
    // As the event manager does: the hit test, then the press to the widget hit.
    KvWidget* Press(int intX, int intY)
    {
        // The hit test also moves the focus. The event below keeps window coordinates, whatever
        // widget receives it.
        KvWidget* ptrHit = m_objWindow.SetFocusWidget(KvPoint3DI(intX, intY, 0));
        if (!ptrHit)
            return nullptr;
        KvEvent objEvent;
        objEvent.m_objType = KV::KvCore::MouseLeftPress;
        objEvent.m_objPos.x = intX;
        objEvent.m_objPos.y = intY;
        ptrHit->HandleEvent(&objEvent);
        return ptrHit;
    }

    KvWidget m_objWindow;
    AreaProbe* m_ptrArea = nullptr;
    std::unique_ptr<KvFrame> m_ptrTarget;
    KvFrame* m_ptrMark = nullptr;
};

} // namespace

TEST(ScrollArea, FrameLaysOutBarsAndView)
{
    KvScrollArea objArea;
    EXPECT_EQ(objArea.Get_strType(), "KvScrollArea");
    objArea.Set_objFrame(KvRectI(50, 500, 50, 500));
    // The bars are 25 thick, so the view ends and both bars begin at 500 - 25 = 475. The square
    // from (475, 475) to (500, 500) belongs to neither bar.
    EXPECT_EQ(Edges(objArea.GetVertScrollBar()->Get_objFrame()), (std::vector<long>{475, 500, 50, 475}));
    EXPECT_EQ(Edges(objArea.GetHorizScrollBar()->Get_objFrame()), (std::vector<long>{50, 475, 475, 500}));
    EXPECT_EQ(Edges(objArea.Get_objViewFrame()), (std::vector<long>{50, 475, 50, 475}));
    EXPECT_EQ(objArea.GetHorizScrollBar()->Get_ptrParent(), &objArea);
    // The bars have the area as parent but are not in its sub-widget list, so a walk over that
    // list does not meet them.
    EXPECT_EQ(objArea.CountSubWidgets(), 0u);
    EXPECT_EQ(objArea.HandleEvent(nullptr), 0);
}

TEST_F(ScrolledWindow, RangesComeFromTheTarget)
{
    // The view is 475 - 50 = 425 each way, so the maxima are 999 - 425 = 574 and 799 - 425 = 374.
    EXPECT_EQ(m_ptrArea->GetScrollHorizMin(), 0);
    EXPECT_EQ(m_ptrArea->GetScrollHorizMax(), 574);
    EXPECT_EQ(m_ptrArea->GetScrollVertMin(), 0);
    EXPECT_EQ(m_ptrArea->GetScrollVertMax(), 374);
    ScrollTo(10, 20);
    // A new frame resets both bars to the top-left.
    m_ptrArea->Set_objFrame(KvRectI(50, 500, 50, 500));
    EXPECT_EQ(m_ptrArea->GetHorizScrollBar()->Get_intValue(), 0);
    EXPECT_EQ(m_ptrArea->GetVertScrollBar()->Get_intValue(), 0);

    // Null only clears the target: the ranges stay.
    m_ptrArea->SetTarget(nullptr);
    EXPECT_EQ(m_ptrArea->GetTarget(), nullptr);
    EXPECT_EQ(m_ptrArea->GetScrollHorizMax(), 574);
    m_ptrArea->SetTarget(m_ptrTarget.get());

    KvFrame objSmall;
    objSmall.Set_objFrame(KvRectI(0, 100, 0, 100));
    m_ptrArea->SetTarget(&objSmall);
    // 100 - 425 would be negative; the maximum stops at 0.
    EXPECT_EQ(m_ptrArea->GetScrollHorizMax(), 0);
    EXPECT_EQ(m_ptrArea->GetScrollVertMax(), 0);
    // objSmall is local and is gone by the time TearDown runs, so the area lets go of it first.
    m_ptrArea->ClearTarget();
}

TEST_F(ScrolledWindow, TheTargetIsHitThroughTheScrollValues)
{
    ScrollTo(100, 30);
    // The two-point rectangle puts the first point in xMin and yMin, so one comparison covers
    // both. The area's own corner is not part of this offset.
    EXPECT_EQ(Edges(KvRectI(m_ptrArea->RequestOffset(), KvPoint3DI(0, 0, 0))), (std::vector<long>{-100, 0, -30, 0}));
    // Here the area's corner is added: 50 - 100 = -50 and 50 - 30 = 20.
    const KvPoint3DI objTargetOffset = m_ptrTarget->RequestOffset();
    EXPECT_EQ(objTargetOffset.x, -50);
    EXPECT_EQ(objTargetOffset.y, 20);
    // Window (60, 55) is picture (110, 35): the mark.
    EXPECT_EQ(m_objWindow.SetFocusWidget(KvPoint3DI(60, 55, 0)), m_ptrMark);
    // Ten further right is picture (120, 35), past the mark's edge at 115.
    EXPECT_EQ(m_objWindow.SetFocusWidget(KvPoint3DI(70, 55, 0)), m_ptrTarget.get());
    ScrollTo(0, 0);
    EXPECT_EQ(m_objWindow.SetFocusWidget(KvPoint3DI(160, 85, 0)), m_ptrMark);
}

TEST_F(ScrolledWindow, BarsStayClickableAfterScrolling)
{
    ScrollTo(100, 30);
    // The bars do not move with the picture, although the target also extends under these points.
    // A press steps by 29 on the bottom bar and 19 on the right one, about a twentieth of the
    // ranges 574 and 374.
    KvWidget* ptrHoriz = m_ptrArea->GetHorizScrollBar();
    KvWidget* ptrVert = m_ptrArea->GetVertScrollBar();
    // The increment arrow of the bottom bar is (450, 475, 475, 500).
    EXPECT_EQ(Press(460, 487), ptrHoriz);
    EXPECT_EQ(m_ptrArea->GetHorizScrollBar()->Get_intValue(), 129);
    // The up arrow of the right bar is (475, 500, 50, 75).
    EXPECT_EQ(Press(487, 60), ptrVert);
    EXPECT_EQ(m_ptrArea->GetVertScrollBar()->Get_intValue(), 11);
    // The decrement arrow of the bottom bar, (50, 75, 475, 500).
    EXPECT_EQ(Press(55, 480), ptrHoriz);
    EXPECT_EQ(m_ptrArea->GetHorizScrollBar()->Get_intValue(), 100);
    // The focus follows the last press; the vertical bar, pressed in between, has lost it.
    EXPECT_TRUE(ptrHoriz->Get_blnFocus());
    EXPECT_FALSE(ptrVert->Get_blnFocus());
}

TEST(ScrollArea, NestedAreaHitsItsBarsWhereTheyArePainted)
{
    KvWidget objWindow;
    objWindow.Set_objFrame(KvRectI(0, 799, 0, 599));
    KvFrame* ptrPanel = new KvFrame(&objWindow);
    ptrPanel->Set_objFrame(KvRectI(100, 700, 40, 580));
    objWindow.AddSubWidget(ptrPanel);
    KvScrollArea* ptrArea = new KvScrollArea(ptrPanel);
    ptrPanel->AddSubWidget(ptrArea);
    ptrArea->Set_objFrame(KvRectI(0, 300, 0, 300));
    KvFrame objTarget(ptrArea);
    objTarget.Set_objFrame(KvRectI(0, 999, 0, 999));
    ptrArea->SetTarget(&objTarget);
    ptrArea->GetHorizScrollBar()->Set_intValue(40);
    // The bottom bar's increment arrow (250, 275, 275, 300) lies at window (350..375, 315..340).
    KvWidget* ptrHit = objWindow.SetFocusWidget(KvPoint3DI(360, 320, 0));
    ASSERT_EQ(ptrHit, ptrArea->GetHorizScrollBar());
    KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    objEvent.m_objPos.x = 360;
    objEvent.m_objPos.y = 320;
    EXPECT_EQ(ptrHit->HandleEvent(&objEvent), 1);
    EXPECT_GT(ptrArea->GetHorizScrollBar()->Get_intValue(), 40);
    EXPECT_EQ(objWindow.SetFocusWidget(KvPoint3DI(110, 50, 0)), &objTarget);
    // The area dies before its target here, the reverse of the fixture's order. The target must
    // come out without a parent, or it would hold a pointer to a deleted area.
    delete ptrArea;
    EXPECT_EQ(objTarget.Get_ptrParent(), nullptr);
    objWindow.DeleteAllSubWidgets();
}

TEST_F(ScrolledWindow, APointOnNeitherBarNorTargetIsTheAreaItself)
{
    KvFrame objSmall(m_ptrArea);
    objSmall.Set_objFrame(KvRectI(0, 100, 0, 100));
    m_ptrArea->SetTarget(&objSmall);
    // This is (250, 250) from the area's corner: past the target's 100 and short of the bars. The
    // next point, at x = 520, is right of the area's edge at 500.
    EXPECT_EQ(m_objWindow.SetFocusWidget(KvPoint3DI(300, 300, 0)), m_ptrArea);
    EXPECT_EQ(m_objWindow.SetFocusWidget(KvPoint3DI(520, 300, 0)), &m_objWindow);
    m_ptrArea->ClearTarget();
}

TEST_F(ScrolledWindow, ScrollStepsTheKeptPositionInsideTheRanges)
{
    Listener objListener;
    m_ptrArea->m_sigScrollChanged.SlotConnect(&objListener, &Listener::OnChanged);
    m_ptrArea->m_sigScrolled.SlotConnect(&objListener, &Listener::OnScrolled);
    m_ptrArea->Scroll(-5, 0);
    EXPECT_EQ(objListener.m_intChanged, 0);
    m_ptrArea->Scroll(10, 0);
    EXPECT_EQ(m_ptrArea->m_objScrollPos.x, 10);
    EXPECT_EQ(objListener.m_intChanged, 1);
    m_ptrArea->Scroll(5, 7);
    // The changed signal comes once for each axis that moves, so this diagonal step adds two,
    // while the scrolled signal reports it as the single pair (5, 7).
    EXPECT_EQ(objListener.m_intChanged, 3);
    // A step that would leave the range is dropped whole, not cut to fit: 15 + 600 is above 574
    // and 7 - 8 is below 0, so neither reaches the list. 7 - 7 = 0 is just allowed.
    m_ptrArea->ScrollHorizontal(600);
    m_ptrArea->ScrollVertical(-8);
    m_ptrArea->ScrollVertical(-7);
    EXPECT_EQ(m_ptrArea->m_objScrollPos.y, 0);
    EXPECT_EQ(objListener.m_arrScrolled, (std::vector<std::pair<int, int>>{{10, 0}, {5, 7}, {0, -7}}));
    // Painting follows the bars, not the kept position.
    EXPECT_EQ(m_ptrArea->GetHorizScrollBar()->Get_intValue(), 0);
}

TEST_F(ScrolledWindow, ABarsChangeMovesTheKeptPositionToItsValue)
{
    Listener objListener;
    m_ptrArea->m_sigScrolled.SlotConnect(&objListener, &Listener::OnScrolled);
    ScrollTo(100, 30);
    m_ptrArea->GetHorizScrollBar()->Increment(5);
    EXPECT_EQ(m_ptrArea->m_objScrollPos.x, 105);
    EXPECT_EQ(m_ptrArea->m_objScrollPos.y, 30);
    // The signal carries the difference from the kept position, not the bar's value: 100 to 105 is
    // reported as 5.
    EXPECT_EQ(objListener.m_arrScrolled, (std::vector<std::pair<int, int>>{{100, 0}, {0, 30}, {5, 0}}));
}

TEST(ScrollArea, WithoutTargetTheScrollOperationsDoNothing)
{
    AreaProbe objArea;
    Listener objListener;
    objArea.m_sigScrollChanged.SlotConnect(&objListener, &Listener::OnChanged);
    objArea.Set_objFrame(KvRectI(0, 300, 0, 300));
    objArea.Scroll(1, 1);
    objArea.ScrollHorizontal(1);
    objArea.ScrollVertical(1);
    EXPECT_EQ(objListener.m_intChanged, 0);
    // Both bars are painted, each with its blue thumb.
    kvtest::PixelCanvas objCanvas(310, 310);
    EXPECT_EQ(objCanvas.Paint(objArea), 1);
    // The two regions leave out the bottom-right corner, so one bar's thumb cannot count for the
    // other.
    EXPECT_GT(objCanvas.Count(270, 0, 301, 270, RGB(0, 0, 255)), 0) << "vertical bar's thumb";
    EXPECT_GT(objCanvas.Count(0, 270, 270, 301, RGB(0, 0, 255)), 0) << "horizontal bar's thumb";
}

// Painting through the real painter: the picture point (110, 35) lands on
// window (60, 55) after scrolling by (100, 30).
TEST_F(ScrolledWindow, TheScrolledPictureIsCopiedIntoTheView)
{
    KV::KvCore::KvPainterGDI objPainter;
    KV::KvCore::KvCanvas objWindowCanvas;
    objWindowCanvas.m_objSourceRect = KvRectI(0, 800, 0, 600);
    objWindowCanvas.m_objTargetRect = objWindowCanvas.m_objSourceRect;
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    // ASSERT_NE leaves just this lambda, which must therefore return void. The pixels are read
    // before KvEndCanvas, while the canvas is still the current one.
    auto Paint = [&](const std::vector<Probe>& arrProbes) {
        objPainter.KvStartCanvas(objWindowCanvas);
        HDC ptrDC = objPainter.GetCurrHDC();
        ASSERT_NE(ptrDC, nullptr);
        EXPECT_EQ(m_objWindow.OnPaint(&objPainter), 1);
        for (const Probe& objProbe : arrProbes)
            EXPECT_EQ(GetPixel(ptrDC, objProbe.x, objProbe.y), objProbe.colour) << objProbe.x << "," << objProbe.y;
        objPainter.KvEndCanvas();
    };
    const COLORREF kRed = RGB(255, 0, 0);
    const COLORREF kWhite = RGB(255, 255, 255);
    Paint({{160, 85, kRed}, {60, 55, kWhite}, {170, 85, kWhite}});
    ScrollTo(100, 30);
    // (56, 51) and (63, 58) are picture (106, 31) and (113, 38), just inside two corners of the
    // mark; (60, 65) is (110, 45), below it. The mark's old place now shows (210, 65), which is
    // white.
    Paint({{60, 55, kRed}, {56, 51, kRed}, {63, 58, kRed}, {70, 55, kWhite}, {60, 65, kWhite}, {160, 85, kWhite}});
    // The same picture after the target shrank: made anew at its new size.
    m_ptrTarget->Set_objFrame(KvRectI(0, 199, 0, 199));
    // Setting the same target again makes the area read its new size. 199 is less than the view's
    // 425, so the scroll is back at 0 and the mark at (160, 85).
    m_ptrArea->SetTarget(m_ptrTarget.get());
    Paint({{160, 85, kRed}});
    objWindowCanvas.FreeMemory();
}

TEST(ScrollArea, ATargetSmallerThanTheViewPaintsWithEmptyRanges)
{
    KvWidget objWindow;
    objWindow.Set_objFrame(KvRectI(0, 599, 0, 599));
    KvScrollArea* ptrArea = new KvScrollArea(&objWindow);
    objWindow.AddSubWidget(ptrArea);
    ptrArea->Set_objFrame(KvRectI(50, 500, 50, 500));
    KvFrame objTarget(ptrArea);
    objTarget.Set_objFrame(KvRectI(0, 99, 0, 99));
    ptrArea->SetTarget(&objTarget);
    // With 99 against 425 both ranges are empty, so a thumb cannot be placed as a share of its
    // range and has to rest at the start.
    ASSERT_EQ(ptrArea->GetScrollHorizMax(), 0);
    ASSERT_EQ(ptrArea->GetScrollVertMax(), 0);
    // Both thumbs at the start of their tracks: their black lines 25 past
    // the area's corner, the blue beside them.
    kvtest::PixelCanvas objCanvas(610, 610);
    EXPECT_EQ(objCanvas.Paint(objWindow), 1);
    // 487 is the middle of the bar from 475 to 500; 75 is the area's edge at 50 plus the 25 long
    // arrow.
    objCanvas.Expect("vertical thumb", {{487, 75, RGB(0, 0, 0)}, {487, 72, RGB(0, 0, 255)}, {487, 78, RGB(0, 0, 255)}});
    objCanvas.Expect("horizontal thumb", {{75, 487, RGB(0, 0, 0)}, {72, 487, RGB(0, 0, 255)}, {78, 487, RGB(0, 0, 255)}});
    objWindow.DeleteAllSubWidgets();
}

TEST(ScrollArea, ADestroyedTargetIsForgotten)
{
    KvScrollArea objArea;
    objArea.Set_objFrame(KvRectI(0, 300, 0, 300));
    KvFrame* ptrTarget = new KvFrame(&objArea);
    ptrTarget->Set_objFrame(KvRectI(0, 999, 0, 799));
    objArea.SetTarget(ptrTarget);
    // The copy shares the target but has bars of its own. The target's parent is objArea, yet its
    // deletion must clear the pointer in both areas.
    KvScrollArea objCopy(objArea);
    EXPECT_EQ(objCopy.GetTarget(), ptrTarget);
    EXPECT_EQ(objCopy.GetHorizScrollBar()->Get_ptrParent(), &objCopy);
    delete ptrTarget;
    EXPECT_EQ(objArea.GetTarget(), nullptr);
    EXPECT_EQ(objCopy.GetTarget(), nullptr);
    kvtest::RecordingPainter objPainter;
    // With the target gone the area still paints, and a point in the view hits the area itself.
    EXPECT_EQ(objArea.OnPaint(&objPainter), 1);
    EXPECT_EQ(objArea.SetFocusWidget(KvPoint3DI(100, 100, 0)), &objArea);
}
