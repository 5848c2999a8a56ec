// Time edit: the layout of its last paint, what it draws, the steps with
// wrap-around and their signal, and presses inside a parent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kvtest/RecordingPainter.h"
#include "WidgetProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvTimeEdit.h"
#include "kvtest/PixelCanvas.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvEventType;
using KV::KvCore::KvRectI;
using KV::KvGui::KvTimeEdit;

namespace {

std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

// Counts the signal and the repaints asked for.
class TimeProbe : public KvTimeEdit {
public:
    // The members are built before this body runs, so the counter is ready when the signal is
    // connected.
    TimeProbe() { m_sigTimeChanged.SlotConnect(&m_objCounter, &Counter::Count); }
    using KvTimeEdit::m_objHourRect;
    using KvTimeEdit::m_objMinuteRect;
    using KvTimeEdit::m_objSecondRect;
    // Replaces the base method without calling it, so a request for a repaint is counted and goes
    // no further.
    void PostPaint() override { ++m_intRepaints; }
    // The setters emit when they change a value, so the count is cleared last and a test sees only
    // the signals of its own step.
    void SetTime(int h, int m, int s)
    {
        Set_intHour(h);
        Set_intMinute(m);
        Set_intSecond(s);
        m_objCounter.m_intCount = 0;
    }

    struct Counter : KV::KvCore::KvObject {
        int m_intCount = 0;
        void Count() { ++m_intCount; }
    } m_objCounter;
    int m_intRepaints = 0;
};

// The result is HandleEvent's: 1 when an arrow took the press, 0 otherwise.
int Press(KvTimeEdit& objEdit, double dblX, double dblY, KvEventType objType = KV::KvCore::MouseLeftPress)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos.x = dblX;
    objEvent.m_objPos.y = dblY;
    return objEdit.HandleEvent(&objEvent);
}

// Painting in SetUp is a precondition: the field rectangles that the presses are tested against
// come from the last paint.
class TimeEditPainted : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objEdit.Set_objFrame(KvRectI(10, 500, 20, 60));
        EXPECT_EQ(m_objEdit.OnPaint(&m_objPainter), 1);
    }
    TimeProbe m_objEdit;
    kvtest::RecordingPainter m_objPainter;
};

} // namespace

TEST_F(TimeEditPainted, BoxesSitLeftOfTheirArrowsAndTheFrameEndsAtTheLast)
{
    // Each box is 50 wide and followed by a 25-pixel column of arrows: 10 + 50 = 60, the next box
    // at 85, the last at 160 to 210. The frame was set to end at 500, but painting pulls its right
    // edge in to 210 + 25 = 235 and leaves its height alone.
    EXPECT_EQ(Edges(m_objEdit.m_objHourRect), (std::vector<long>{10, 60, 20, 45}));
    EXPECT_EQ(Edges(m_objEdit.m_objMinuteRect), (std::vector<long>{85, 135, 20, 45}));
    EXPECT_EQ(Edges(m_objEdit.m_objSecondRect), (std::vector<long>{160, 210, 20, 45}));
    EXPECT_EQ(Edges(m_objEdit.Get_objFrame()), (std::vector<long>{10, 235, 20, 60}));
    EXPECT_EQ(m_objEdit.Get_strType(), "KvTimeEdit");
}

TEST(TimeEditPixels, ArrowsAreGreyWithBlackTriangles)
{
    kvtest::PixelCanvas objCanvas(300, 80);
    KvTimeEdit objEdit;
    objEdit.Set_objFrame(KvRectI(10, 500, 20, 60));
    ASSERT_EQ(objCanvas.Paint(objEdit), 1);
    // The points at x 63 and 73 lie in the hour's arrow column, 60 to 85, and x 50 in the hour
    // box. x 240 is past the edit's right end at 235, so the canvas stays white there although the
    // frame was set wider.
    objCanvas.Expect("time edit", {{63, 33, RGB(150, 150, 150)},
                                   {73, 29, RGB(0, 0, 0)},
                                   {73, 44, RGB(0, 0, 0)},
                                   {50, 30, RGB(200, 200, 200)},
                                   {240, 30, RGB(255, 255, 255)}});
}

TEST(TimeEditText, EachFieldIsDrawnWithTwoDigitsInItsBox)
{
    KvTimeEdit objEdit;
    objEdit.Set_objFrame(KvRectI(10, 500, 20, 60));
    objEdit.Set_intHour(7);
    objEdit.Set_intMinute(5);
    objEdit.Set_intSecond(9);
    kvtest::RecordingPainter objPainter;
    objEdit.OnPaint(&objPainter);
    std::vector<std::string> arrTexts;
    std::vector<std::vector<long>> arrAt;
    for (const kvtest::PaintCall& objCall : objPainter.Calls("Text")) {
        arrTexts.push_back(objCall.strText);
        arrAt.push_back({objCall.lngXMin, objCall.lngYMin});
    }
    EXPECT_EQ(arrTexts, (std::vector<std::string>{"07", "05", "09"}));
    // Each text starts 5 right and 2 down from its box's corner, as in 85 + 5 = 90 and 20 + 2 =
    // 22.
    EXPECT_EQ(arrAt, (std::vector<std::vector<long>>{{15, 22}, {90, 22}, {165, 22}}));
}

