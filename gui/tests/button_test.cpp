// Buttons, check boxes and radio buttons: their signals on posted presses
// and the pixels they paint.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvRadioButton.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvguitest::SignalProbe;
using kvguitest::TestWindow;
using Log = std::vector<std::string>;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kLight = RGB(210, 210, 210);
constexpr COLORREF kDark = RGB(150, 150, 150);
constexpr COLORREF kFace = RGB(200, 200, 200);

// A window holding a panel at (50, 30); the widgets under test sit in the
// panel, so window points are widget points plus (50, 30).
class ButtonFixture : public ::testing::Test {
protected:
    // KvRectI takes left, right, top, bottom, so this window spans 800 by 600. Reading the numbers
    // as corner pairs would misplace the frames below.
    ButtonFixture() : m_objWindow(KvRectI(0, 800, 0, 600))
    {
        m_ptrPanel = new KvFrame(&m_objWindow);
        m_ptrPanel->Set_objFrame(KvRectI(50, 750, 30, 570));
        m_objWindow.AddSubWidget(m_ptrPanel);
    }
    // Widgets do not own their children: the panel's go first.
    ~ButtonFixture() override
    {
        // The window's call below frees the panel itself, so m_ptrPanel must not be used after it.
        // The probe, a member, still exists while both calls run.
        m_ptrPanel->DeleteAllSubWidgets();
        m_objWindow.DeleteAllSubWidgets();
    }

    // Builds a widget of type W in the panel and returns a borrowed pointer: DeleteSubWidget or
    // the fixture's destructor frees it. objFrame is in panel coordinates, so KvRectI(10, 110, 20,
    // 45) starts at (60, 50) in the window.
    template <class W>
    W* Add(const KvRectI& objFrame)
    {
        auto* ptrWidget = new W(m_ptrPanel);
        ptrWidget->Set_objFrame(objFrame);
        m_ptrPanel->AddSubWidget(ptrWidget);
        return ptrWidget;
    }
    void Connect(KvButton& objButton)
    {
        objButton.m_sigToggled.SlotConnect(&m_objProbe, &SignalProbe::Toggled);
        objButton.m_sigPressed.SlotConnect(&m_objProbe, &SignalProbe::Pressed);
        objButton.m_sigClicked.SlotConnect(&m_objProbe, &SignalProbe::Clicked);
        objButton.m_sigReleased.SlotConnect(&m_objProbe, &SignalProbe::Released);
    }

    // The panel's origin in the window. Presses and releases are given in window coordinates and
    // add it; painted pixels are checked in panel coordinates and leave it out.
    static constexpr double DX = 50;
    static constexpr double DY = 30;
    TestWindow m_objWindow;
    KvFrame* m_ptrPanel;
    SignalProbe m_objProbe;
};

TEST_F(ButtonFixture, PressAndReleaseReportInOrderAndClickOnlyInside)
{
    struct Case {
        double dblReleaseX, dblReleaseY;
        Log arrExpected;
    };
    // The button covers x 10 to 110 of the panel. The release at 15 is inside and clicks; the one
    // at 300 is outside, so "clicked" is missing while "released" still comes.
    const Case arrCases[] = {
        {DX + 15, DY + 25, {"toggled(1)", "pressed", "clicked", "released"}},
        {DX + 300, DY + 25, {"toggled(1)", "pressed", "released"}},
    };
    for (const Case& objCase : arrCases) {
        // A new button for each case starts with its toggle flag off. Reusing the first would make
        // the second press log toggled(0).
        auto* ptrButton = Add<KvButton>(KvRectI(10, 110, 20, 45));
        Connect(*ptrButton);
        m_objProbe.m_arrLog.clear();
        m_objWindow.Press(DX + 15, DY + 25);
        ASSERT_EQ(m_objWindow.Focus(), ptrButton);
        EXPECT_FALSE(ptrButton->Get_blnButtonUp());
        m_objWindow.Release(objCase.dblReleaseX, objCase.dblReleaseY);
        EXPECT_EQ(m_objProbe.m_arrLog, objCase.arrExpected);
        EXPECT_TRUE(ptrButton->Get_blnButtonUp());
        EXPECT_TRUE(ptrButton->Get_blnToggle());
        m_ptrPanel->DeleteSubWidget(ptrButton);
    }
}

TEST_F(ButtonFixture, AReleaseWhileUpOnlyReleasesAndEveryPressFlipsTheToggle)
{
    auto* ptrButton = Add<KvButton>(KvRectI(10, 110, 20, 45));
    Connect(*ptrButton);
    KvEvent objRelease;
    objRelease.m_objType = MouseLeftRelease;
    objRelease.m_objPos = KvPoint3DF(DX + 15, DY + 25, 0);
    EXPECT_EQ(ptrButton->HandleEvent(&objRelease), 1);
    m_objWindow.Press(DX + 15, DY + 25);
    m_objWindow.Release(DX + 15, DY + 25);
    m_objWindow.Press(DX + 15, DY + 25);
    // The first "released" is the stray one, sent before any press. The first press then turns the
    // flag to 1 and its release clicks; the second press turns the flag back to 0, and no release
    // follows.
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"released", "toggled(1)", "pressed", "clicked", "released", "toggled(0)",
                                        "pressed"}));
    EXPECT_EQ(ptrButton->HandleEvent(nullptr), 0);
}

