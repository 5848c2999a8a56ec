// Main window on the headless display: the bands it lays out, the slots
// and tool bars it owns, and the messages it passes to its bars.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kvcore/KvApplication.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvMainWindow.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvStatusBar.h"
#include "kvgui/KvToolBar.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvApplication;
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

// Closing the main window in a running program: the close sequence ends the
// process, and nothing the program runs after Execute (code, the window's
// destructor, exit with its static destructors) runs beside it. Each shape
// runs in a child process whose standard output goes to a file, so it is
// buffered and reaches the file only when the ending flushes it.
namespace {

class NoisyWindow : public KvMainWindow {
public:
    NoisyWindow()
    {
        Set_objFrame(KvRectI(0, 299, 0, 199));
        InitializeDialog();
    }
    ~NoisyWindow() override
    {
        std::printf("window destructor\n");
        EndLoop();
    }
};

struct NoisyStatic {
    ~NoisyStatic() { std::printf("static destructor\n"); }
};

long long MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The file both processes name: the parent by its own id, the child by its
// parent's.
std::string CloseOutputPath(const char* szShape, pid_t intParent)
{
    return ::testing::TempDir() + "kv_close_" + szShape + "_" + std::to_string(intParent) + ".out";
}

void RedirectOutput(const char* szShape)
{
    if (!std::freopen(CloseOutputPath(szShape, getppid()).c_str(), "w", stdout))
        _exit(4);
    std::printf("started\n");
}

// The user's close box, once the main thread waits in its loop.
void PressCloseBoxLater(HWND hwnd)
{
    std::thread([hwnd] {
        KV::KvCore::KvEventManager* ptrManager = KvApplication::GetAppInstancePtr()->GetEventManagerPtr();
        for (int i = 0; i < 1000 && !ptrManager->Get_blnRunning(); ++i)
            Sleep(10);
        Sleep(300);
        std::printf("close box at %lld\n", MonotonicNs());
        kvp::testing::PressCloseBox(hwnd);
    }).detach();
}

void ShowAsMainWindow(KvMainWindow& objWindow)
{
    KvApplication* ptrApplication = KvApplication::GetAppInstancePtr();
    objWindow.Show();
    ptrApplication->Set_winID(objWindow.Get_winID());
    ptrApplication->Set_ptrWindow(&objWindow);
}

// A program's usual entry: the window on the stack, Quit after it has gone;
// another dialog is open beside it.
[[noreturn]] void RunStartUpShape()
{
    RedirectOutput("startup");
    KvApplication::KvApplicationInit(0, nullptr);
    {
        NoisyWindow objWindow;
        ShowAsMainWindow(objWindow);
        KV::KvGui::KvDialog objOther;
        objOther.Set_blnModal(false);
        objOther.Exec();
        PressCloseBoxLater(objWindow.Get_winID());
        KvApplication::GetAppInstancePtr()->Execute();
        std::printf("after Execute\n");
    }
    KvApplication::Quit();
}

// A main that returns after Execute: exit and the static destructors follow.
[[noreturn]] void RunReturningShape()
{
    RedirectOutput("return");
    static NoisyStatic s_objStatic;
    KvApplication::KvApplicationInit(0, nullptr);
    auto* ptrWindow = new NoisyWindow;
    ShowAsMainWindow(*ptrWindow);
    PressCloseBoxLater(ptrWindow->Get_winID());
    KvApplication::GetAppInstancePtr()->Execute();
    std::printf("after Execute\n");
    std::exit(0);
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream objFile(strPath);
    std::stringstream objText;
    objText << objFile.rdbuf();
    return objText.str();
}

} // namespace

// Runs one shape in a child process and reads back what it wrote.
void ExpectCloseEndsTheProcess(const char* szShape, void (*fnRun)())
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer pauses a second at every end of a process; the
    // child's end is timed without it.
    const char* szOptions = std::getenv("TSAN_OPTIONS");
    setenv("TSAN_OPTIONS", ((szOptions ? std::string(szOptions) + " " : "") + "atexit_sleep_ms=0").c_str(), 1);
#endif
    const std::string strPath = CloseOutputPath(szShape, getpid());
    std::remove(strPath.c_str());
    EXPECT_EXIT(fnRun(), ::testing::ExitedWithCode(0), "");
    const long long lngEnd = MonotonicNs();

    const std::string strOut = ReadAll(strPath);
    std::remove(strPath.c_str());
    EXPECT_EQ(strOut.rfind("started\n", 0), 0u) << strOut;
    EXPECT_EQ(strOut.find("after Execute"), std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("destructor"), std::string::npos) << strOut;
    const std::string::size_type uintAt = strOut.find("close box at ");
    ASSERT_NE(uintAt, std::string::npos) << strOut;
    const long long lngClose = std::stoll(strOut.substr(uintAt + 13));
    // 100 ms in the window's Close, 1000 ms before the events are cleared.
    EXPECT_GE(lngEnd - lngClose, 1000000000LL);
    EXPECT_LE(lngEnd - lngClose, 2000000000LL);
}

TEST(MainWindowCloseDeathTest, StartUpShapeEndsInTheCloseSequence)
{
    ExpectCloseEndsTheProcess("startup", RunStartUpShape);
}

TEST(MainWindowCloseDeathTest, MainReturningAfterExecuteEndsInTheCloseSequence)
{
    ExpectCloseEndsTheProcess("return", RunReturningShape);
}
