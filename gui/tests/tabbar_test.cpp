// Tab bar and tool box: their layouts, the pages they show and own, and
// presses through real window messages on a headless dialog.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kvtest/RecordingPainter.h"
#include "WidgetProbe.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvgui/KvToolBox.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvEvent;
using KV::KvCore::KvRectI;
using KV::KvGui::KvButton;
using KV::KvGui::KvDialog;
using KV::KvGui::KvTabBar;
using KV::KvGui::KvTabPage;
using KV::KvGui::KvToolBox;

namespace {

// GoogleTest runs this SetUp once before the first test, and a fatal failure here keeps the tests
// from running, so none of them starts without the headless display.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// Registration has to happen before RUN_ALL_TESTS, which this initializer does at load time.
// GoogleTest takes over the object and deletes it, so nothing here frees it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// The edges come in the order KvRectI's constructor takes them, x before y, so an expected list
// reads like the rectangle it stands for. As a vector, it is printed in full when a comparison
// fails.
std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

using EdgeList = std::vector<long>;

// Pages with one-letter titles and back brushes of their own.
const COLORREF kPageColors[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

// Works for the tab bar and the tool box alike, since both take pages through AddTabPage. Index 1,
// for example, gives title "B", name "b" and a green back brush, so a test can tell a page by its
// pixels or look it up by name. The returned pointer is no longer to be used once the holder has
// removed the page.
template <class Holder>
KvTabPage* AddPage(Holder& objHolder, int intIndex)
{
    auto* ptrPage = new KvTabPage(&objHolder);
    const COLORREF objColor = kPageColors[intIndex % 3];
    ptrPage->Set_objBackBrush(
        KvBrush(KvColor(GetRValue(objColor), GetGValue(objColor), GetBValue(objColor)), KV::KvCore::SolidPattern));
    ptrPage->Set_strText(std::string(1, static_cast<char>('A' + intIndex)));
    ptrPage->Set_strName(std::string(1, static_cast<char>('a' + intIndex)));
    objHolder.AddTabPage(ptrPage);
    return ptrPage;
}

// Hands the press straight to the widget, with no window or focus manager between. The result is
// HandleEvent's own: 1 when the press was taken, 0 when it was not.
int Press(KV::KvCore::KvWidget& objWidget, double dblX, double dblY)
{
    KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    objEvent.m_objPos.x = dblX;
    objEvent.m_objPos.y = dblY;
    return objWidget.HandleEvent(&objEvent);
}

// A KvObject so that SlotConnect can take it as the receiver; it counts how often the connected
// signal fires.
struct Counter : KV::KvCore::KvObject {
    int m_intCount = 0;
    void Count() { ++m_intCount; }
};

// The tab bar's rectangles, which only its layout sees.
class TabBarProbe : public KvTabBar {
public:
    using KvTabBar::KvTabBar;
    using KvTabBar::m_intFirstVisibleTab;
    using KvTabBar::m_objLeftArrowRect;
    using KvTabBar::m_objRightArrowRect;
    using KvTabBar::m_objTabStripRect;
};

class TabBarLaidOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objBar.Set_objFrame(KvRectI(0, 399, 0, 299));
        // Three tabs of 150 need 450 pixels, but the strip between the arrow buttons has only 349,
        // so the third tab runs past its end. The scrolling test depends on this overflow.
        m_objBar.Set_intTabWidth(150);
        for (int i = 0; i < 3; ++i)
            AddPage(m_objBar, i);
    }
    // Runs before the fixture's members are destroyed, so the pages go while the bar is still
    // whole.
    void TearDown() override { m_objBar.RemoveAllTabPages(); }

    // Asks CountTabs on each call, so the list shrinks with the bar after a removal.
    std::vector<EdgeList> Tabs()
    {
        std::vector<EdgeList> arrOut;
        for (int i = 0; i < m_objBar.CountTabs(); ++i)
            arrOut.push_back(Edges(m_objBar.AtTabPageRect(i)));
        return arrOut;
    }

    TabBarProbe m_objBar;
};