TEST_F(ButtonFixture, TheFaceIsFourBevelsFiveInsideTheFrame)
{
    auto* ptrButton = Add<KvButton>(KvRectI(10, 110, 20, 45));
    ptrButton->Set_strText("OK");
    // The stored position stays where the constructor put it.
    EXPECT_EQ(ptrButton->Get_objPos().x, 0);

    // Up: light above and left, dark below and right, the face between,
    // the text centred in black.
    kvtest::PixelCanvas objUp(130, 60);
    EXPECT_EQ(objUp.Paint(*ptrButton), 1);
    // The frame's corner (10, 20) is black and the light bevel starts one pixel inside it, at y 21
    // and x 11. (60, 43) and (108, 32) sit two short of the limits 45 and 110. (120, 50) is
    // outside the button and must stay background.
    objUp.Expect("raised button", {{10, 20, kBlack},
                                   {60, 21, kLight},
                                   {11, 32, kLight},
                                   {60, 43, kDark},
                                   {108, 32, kDark},
                                   {20, 32, kFace},
                                   {120, 50, kWhite}});
    EXPECT_GT(objUp.Count(45, 26, 75, 40, kBlack), 0) << objUp.Picture();

    // Down: the light and dark bevels swap, a blue frame goes round and the
    // text turns blue.
    m_objWindow.Press(DX + 15, DY + 25);
    kvtest::PixelCanvas objDown(130, 60);
    ptrButton->OnPaint(&objDown.Painter());
    objDown.Expect("pressed button", {{10, 20, kBlue}, {60, 23, kDark}, {60, 42, kLight}, {20, 32, kFace}});
    EXPECT_GT(objDown.Count(45, 26, 75, 40, kBlue), 0) << objDown.Picture();
    EXPECT_EQ(objDown.Count(45, 26, 75, 40, kBlack), 0) << objDown.Picture();
}

TEST_F(ButtonFixture, ACheckBoxFlipsOnEveryPressAndReportsTheToggleFlag)
{
    auto* ptrBox = Add<KvCheckBox>(KvRectI(10, 200, 20, 60));
    Connect(*ptrBox);
    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    objPress.m_objPos = KvPoint3DF(DX + 15, DY + 25, 0);
    EXPECT_EQ(ptrBox->HandleEvent(&objPress), 0);
    EXPECT_TRUE(ptrBox->Get_blnChecked());
    m_objWindow.Release(DX + 15, DY + 25);
    m_objWindow.Press(DX + 15, DY + 25);
    EXPECT_FALSE(ptrBox->Get_blnChecked());
    // Two presses log the flag going to 1 and back to 0. The release between them adds neither
    // "clicked" nor "released".
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"toggled(1)", "pressed", "toggled(0)", "pressed"}));

    // Set_blnChecked reports the value it is given; the toggle flag stays.
    m_objProbe.m_arrLog.clear();
    ptrBox->Set_blnChecked(true);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"toggled(1)"}));
    // After two presses the flag is 0, and setting the check directly leaves it there. From here
    // the check is on while the flag is off, so one cannot stand for the other.
    EXPECT_FALSE(ptrBox->Get_blnToggle());
}

TEST_F(ButtonFixture, ACheckBoxPaintsASunkenBoxItsCrossAndTheTextBeside)
{
    auto* ptrBox = Add<KvCheckBox>(KvRectI(10, 200, 20, 60));
    ptrBox->Set_strText("Grid");
    ptrBox->Set_blnChecked(true);
    kvtest::PixelCanvas objCanvas(210, 70);
    EXPECT_EQ(objCanvas.Paint(*ptrBox), 1);
    // The 25-pixel box: dark above, light to the right, the black cross
    // through its middle; the text beside it.
    objCanvas.Expect("checked box", {{10, 20, kBlack},
                                     {22, 21, kDark},
                                     {33, 32, kLight},
                                     {16, 34, kFace},
                                     {20, 34, kBlack},
                                     {37, 32, kWhite}});
    EXPECT_GT(objCanvas.Count(40, 20, 80, 40, kBlack), 0) << objCanvas.Picture();
    EXPECT_FALSE(ptrBox->Get_blnDrawFrameText());

    ptrBox->Set_blnChecked(false);
    kvtest::PixelCanvas objEmpty(210, 70);
    objEmpty.Paint(*ptrBox);
    objEmpty.Expect("empty box", {{20, 34, kFace}, {16, 34, kFace}});
}

