// The date edit: its fixed layout and what it paints, its setters and
// texts, the hit test of its button, and the date dialog its button opens
// on the headless display.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <type_traits>
#include <vector>

#include "DialogDriver.h"
#include "kvtest/RecordingPainter.h"
#include "WindowRoot.h"
#include "kvcore/KvObject.h"
#include "kvgui/KvDateEdit.h"
#include "kvgui/KvDialog.h"

using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvGui::KvDateEdit;
using KV::KvGui::KvDialog;
using kvguitest::ExecRun;
using kvguitest::OnDialogThread;

namespace {

// Checks a date edit in two settings. Bare edits on the test's own thread show the geometry, the
// range checks, the texts and the recorded paint calls. One edit inside a running dialog is then
// driven by clicks on its window, and its state is read back on the dialog's thread. The probe
// class opens inherited members to the tests and counts signals and repaint requests in atomics,
// since those may rise on the dialog's thread while the test thread reads them.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

static_assert(!std::is_copy_constructible_v<KvDateEdit> && !std::is_copy_assignable_v<KvDateEdit>,
              "a copy would list the source's button");

// The order follows KvRectI's constructor, so an expected list reads like the rectangle it stands
// for. A vector lets one comparison cover and print all four edges.
std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

// Counts the signal and the repaints asked for.
class DateEditProbe : public KvDateEdit {
public:
    using KvDateEdit::KvDateEdit;
    using KvDateEdit::m_objDateRect;
    using KvDateEdit::m_objDayRect;
    using KvDateEdit::m_objSelButton;
    using KvDateEdit::m_strDayOfWeek;

    // The inherited constructors do not run this body, so only a default-constructed probe counts
    // its signals.
    DateEditProbe() { m_sigDateChanged.SlotConnect(&m_objCounter, &Counter::Count); }
    // Counts first and then forwards, so a hosted edit is still really repainted.
    void PostPaint() override
    {
        ++m_intRepaints;
        KvDateEdit::PostPaint();
    }
    // Three setters mean three announcements: one call with valid values raises the counter by 3.
    void SetDate(int y, int m, int d)
    {
        Set_intYear(y);
        Set_intMonth(m);
        Set_intDay(d);
    }

    struct Counter : KV::KvCore::KvObject {
        std::atomic<int> m_intCount{0};
        void Count() { ++m_intCount; }
    } m_objCounter;
    std::atomic<int> m_intRepaints{0};
};

// A window that holds one date edit at (10, 10).
class DateHost : public KvDialog {
public:
    // The frame gives only a position, because the edit fixes its own size of 200 by 25. At (10,
    // 10) it covers 10..210 by 10..35, and its button covers 160..210, so the test's click at
    // (185, 22) lands in the button's middle. InitializeDialog comes last, when the edit is
    // already in place.
    DateHost()
    {
        Set_objFrame(KvRectI(0, 300, 0, 100));
        m_ptrEdit = new DateEditProbe();
        m_ptrEdit->Set_ptrParent(this);
        m_ptrEdit->Set_objFrame(KvRectI(10, 10, 10, 10));
        AddSubWidget(m_ptrEdit);
        InitializeDialog();
    }
    ~DateHost() override
    {
        // The loop must have ended before the edit is deleted, as the dialog's thread paints it
        // and passes events to it.
        EndLoop();
        DeleteAllSubWidgets();
    }
    // Freed by DeleteAllSubWidgets in the destructor, so it needs no delete of its own.
    DateEditProbe* m_ptrEdit;
};

} // namespace