// A dialog of the given size holding one widget, shown once it holds it.
class DialogWith {
public:
    // The widget goes in and the frame is set before the window handle is asked for. Waiting for
    // idle then lets the first paint finish, so that At reads painted pixels.
    DialogWith(KV::KvCore::KvWidget* ptrWidget, const KvRectI& objFrame)
    {
        m_ptrDialog = std::make_unique<KvDialog>();
        m_ptrDialog->Set_objBackBrush(KvBrush(KvColor(90, 90, 90), KV::KvCore::SolidPattern));
        m_ptrDialog->AddSubWidget(ptrWidget);
        m_ptrDialog->Set_objFrame(objFrame);
        m_hwnd = m_ptrDialog->Get_winID();
        EXPECT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    }
    // The dialog goes first, then the injected input is reset so that the next test starts without
    // it. The widget outlives the dialog: the tests still press it and delete it themselves.
    ~DialogWith()
    {
        m_ptrDialog.reset();
        kvp::testing::ResetInput();
    }

    // Takes client coordinates and converts them, because the injected mouse works in screen
    // coordinates. The wait at the end lets the handlers and the repaint run before the caller
    // checks anything. A failed ASSERT leaves only this function, not the calling test.
    void Click(int x, int y)
    {
        POINT objPoint{x, y};
        ASSERT_TRUE(ClientToScreen(m_hwnd, &objPoint));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    }
    COLORREF At(int x, int y) { return kvp::testing::WindowPixel(m_hwnd, x, y); }

private:
    std::unique_ptr<KvDialog> m_ptrDialog;
    HWND m_hwnd = nullptr;
};

// The fill expected on the selected tab and on the header of the open page.
const COLORREF kSelectedFill = RGB(250, 250, 120);

} // namespace

TEST_F(TabBarLaidOut, ButtonsStripViewTabsAndPages)
{
    EXPECT_EQ(Edges(m_objBar.m_objLeftArrowRect), (EdgeList{0, 25, 0, 25}));
    EXPECT_EQ(Edges(m_objBar.m_objRightArrowRect), (EdgeList{374, 399, 0, 25}));
    EXPECT_EQ(Edges(m_objBar.m_objTabStripRect), (EdgeList{25, 374, 0, 25}));
    EXPECT_EQ(Edges(m_objBar.Get_objViewFrame()), (EdgeList{0, 399, 25, 299}));
    // Tabs are laid end to end from the left button's edge: 25 + 150 = 175, then 325, then 475.
    // The last one is not clipped to the strip, which ends at 374.
    EXPECT_EQ(Tabs(), (std::vector<EdgeList>{{25, 175, 0, 25}, {175, 325, 0, 25}, {325, 475, 0, 25}}));
    for (int i = 0; i < 3; ++i) {
        // A page's far edges lie one past those of the view frame, 400 against 399 and 300 against
        // 299, while its near edges are the same.
        EXPECT_EQ(Edges(m_objBar.AtTabPage(i)->Get_objFrame()), (EdgeList{0, 400, 25, 300})) << i;
        EXPECT_EQ(m_objBar.AtTabPage(i)->GetTabBarPtr(), &m_objBar);
        EXPECT_EQ(m_objBar.AtTabPage(i)->GetToolBoxPtr(), nullptr);
    }
    EXPECT_EQ(m_objBar.AtTabPage(0)->Get_strType(), "KvTabPage");
    EXPECT_EQ(m_objBar.Get_strType(), "KvTabBar");
}

TEST_F(TabBarLaidOut, ScrollingTheStripStopsAtBothEnds)
{
    m_objBar.IncrementTabVisible();
    // A tab scrolled off to the left gets an all-zero rectangle, and the first visible one moves
    // up to the left button's edge at 25.
    EXPECT_EQ(Tabs(), (std::vector<EdgeList>{{0, 0, 0, 0}, {25, 175, 0, 25}, {175, 325, 0, 25}}));
    // Six steps in all are asked for, but the first visible tab stops at 2, the last index, so one
    // tab always remains in the strip.
    for (int i = 0; i < 5; ++i)
        m_objBar.IncrementTabVisible();
    EXPECT_EQ(m_objBar.m_intFirstVisibleTab, 2);
    EXPECT_EQ(Tabs(), (std::vector<EdgeList>{{0, 0, 0, 0}, {0, 0, 0, 0}, {25, 175, 0, 25}}));
    m_objBar.DecrementTabVisible();
    EXPECT_EQ(m_objBar.m_intFirstVisibleTab, 1);
    for (int i = 0; i < 5; ++i)
        m_objBar.DecrementTabVisible();
    EXPECT_EQ(m_objBar.m_intFirstVisibleTab, 0);
    EXPECT_EQ(Tabs()[0], (EdgeList{25, 175, 0, 25}));
}

