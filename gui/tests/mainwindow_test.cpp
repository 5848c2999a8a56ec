// Main window on the headless display: the bands it lays out, the slots
// and tool bars it owns, and the messages it passes to its bars.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kvcore/KvWidget.h"
#include "kvgui/KvMainWindow.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvStatusBar.h"
#include "kvgui/KvToolBar.h"
#include "kvplatform/testing.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using KV::KvGui::KvMainWindow;
using KV::KvGui::KvMenu;
using KV::KvGui::KvProgressBar;
using KV::KvGui::KvStatusBar;
using KV::KvGui::KvToolBar;
using kvtest::RecordingPainter;

namespace {

class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

class WindowProbe : public KvMainWindow {
public:
    using KvMainWindow::m_arrToolBars;
};

// Counts its own destructions, to see what a slot destroys.
template <class Base>
class Counted : public Base {
public:
    explicit Counted(int& intDestroyed) : m_intDestroyed(intDestroyed) {}
    ~Counted() override { ++m_intDestroyed; }
    int& m_intDestroyed;
};

std::vector<long> Edges(const KvRectI& objRect)
{
    return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax};
}

// One window for the whole program: each costs its thread's start.
class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrWindow = new WindowProbe(); }
    static void TearDownTestSuite()
    {
        delete s_ptrWindow;
        s_ptrWindow = nullptr;
    }
    void TearDown() override
    {
        Window().ClearCentralWidget();
        Window().ClearMainMenu();
        Window().ClearStatusBar();
        Window().ClearProgressBar();
        Window().ClearToolBars();
        Window().SetVisible(true);
    }
    static WindowProbe& Window() { return *s_ptrWindow; }
    static WindowProbe* s_ptrWindow;
};

WindowProbe* MainWindow::s_ptrWindow = nullptr;

} // namespace

TEST_F(MainWindow, IsADialogWithEmptySlots)
{
    EXPECT_EQ(Window().Get_strType(), "KvMainWindow");
    EXPECT_EQ(Window().Get_strText(), "KvDialog");
    EXPECT_NE(Window().Get_winID(), nullptr);
    EXPECT_EQ(Window().GetCentralWidget(), nullptr);
    EXPECT_EQ(Window().GetMainMenu(), nullptr);
    EXPECT_EQ(Window().GetStatusBar(), nullptr);
    EXPECT_EQ(Window().GetProgressBar(), nullptr);
    EXPECT_EQ(Window().m_arrToolBars.size(), 0u);
    EXPECT_EQ(Window().HandleEvent(nullptr), 1);
}

TEST_F(MainWindow, PaintLaysOutTheFourBands)
{
    Window().SetCentralWidget(new KvWidget());
    Window().SetMainMenu(new KvMenu());
    Window().SetStatusBar(new KvStatusBar());
    Window().SetProgressBar(new KvProgressBar());
    Window().KvWidget::Set_objFrame(KvRectI(0, 999, 0, 599));
    RecordingPainter objPainter;
    ASSERT_EQ(Window().OnPaint(&objPainter), 1);
    EXPECT_EQ(Edges(Window().GetMainMenu()->Get_objFrame()), (std::vector<long>{0, 999, 0, 25}));
    EXPECT_EQ(Edges(Window().GetCentralWidget()->Get_objFrame()), (std::vector<long>{0, 999, 25, 574}));
    EXPECT_EQ(Edges(Window().GetStatusBar()->Get_objFrame()), (std::vector<long>{0, 500, 574, 599}));
    EXPECT_EQ(Edges(Window().GetProgressBar()->Get_objFrame()), (std::vector<long>{500, 999, 574, 599}));
    // The window's own frame first, then the parts over it.
    ASSERT_FALSE(objPainter.m_arrCalls.empty());
    EXPECT_EQ(objPainter.m_arrCalls.front().strOp, "FillRect");
    EXPECT_EQ(Edges(KvRectI(objPainter.m_arrCalls.front().lngXMin, objPainter.m_arrCalls.front().lngXMax,
                            objPainter.m_arrCalls.front().lngYMin, objPainter.m_arrCalls.front().lngYMax)),
              (std::vector<long>{0, 999, 0, 599}));
    EXPECT_EQ(objPainter.Get_ptOffset().x, 0);
}

TEST_F(MainWindow, SplitColumnTruncatesHalfTheInclusiveWidth)
{
    Window().SetStatusBar(new KvStatusBar());
    Window().SetProgressBar(new KvProgressBar());
    Window().KvWidget::Set_objFrame(KvRectI(0, 10, 0, 40));
    RecordingPainter objPainter;
    Window().OnPaint(&objPainter);
    EXPECT_EQ(Edges(Window().GetStatusBar()->Get_objFrame()), (std::vector<long>{0, 5, 15, 40}));
    EXPECT_EQ(Edges(Window().GetProgressBar()->Get_objFrame()), (std::vector<long>{5, 10, 15, 40}));
    Window().KvWidget::Set_objFrame(KvRectI(0, 999, 0, 599));
}