TEST(DateEdit, KeepsItsSizeAndPlacesItsParts)
{
    DateEditProbe objEdit;
    EXPECT_EQ(objEdit.Get_strType(), "KvDateEdit");
    EXPECT_EQ(objEdit.CountSubWidgets(), 1u);
    EXPECT_EQ(objEdit.AtSubWidget(0u), &objEdit.m_objSelButton);
    EXPECT_EQ(objEdit.m_objSelButton.Get_strText(), "...");
    EXPECT_EQ(objEdit.m_objSelButton.Get_objBackBrush().Get_objColor(), KV::KvCore::KvColor(150, 220, 230, 255));
    // Only the top left corner of the request counts: 490 by 40 is asked for, and 10 + 200 = 210
    // and 20 + 25 = 45 come out.
    objEdit.Set_objFrame(KvRectI(10, 500, 20, 60));
    EXPECT_EQ(Edges(objEdit.Get_objFrame()), (std::vector<long>{10, 210, 20, 45}));
    EXPECT_EQ(Edges(objEdit.m_objDateRect), (std::vector<long>{10, 110, 20, 45}));
    EXPECT_EQ(Edges(objEdit.m_objDayRect), (std::vector<long>{110, 160, 20, 45}));
    // Unlike the two rectangles above, the button's frame is relative to the edit: 150..200 here
    // is 160..210 in the window.
    EXPECT_EQ(Edges(objEdit.m_objSelButton.Get_objFrame()), (std::vector<long>{150, 200, 0, 25}));

    // Hit test in window coordinates: the button at 160..210, the rest is
    // the date edit, outside nothing.
    EXPECT_EQ(objEdit.SetFocusWidget(KvPoint3DI(185, 30, 0)), &objEdit.m_objSelButton);
    EXPECT_EQ(objEdit.SetFocusWidget(KvPoint3DI(50, 30, 0)), &objEdit);
    EXPECT_EQ(objEdit.SetFocusWidget(KvPoint3DI(250, 30, 0)), nullptr);
    EXPECT_EQ(objEdit.SetFocusWidget(KvPoint3DI(50, 50, 0)), nullptr);
}

TEST(DateEdit, SettersCheckTheirRangeAndAnnounce)
{
    DateEditProbe objEdit;
    objEdit.SetDate(2017, 1, 1);
    EXPECT_EQ(objEdit.m_objCounter.m_intCount, 3);
    EXPECT_EQ(objEdit.ToStringDMY(), "1 / 1 / 2017");
    EXPECT_EQ(objEdit.ToStringMDY(), "1 / 1 / 2017");
    EXPECT_EQ(objEdit.ToStringYMD(), "2017 / 1 / 1");
    // Just above, just below and well below the range 1..12; the days that follow do the same for
    // 1..31.
    for (int intMonth : {13, 0, -1})
        objEdit.Set_intMonth(intMonth);
    for (int intDay : {32, 0, -5})
        objEdit.Set_intDay(intDay);
    EXPECT_EQ(objEdit.m_objCounter.m_intCount, 3) << "ignored values announce nothing";
    EXPECT_EQ(objEdit.Get_intMonth(), 1);
    EXPECT_EQ(objEdit.Get_intDay(), 1);
    objEdit.Set_intDay(31);
    objEdit.Set_intMonth(12);
    // The year has no such lower bound, so a negative one is taken and announced. With the day and
    // the month it brings the count from 3 to 6.
    objEdit.Set_intYear(-100);
    EXPECT_EQ(objEdit.ToStringDMY(), "31 / 12 / -100");
    EXPECT_EQ(objEdit.m_objCounter.m_intCount, 6);
    EXPECT_EQ(objEdit.m_strDayOfWeek, "") << "the setters leave the weekday";
    // Setting a date asks for no repaint; whoever sets it has to call PostPaint.
    EXPECT_EQ(objEdit.m_intRepaints, 0);
}

TEST(DateEdit, PaintsTheDateTheWeekdayAndTheButton)
{
    DateEditProbe objEdit;
    objEdit.Set_objFrame(KvRectI(10, 10, 20, 20));
    objEdit.SetDate(2017, 1, 1);
    // Filled by hand, because the setters leave it empty and there would be no weekday to paint.
    objEdit.m_strDayOfWeek = "Sun";
    kvtest::RecordingPainter objPainter;
    EXPECT_EQ(objEdit.OnPaint(&objPainter), 1);
    const std::vector<kvtest::PaintCall> arrTexts = objPainter.Calls("Text");
    // At least two, as the button may add a text of its own. The assertion also stops the test
    // before it indexes a short list.
    ASSERT_GE(arrTexts.size(), 2u);
    // The painted date is padded to two digits and has no spaces, unlike ToStringYMD, which gives
    // "2017 / 1 / 1".
    EXPECT_EQ(arrTexts[0].strText, "2017/01/01");
    // Each text starts 5 right of and 2 below the corner of its cell: 10 + 5 and 20 + 2 here, 110
    // + 5 for the weekday.
    EXPECT_EQ((std::vector<long>{arrTexts[0].lngXMin, arrTexts[0].lngYMin}), (std::vector<long>{15, 22}));
    EXPECT_EQ(arrTexts[1].strText, "Sun");
    EXPECT_EQ((std::vector<long>{arrTexts[1].lngXMin, arrTexts[1].lngYMin}), (std::vector<long>{115, 22}));
    const std::vector<kvtest::PaintCall> arrRects = objPainter.Calls("DrawRect");
    ASSERT_GE(arrRects.size(), 2u);
    EXPECT_EQ((std::vector<long>{arrRects[0].lngXMin, arrRects[0].lngXMax}), (std::vector<long>{10, 110}));
    EXPECT_EQ((std::vector<long>{arrRects[1].lngXMin, arrRects[1].lngXMax}), (std::vector<long>{110, 160}));
    EXPECT_EQ(objPainter.Get_ptOffset().x, 0) << "the translation comes back";
    objEdit.SetVisible(false);
    EXPECT_EQ(objEdit.OnPaint(&objPainter), 0);
    EXPECT_EQ(objEdit.OnPaint(nullptr), 0);
}