TEST_F(TabBarLaidOut, LookupsOutsideTheListGiveNothing)
{
    EXPECT_EQ(m_objBar.AtTabPage(-1), nullptr);
    EXPECT_EQ(m_objBar.AtTabPage(3), nullptr);
    EXPECT_EQ(m_objBar.AtTabPage(""), nullptr);
    EXPECT_EQ(m_objBar.AtTabPage("z"), nullptr);
    EXPECT_EQ(m_objBar.AtTabPage("b"), m_objBar.AtTabPage(1));
    // An index outside the list gives the same zero rectangle as a tab that is scrolled off, so
    // the rectangle alone does not tell the two apart.
    EXPECT_EQ(Edges(m_objBar.AtTabPageRect(3)), (EdgeList{0, 0, 0, 0}));
    EXPECT_EQ(Edges(m_objBar.AtTabPageRect(-1)), (EdgeList{0, 0, 0, 0}));

    Counter objCounter;
    m_objBar.m_sigSelTabChanged.SlotConnect(&objCounter, &Counter::Count);
    // Index 3 is one past the last page. Both bad indexes must leave the selection at 0 and emit
    // nothing, so the later count of 1 comes from SetSelTab(2) alone.
    m_objBar.SetSelTab(3);
    m_objBar.SetSelTab(-1);
    EXPECT_EQ(objCounter.m_intCount, 0);
    EXPECT_EQ(m_objBar.GetSelTab(), 0);
    m_objBar.SetSelTab(2);
    EXPECT_EQ(objCounter.m_intCount, 1);
    EXPECT_FALSE(m_objBar.AtTabPage(0)->GetVisible());
    EXPECT_TRUE(m_objBar.AtTabPage(2)->GetVisible());
}

TEST_F(TabBarLaidOut, RemovalKeepsTheSelectionWhereItWas)
{
    m_objBar.SetSelTab(2);
    m_objBar.RemoveTabPage(2);
    EXPECT_EQ(m_objBar.CountTabs(), 2);
    // The index is not pulled back into range: it stays 2 with two pages left, and GetSelTabPage
    // gives null. Code that uses the selected page has to check for that.
    EXPECT_EQ(m_objBar.GetSelTab(), 2);
    EXPECT_EQ(m_objBar.GetSelTabPage(), nullptr);
    m_objBar.RemoveTabPage(7);
    EXPECT_EQ(m_objBar.CountTabs(), 2);
    EXPECT_EQ(Tabs().size(), 2u);
    // A missing selected page paints nothing of its own and hits nothing.
    kvtest::RecordingPainter objPainter;
    EXPECT_EQ(m_objBar.OnPaint(&objPainter), 1);
    EXPECT_EQ(m_objBar.SetFocusWidget(KV::KvCore::KvPoint3DI(200, 150, 0)), &m_objBar);
}

// A holder owns its pages, so copying one must not share the page pointers. The copy starts empty
// but still has the type name of its class.
TEST(TabPageCopies, ACopyOfAHolderTakesNoPage)
{
    // Each page deleted twice would show under ASan.
    KvTabBar objBar;
    objBar.Set_objFrame(KvRectI(0, 399, 0, 299));
    AddPage(objBar, 0);
    AddPage(objBar, 1);
    KvTabBar objCopy(objBar);
    EXPECT_EQ(objCopy.CountTabs(), 0);
    EXPECT_EQ(objCopy.Get_strType(), "KvTabBar");
    KvTabBar objAssigned;
    AddPage(objAssigned, 2);
    objAssigned = objBar;
    // The target has one page of its own and the source has two; a count of 1 shows that
    // assignment brought none across.
    EXPECT_EQ(objAssigned.CountTabs(), 1);
    objAssigned.RemoveAllTabPages();
    objCopy.RemoveAllTabPages();
    objBar.RemoveAllTabPages();

    KvToolBox objBox;
    objBox.Set_objFrame(KvRectI(0, 199, 0, 399));
    AddPage(objBox, 0);
    KvToolBox objBoxCopy(objBox);
    EXPECT_EQ(objBoxCopy.AtTabPage(0), nullptr);
    EXPECT_EQ(objBoxCopy.Get_strType(), "KvToolBox");
    objBoxCopy.RemoveAllTabPages();
    objBox.RemoveAllTabPages();
}