TEST(TimeEditSteps, WrapAroundAndSettersIgnoreValuesOutOfRange)
{
    // A row holds the starting time, one step, the time expected after it and how many signals the
    // step emits.
    struct Row {
        const char* szName;
        int h, m, s;
        std::function<void(KvTimeEdit&)> fnStep;
        int intHour, intMinute, intSecond;
        int intEmitted;
    };
    // The fields wrap on their own, with no carry: 1:01:59 plus a second gives 1:01:00, not
    // 1:02:00. A setter given a value out of range keeps the old one and emits nothing.
    const Row arrRows[] = {
        {"hour up at 23", 23, 10, 10, [](KvTimeEdit& e) { e.IncrementHour(); }, 0, 10, 10, 1},
        {"hour down at 0", 0, 10, 10, [](KvTimeEdit& e) { e.DecrementHour(); }, 23, 10, 10, 1},
        {"minute down at 0", 1, 0, 1, [](KvTimeEdit& e) { e.DecrementMinute(); }, 1, 59, 1, 1},
        {"minute up at 59", 1, 59, 1, [](KvTimeEdit& e) { e.IncrementMinute(); }, 1, 0, 1, 1},
        {"second up at 59", 1, 1, 59, [](KvTimeEdit& e) { e.IncrementSecond(); }, 1, 1, 0, 1},
        {"second down", 1, 1, 30, [](KvTimeEdit& e) { e.DecrementSecond(); }, 1, 1, 29, 1},
        {"second 60", 1, 1, 30, [](KvTimeEdit& e) { e.Set_intSecond(60); }, 1, 1, 30, 0},
        {"second 59", 1, 1, 30, [](KvTimeEdit& e) { e.Set_intSecond(59); }, 1, 1, 59, 1},
        {"hour 24", 5, 1, 1, [](KvTimeEdit& e) { e.Set_intHour(24); }, 5, 1, 1, 0},
        {"minute -1", 5, 1, 1, [](KvTimeEdit& e) { e.Set_intMinute(-1); }, 5, 1, 1, 0},
    };
    for (const Row& objRow : arrRows) {
        // A new edit for each row, so no time or count carries over from the row before.
        TimeProbe objEdit;
        objEdit.SetTime(objRow.h, objRow.m, objRow.s);
        objRow.fnStep(objEdit);
        EXPECT_EQ((std::vector<int>{objEdit.Get_intHour(), objEdit.Get_intMinute(), objEdit.Get_intSecond()}),
                  (std::vector<int>{objRow.intHour, objRow.intMinute, objRow.intSecond}))
            << objRow.szName;
        EXPECT_EQ(objEdit.m_objCounter.m_intCount, objRow.intEmitted) << objRow.szName;
    }
}

TEST_F(TimeEditPainted, PressesOnTheArrowsStepTheirField)
{
    m_objEdit.SetTime(12, 0, 5);
    // The minute's down arrow.
    EXPECT_EQ(Press(m_objEdit, 145, 40), 1);
    EXPECT_EQ(m_objEdit.Get_intMinute(), 59);
    EXPECT_EQ(m_objEdit.Get_intHour(), 12);
    EXPECT_EQ(m_objEdit.Get_intSecond(), 5);
    // The three setters in SetTime asked for no repaint; the one counted here comes from the
    // press.
    EXPECT_EQ(m_objEdit.m_intRepaints, 1);
    EXPECT_EQ(m_objEdit.m_objCounter.m_intCount, 1);
    // A right press, a press on a box and no event change nothing.
    EXPECT_EQ(Press(m_objEdit, 145, 40, KV::KvCore::MouseRightPress), 0);
    EXPECT_EQ(Press(m_objEdit, 30, 30), 0);
    EXPECT_EQ(m_objEdit.HandleEvent(nullptr), 0);
    EXPECT_EQ(m_objEdit.Get_intMinute(), 59);
    EXPECT_EQ(m_objEdit.m_intRepaints, 1);
    // The row where up and down meet belongs to the up arrow.
    EXPECT_EQ(Press(m_objEdit, 70, 35), 1);
    EXPECT_EQ(m_objEdit.Get_intHour(), 13);
}

// Without a paint the arrows have no place yet, so even a press at the origin must not step the
// hour.
TEST(TimeEditPress, NothingIsHitBeforeTheFirstPaint)
{
    TimeProbe objEdit;
    EXPECT_EQ(Press(objEdit, 0, 0), 0);
    EXPECT_EQ(objEdit.Get_intHour(), 0);
}

TEST(TimeEditPress, InsideAFrameThePressIsTakenInTheEditsOwnCoordinates)
{
    kvguitest::TestWindow objWindow(KvRectI(0, 599, 0, 399));
    KV::KvGui::KvFrame objFrame;
    objFrame.Set_objFrame(KvRectI(100, 400, 100, 200));
    objWindow.AddSubWidget(&objFrame);
    TimeProbe objEdit;
    objEdit.Set_objFrame(KvRectI(10, 250, 20, 60));
    objFrame.AddSubWidget(&objEdit);
    objEdit.SetTime(12, 30, 0);
    kvtest::PixelCanvas objCanvas(600, 400);
    // The whole window is painted before the press, because the edit finds its arrows through the
    // rectangles of that paint.
    objCanvas.Paint(objWindow);

    // The frame's corner is at 100, 100, so the press arrives as 140, 40. That is the minute's
    // down arrow again, and 30 becomes 29.
    objWindow.Press(240, 140);
    EXPECT_EQ(objWindow.Focus(), &objEdit);
    EXPECT_EQ(objEdit.Get_intMinute(), 29);
    EXPECT_EQ(objEdit.Get_intHour(), 12);
    // Taken apart from the inside out, so that neither parent still holds a local that is about to
    // be destroyed.
    objFrame.RemoveSubWidget(&objEdit);
    objWindow.RemoveSubWidget(&objFrame);
}