// "..." opens a date dialog on the host's thread; its OK hands the date
// over without the setters' signal and repaints, its close box changes
// nothing.
TEST(DateEdit, TheButtonOpensADateDialogWhoseOkIsTakenOver)
{
    DateHost objHost;
    DateEditProbe& objEdit = *objHost.m_ptrEdit;
    HWND hwndHost = objHost.Get_winID();
    // The dialog is already built, so its widgets are changed on its own thread.
    kvguitest::RunOnDialogThread(objHost, [&] { objEdit.SetDate(2016, 2, 29); });
    // Takes back the three announcements of SetDate, so that a zero at the end shows that OK
    // announced nothing.
    objEdit.m_objCounter.m_intCount = 0;
    ExecRun objRun(objHost);
    kvguitest::Settle(objHost);

    // Returns the new window's handle, or null if none got the focus in time. The checks inside
    // are EXPECTs because ASSERT needs a function that returns void; the callers assert the handle
    // instead.
    auto fnOpenDialog = [&]() -> HWND {
        // The host's thread stays in the date dialog's Exec: no idle wait.
        kvguitest::ClickToClose(hwndHost, 185, 22);
        HWND hwndDate = nullptr;
        EXPECT_TRUE(kvguitest::WaitFor([&] {
            hwndDate = kvp::testing::FocusedWindow();
            return hwndDate && hwndDate != hwndHost;
        }));
        // Shown, then painted: the date dialog's own grey, 500 wide.
        EXPECT_TRUE(kvguitest::WaitFor(
            [&] { return kvp::testing::WindowPixel(hwndDate, 490, 440) == RGB(200, 200, 200); }));
        return hwndDate;
    };

    // The close box: nothing changes.
    HWND hwndDate = fnOpenDialog();
    ASSERT_NE(hwndDate, nullptr);
    ASSERT_TRUE(kvp::testing::PressCloseBox(hwndDate));
    // The focus leaving the date dialog shows that it closed; only then is the host given time to
    // settle.
    ASSERT_TRUE(kvguitest::WaitFor([&] { return kvp::testing::FocusedWindow() != hwndDate; }));
    kvguitest::Settle(objHost);
    EXPECT_EQ(OnDialogThread(objHost, [&] { return objEdit.ToStringYMD(); }), "2016 / 2 / 29");
    EXPECT_EQ(OnDialogThread(objHost, [&] { return objEdit.m_strDayOfWeek; }), "");
    // The mark to compare with after OK: a higher count shows that the date was handed over.
    const int intRepaints = objEdit.m_intRepaints;

    // OK: the dialog's date (preset from the edit) is taken over.
    hwndDate = fnOpenDialog();
    ASSERT_NE(hwndDate, nullptr);
    kvguitest::ClickToClose(hwndDate, 60, 380);
    ASSERT_TRUE(kvguitest::WaitFor([&] { return objEdit.m_intRepaints > intRepaints; }));
    kvguitest::Settle(objHost);
    EXPECT_EQ(OnDialogThread(objHost, [&] { return objEdit.ToStringYMD(); }), "2016 / 2 / 29");
    // 29 February 2016 was a Monday. The weekday was empty until now, so it can only come from the
    // takeover.
    EXPECT_EQ(OnDialogThread(objHost, [&] { return objEdit.m_strDayOfWeek; }), "Mon");
    EXPECT_EQ(objEdit.m_objCounter.m_intCount, 0);

    ASSERT_TRUE(kvp::testing::PressCloseBox(hwndHost));
    EXPECT_EQ(objRun.Result(), 0);
}