TEST(TabBarFocus, RemovingThePageThatHoldsTheFocusLeavesNoFocus)
{
    kvguitest::TestWindow objWindow(KvRectI(0, 399, 0, 299));
    KvTabBar objBar;
    objBar.Set_objFrame(KvRectI(0, 399, 0, 299));
    objBar.Set_intTabWidth(150);
    objWindow.AddSubWidget(&objBar);
    KvTabPage* ptrPage = AddPage(objBar, 0);
    AddPage(objBar, 1);
    objBar.SetSelTab(0);
    // The page's content stays the program's when the page goes.
    auto ptrButton = std::make_unique<KvButton>(ptrPage);
    ptrButton->Set_objFrame(KvRectI(10, 110, 10, 40));
    ptrPage->AddSubWidget(ptrButton.get());

    // The page starts 25 below the bar's top, so y 60 in the window is 35 in the page, inside the
    // button's 10 to 40.
    objWindow.Press(50, 60);
    ASSERT_EQ(objWindow.Focus(), ptrButton.get());
    objBar.RemoveTabPage(0);
    EXPECT_EQ(objWindow.Focus(), nullptr);
    EXPECT_EQ(ptrButton->GetParentWidget(), nullptr);
    // A key and a click at the old spot follow the removal. They have no expectation of their own:
    // a focus or hover pointer left to the removed page would be used here.
    KvEvent objKey;
    objKey.m_objType = KV::KvCore::KeyPress;
    objWindow.m_objManager.SetFocusWidget(objKey);
    objWindow.Press(50, 60);
    objWindow.Release(50, 60);
    // The bar is declared after the window and so destroyed before it; it has to be taken out
    // first.
    objWindow.RemoveSubWidget(&objBar);
    objBar.RemoveAllTabPages();
}

TEST(TabBarWindow, PressesSelectTabsAndThePagePaints)
{
    auto* ptrBar = new KvTabBar;
    ptrBar->Set_objFrame(KvRectI(0, 399, 0, 299));
    ptrBar->Set_intTabWidth(150);
    ptrBar->Set_objBackBrush(KvBrush(KvColor(200, 200, 200), KV::KvCore::SolidPattern));
    for (int i = 0; i < 3; ++i)
        AddPage(*ptrBar, i);
    // Selected before the counter is connected, so the counts below come from the clicks alone.
    ptrBar->SetSelTab(0);
    Counter objCounter;
    ptrBar->m_sigSelTabChanged.SlotConnect(&objCounter, &Counter::Count);
    {
        DialogWith objDialog(ptrBar, KvRectI(0, 399, 0, 299));
        // With tab edges at 25, 175 and 325, x 150 lies in the first tab and x 300 in the second.
        // The second shows the bar's own back brush until it is selected.
        EXPECT_EQ(objDialog.At(150, 12), kSelectedFill);
        EXPECT_EQ(objDialog.At(300, 12), RGB(200, 200, 200));
        // Both points lie inside the 25-pixel arrow buttons at the ends of the strip, on the black
        // of their arrows.
        EXPECT_EQ(objDialog.At(15, 13), RGB(0, 0, 0));
        EXPECT_EQ(objDialog.At(384, 13), RGB(0, 0, 0));
        EXPECT_EQ(objDialog.At(200, 150), kPageColors[0]);

        objDialog.Click(250, 10);
        EXPECT_EQ(ptrBar->GetSelTab(), 1);
        EXPECT_EQ(objCounter.m_intCount, 1);
        EXPECT_EQ(objDialog.At(200, 150), kPageColors[1]);
        EXPECT_EQ(objDialog.At(150, 12), RGB(200, 200, 200));
        EXPECT_EQ(objDialog.At(300, 12), kSelectedFill);

        // The third tab is not drawn, yet its rectangle takes the press.
        objDialog.Click(350, 10);
        EXPECT_EQ(ptrBar->GetSelTab(), 2);
        EXPECT_EQ(objCounter.m_intCount, 2);
        EXPECT_EQ(objDialog.At(200, 150), kPageColors[2]);
    }
    // The selected tab takes no press.
    EXPECT_EQ(Press(*ptrBar, 350, 10), 0);
    EXPECT_EQ(objCounter.m_intCount, 2);
    ptrBar->RemoveAllTabPages();
    delete ptrBar;
}