TEST_F(MainWindow, InvisibleWindowPaintsNothing)
{
    Window().SetMainMenu(new KvMenu());
    Window().SetVisible(false);
    RecordingPainter objPainter;
    EXPECT_EQ(Window().OnPaint(&objPainter), 0);
    EXPECT_EQ(Window().OnPaint(nullptr), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
}

TEST_F(MainWindow, SlotsDestroyWhatTheyReplaceOrClear)
{
    int intDestroyed = 0;
    auto* ptrFirst = new Counted<KvWidget>(intDestroyed);
    auto* ptrSecond = new Counted<KvWidget>(intDestroyed);
    Window().SetCentralWidget(ptrFirst);
    Window().SetCentralWidget(nullptr);
    EXPECT_EQ(Window().GetCentralWidget(), ptrFirst);
    Window().SetCentralWidget(ptrFirst);
    EXPECT_EQ(intDestroyed, 0);
    Window().SetCentralWidget(ptrSecond);
    EXPECT_EQ(intDestroyed, 1);
    EXPECT_EQ(Window().GetCentralWidget(), ptrSecond);

    Window().SetStatusBar(new Counted<KvStatusBar>(intDestroyed));
    Window().ClearStatusBar();
    EXPECT_EQ(intDestroyed, 2);
    Window().ClearStatusBar();
    EXPECT_EQ(intDestroyed, 2);
    EXPECT_EQ(Window().GetStatusBar(), nullptr);

    Window().SetMainMenu(new Counted<KvMenu>(intDestroyed));
    Window().SetMainMenu(new KvMenu());
    Window().SetProgressBar(new Counted<KvProgressBar>(intDestroyed));
    Window().SetProgressBar(new KvProgressBar());
    EXPECT_EQ(intDestroyed, 4);
}

TEST_F(MainWindow, ToolBarsAreKeptInOrderAndDestroyedWhenRemoved)
{
    int intDestroyed = 0;
    auto* ptrFirst = new Counted<KvToolBar>(intDestroyed);
    auto* ptrSecond = new Counted<KvToolBar>(intDestroyed);
    auto* ptrThird = new Counted<KvToolBar>(intDestroyed);
    Window().AddToolBar(ptrFirst);
    Window().AddToolBar(nullptr);
    Window().AddToolBar(ptrSecond);
    Window().AddToolBar(ptrThird);
    Window().InsertToolBar(ptrFirst, ptrSecond);
    ASSERT_EQ(Window().m_arrToolBars.size(), 3u);
    KvToolBar objStranger;
    Window().RemoveToolBar(&objStranger);
    Window().RemoveToolBar(ptrSecond);
    EXPECT_EQ(intDestroyed, 1);
    ASSERT_EQ(Window().m_arrToolBars.size(), 2u);
    EXPECT_EQ(Window().m_arrToolBars.at(0), ptrFirst);
    EXPECT_EQ(Window().m_arrToolBars.at(1), ptrThird);
    // Tool bars are neither laid out nor painted.
    RecordingPainter objPainter;
    Window().OnPaint(&objPainter);
    EXPECT_TRUE(objPainter.Calls("RoundedRect").empty());
    Window().ClearToolBars();
    EXPECT_EQ(intDestroyed, 3);
    EXPECT_EQ(Window().m_arrToolBars.size(), 0u);
    Window().ClearToolBars();
}

TEST_F(MainWindow, MessageAndProgressReachTheirBars)
{
    Window().SetMessage("nowhere", 0);
    Window().SetProgress(40);
    auto* ptrStatus = new KvStatusBar();
    auto* ptrProgress = new KvProgressBar();
    Window().SetStatusBar(ptrStatus);
    Window().SetProgressBar(ptrProgress);
    Window().SetMessage("Saved", 0);
    Window().SetProgress(40);
    EXPECT_EQ(ptrStatus->Get_strText(), "Saved");
    EXPECT_EQ(ptrProgress->Get_intValue(), 40);
}

// The destructor leaves the slot objects to their owner.
TEST(MainWindowLife, DestructorDestroysNoSlotObject)
{
    int intDestroyed = 0;
    auto* ptrStatus = new Counted<KvStatusBar>(intDestroyed);
    auto* ptrBar = new Counted<KvToolBar>(intDestroyed);
    {
        KvMainWindow objWindow;
        objWindow.SetStatusBar(ptrStatus);
        objWindow.AddToolBar(ptrBar);
    }
    EXPECT_EQ(intDestroyed, 0);
    delete ptrStatus;
    delete ptrBar;
}