TEST_F(ButtonFixture, RadioOptionsStackAsSquaresThirtyApartAndTheFrameFollows)
{
    auto* ptrRadio = Add<KvRadioButton>(KvRectI(400, 600, 200, 220));
    // The empty text is skipped, so four calls leave three options and "Points" gets index 1.
    for (const char* ptrText : {"Lines", "", "Points", "Both"})
        ptrRadio->AddOption(ptrText);
    EXPECT_EQ(ptrRadio->CountOptions(), 3);
    KvRectI objFrame = ptrRadio->Get_objFrame();
    // The width shrinks from 200 to one square of 25. The height becomes 3 options times 30, a
    // square plus a gap of 5, so yMax is 200 + 90 = 290, with the gap after the last square
    // counted in.
    EXPECT_EQ(std::vector<long>({objFrame.xMin, objFrame.xMax, objFrame.yMin, objFrame.yMax}),
              (std::vector<long>{400, 425, 200, 290}));

    // The chosen option: a grey ring round a black dot; the others white
    // circles; each text beside its circle.
    ptrRadio->SetIndex(1);
    kvtest::PixelCanvas objCanvas(480, 300);
    EXPECT_EQ(objCanvas.Paint(*ptrRadio), 1);
    // The squares' centres are 30 apart, at y 212, 242 and 272. (412, 226) falls into the gap
    // between the first two, and (400, 200) is a corner the circle does not reach.
    objCanvas.Expect("radio options", {{412, 212, kWhite},
                                       {412, 203, kWhite},
                                       {403, 242, kDark},
                                       {412, 242, kBlack},
                                       {412, 272, kWhite},
                                       {400, 200, kWhite},
                                       {412, 226, kWhite}});
    EXPECT_GT(objCanvas.Count(400, 200, 425, 225, kBlack), 0) << objCanvas.Picture(412, 212, 14);
    for (int intTop : {200, 230, 260})
        EXPECT_GT(objCanvas.Count(430, intTop, 480, intTop + 25, kBlack), 0) << "text beside the option at " << intTop;
}

TEST_F(ButtonFixture, APressOnAnotherOptionChoosesItAndAnnouncesItFirst)
{
    auto* ptrRadio = Add<KvRadioButton>(KvRectI(400, 600, 200, 220));
    for (const char* ptrText : {"Lines", "Points", "Both"})
        ptrRadio->AddOption(ptrText);
    ptrRadio->m_sigIndexChanged.SlotConnect(&m_objProbe, &SignalProbe::IndexChanged);
    Connect(*ptrRadio);

    // y 265 is 65 below the radio button's top: 65 = 2 * 30 + 5, which is inside the square of
    // option 2.
    m_objWindow.Press(DX + 410, DY + 265);
    EXPECT_EQ(ptrRadio->GetIndex(), 2);
    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    objPress.m_objPos = KvPoint3DF(DX + 410, DY + 265, 0);
    EXPECT_EQ(ptrRadio->HandleEvent(&objPress), 0);
    // The gap between squares is no option.
    objPress.m_objPos = KvPoint3DF(DX + 410, DY + 257, 0);
    // y 257 is 57 below the top: 57 = 30 + 27, past the 25 pixels of option 1's square and short
    // of option 2.
    EXPECT_EQ(ptrRadio->HandleEvent(&objPress), 0);
    m_objWindow.Release(DX + 410, DY + 265);
    // Three presses and a release leave one entry: choosing the option already chosen is silent,
    // and so is the gap.
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"index(2)"}));

    struct Case {
        int intIndex;
        int intAfter;
        Log arrLog;
    };
    // The cases build on each other, starting from index 2. -1 and 3 are out of range and change
    // nothing, 2 is the present index and is not announced, 0 is a real change and is.
    for (const Case& c : {Case{-1, 2, {}}, Case{3, 2, {}}, Case{2, 2, {}}, Case{0, 0, {"index(0)"}}}) {
        m_objProbe.m_arrLog.clear();
        ptrRadio->SetIndex(c.intIndex);
        EXPECT_EQ(ptrRadio->GetIndex(), c.intAfter) << "SetIndex(" << c.intIndex << ")";
        EXPECT_EQ(m_objProbe.m_arrLog, c.arrLog) << "SetIndex(" << c.intIndex << ")";
    }
    EXPECT_EQ(ptrRadio->AtOption(1), "Points");
    EXPECT_EQ(ptrRadio->AtOption(3), "");
    ptrRadio->ClearOptions();
    EXPECT_EQ(ptrRadio->CountOptions(), 0);
    EXPECT_EQ(ptrRadio->GetIndex(), 0);
}

TEST_F(ButtonFixture, CopiesStartWithoutTheSourcesConnections)
{
    KvCheckBox objSource;
    objSource.Set_objFrame(KvRectI(0, 100, 0, 30));
    Connect(objSource);
    KvCheckBox objCopy(objSource);
    // The same call logs toggled(1) on a connected check box, so an empty log shows that the copy
    // has no link to the probe.
    objCopy.Set_blnChecked(true);
    EXPECT_TRUE(m_objProbe.m_arrLog.empty());
    EXPECT_EQ(objCopy.Get_strType(), "KvButton");
}

} // namespace