namespace {

class ToolBoxLaidOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objBox.Set_objFrame(KvRectI(0, 199, 0, 399));
        for (int i = 0; i < 3; ++i)
            AddPage(m_objBox, i);
    }
    void TearDown() override { m_objBox.RemoveAllTabPages(); }

    // Asks for three headers whatever the box holds, unlike Tabs above, so the list keeps its
    // length.
    std::vector<EdgeList> Headers()
    {
        std::vector<EdgeList> arrOut;
        for (int i = 0; i < 3; ++i)
            arrOut.push_back(Edges(m_objBox.AtTabPageRect(i)));
        return arrOut;
    }

    KvToolBox m_objBox;
};

} // namespace

TEST_F(ToolBoxLaidOut, OpenPageSitsBetweenTheHeaders)
{
    struct Row {
        int intOpen;
        std::vector<EdgeList> arrHeaders;
        EdgeList arrView;
        EdgeList arrPage;
    };
    // Headers are 25 high. Those up to and including the open page stack from the top, the rest
    // from the bottom. With page 0 open the others start at 399 - 50 = 349 and 374, leaving 25 to
    // 349 for the view; with page 2 open all three take the top 75.
    const Row arrRows[] = {
        {0, {{0, 199, 0, 25}, {0, 199, 349, 374}, {0, 199, 374, 399}}, {0, 199, 25, 349}, {0, 200, 25, 350}},
        {2, {{0, 199, 0, 25}, {0, 199, 25, 50}, {0, 199, 50, 75}}, {0, 199, 75, 399}, {0, 200, 75, 400}},
    };
    for (const Row& objRow : arrRows) {
        m_objBox.SetSelTab(objRow.intOpen);
        EXPECT_EQ(Headers(), objRow.arrHeaders) << objRow.intOpen;
        EXPECT_EQ(Edges(m_objBox.Get_objViewFrame()), objRow.arrView) << objRow.intOpen;
        EXPECT_EQ(Edges(m_objBox.AtTabPage(objRow.intOpen)->Get_objFrame()), objRow.arrPage) << objRow.intOpen;
    }
    m_objBox.SetSelTab(3);
    EXPECT_EQ(m_objBox.GetSelTab(), 2);
    EXPECT_EQ(m_objBox.AtTabPage(0)->GetToolBoxPtr(), &m_objBox);
}

TEST_F(ToolBoxLaidOut, EmptiedBoxOpensPageZeroAndDoesNothing)
{
    m_objBox.SetSelTab(2);
    m_objBox.RemoveAllTabPages();
    // Removing all pages sets the open index back to 0, while the tab bar keeps its index when a
    // single page is removed.
    EXPECT_EQ(m_objBox.GetSelTab(), 0);
    kvtest::RecordingPainter objPainter;
    EXPECT_EQ(m_objBox.OnPaint(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    // An empty box takes no press and offers no focus widget, although a box with pages takes a
    // press even where there is no header.
    EXPECT_EQ(Press(m_objBox, 100, 12), 0);
    EXPECT_EQ(m_objBox.SetFocusWidget(KV::KvCore::KvPoint3DI(100, 12, 0)), nullptr);
}

TEST(ToolBoxWindow, APressOnAHeaderOpensItsPage)
{
    auto* ptrBox = new KvToolBox;
    ptrBox->Set_objFrame(KvRectI(0, 199, 0, 399));
    for (int i = 0; i < 3; ++i)
        AddPage(*ptrBox, i);
    Counter objCounter;
    ptrBox->m_sigSelTabChanged.SlotConnect(&objCounter, &Counter::Count);
    {
        DialogWith objDialog(ptrBox, KvRectI(0, 199, 0, 399));
        EXPECT_EQ(objDialog.At(100, 12), kSelectedFill);
        EXPECT_EQ(objDialog.At(100, 200), kPageColors[0]);

        // Page 2's header lies at 374 to 399 while page 0 is open. Once opened it moves to 50 to
        // 75, which is why the selected fill is then looked for at y 62.
        objDialog.Click(100, 390);
        EXPECT_EQ(ptrBox->GetSelTab(), 2);
        EXPECT_EQ(objCounter.m_intCount, 1);
        EXPECT_EQ(objDialog.At(100, 200), kPageColors[2]);
        EXPECT_EQ(objDialog.At(100, 62), kSelectedFill);
        EXPECT_NE(objDialog.At(100, 12), kSelectedFill);
    }
    // A press on no header is still taken.
    EXPECT_EQ(Press(*ptrBox, 100, 200), 1);
    EXPECT_EQ(objCounter.m_intCount, 1);
    ptrBox->RemoveAllTabPages();
    delete ptrBox;
}
