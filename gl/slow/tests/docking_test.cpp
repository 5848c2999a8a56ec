// Undocking and docking a viewport with real dialogs, real presses on the
// "View" menu's rows and the floating window's own messages: one floating
// window at a time, its viewport and frame, docking back from its menu or
// its close box, and a master destroyed while undocked.

#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../render/tests/GlWindow.h"
#include "../../tests/ViewportProbe.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvgl/GM_AABox.h"
#include "kvgl/KvFloatingDialog.h"
#include "kvgl/KvPartModel.h"
#include "kvgl/KvViewportMenu.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvMenu.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

using KV::KvCore::KvRectI;
using KV::KvGui::KvAction;
using KV::KvGui::KvMenu;
using namespace KV::KvOpenGL;
using kvgltest::ViewportProbe;

namespace {

struct MenuItems : KvMenu {
    static std::vector<KvAction*> Of(KvMenu* ptrMenu)
    {
        auto& arrList = ptrMenu->*(&MenuItems::m_arrActions);
        std::vector<KvAction*> arrItems;
        for (unsigned int i = 0; i < arrList.size(); ++i)
            arrItems.push_back(arrList.at(i));
        return arrItems;
    }
};

KvAction* Entry(KvMenu* ptrMenu, const std::string& strText)
{
    for (KvAction* ptrItem : MenuItems::Of(ptrMenu))
        if (ptrItem->Get_strText() == strText)
            return ptrItem;
    return nullptr;
}

int ThreadCount()
{
    int n = 0;
    if (DIR* ptrDir = opendir("/proc/self/task")) {
        while (dirent* ptrEntry = readdir(ptrDir))
            n += ptrEntry->d_name[0] != '.';
        closedir(ptrDir);
    }
    return n;
}

// Polls until the condition holds; false after the time-out.
bool WaitUntil(const std::function<bool()>& fnCondition, int intTimeoutMs = 10000)
{
    const auto objEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(intTimeoutMs);
    while (!fnCondition()) {
        if (std::chrono::steady_clock::now() > objEnd)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class Docking : public kvgltest::GlWindow {
protected:
    void SetUp() override
    {
        GlWindow::SetUp();
        m_ptrDialog = std::make_unique<KV::KvGui::KvDialog>();
        m_hwnd = m_ptrDialog->Get_winID();
        ASSERT_NE(m_hwnd, nullptr);
        m_ptrDialog->Set_blnModal(false);
        m_ptrDialog->Set_objFrame(KvRectI(0, 599, 0, 599));
        // Beside the floating window, which opens at the origin.
        SetWindowPos(m_hwnd, HWND_TOP, 600, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        auto* ptrBox = new GM_AABox(-1, 1, -1, 1, -1, 1);
        ptrBox->Set_strName("box");
        m_objModel.AddModelItem(ptrBox);
        m_ptrView = std::make_unique<ViewportProbe>(m_ptrDialog.get(), m_hwnd);
        m_ptrView->Set_objFrame(KvRectI(50, 500, 50, 500));
        m_ptrView->Set_ptrPartModel(&m_objModel);
        m_ptrDialog->AddSubWidget(m_ptrView.get());
        m_ptrDialog->Show();
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        // With the master's thread, and GL's own once it has painted.
        m_intThreads = ThreadCount();
    }
    void TearDown() override
    {
        KV::KvCore::KvWidget::SetTopWidget(nullptr);
        // The master's thread first, then the master, which ends its
        // floating window's thread.
        m_ptrDialog.reset();
        m_ptrView.reset();
        GlWindow::TearDown();
    }

    // Runs on a dialog's thread and waits: the widgets are that thread's.
    template <class F>
    static void On(KV::KvGui::KvDialog* ptrDialog, F&& fnWork)
    {
        EXPECT_EQ(ptrDialog->GetEventManager()->SendWork(std::forward<F>(fnWork)), 1);
    }
    // A left click at a point of a window's client area.
    static void Click(HWND hwnd, int x, int y)
    {
        POINT objPoint{x, y};
        ClientToScreen(hwnd, &objPoint);
        EXPECT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        EXPECT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        kvp::testing::WaitForIdle(hwnd);
    }
    // Opens the "View" menu of a dialog's viewport and presses one of its rows.
    static void Choose(KV::KvGui::KvDialog* ptrDialog, ViewportProbe* ptrView, const std::string& strText)
    {
        const HWND hwnd = ptrDialog->Get_winID();
        KvRectI objView;
        On(ptrDialog, [&] { objView = ptrView->Get_objFrame(); });
        Click(hwnd, objView.xMin + 25, objView.yMin + 12);
        KvRectI objRow;
        bool blnOpen = false;
        On(ptrDialog, [&] {
            blnOpen = ptrView->m_ptrViewportMenu->Get_blnShowMenu();
            if (KvAction* ptrRow = Entry(ptrView->m_ptrViewportMenu, strText))
                objRow = ptrRow->Get_objFrame();
        });
        ASSERT_TRUE(blnOpen);
        ASSERT_GT(objRow.yMax, 0) << strText;
        Click(hwnd, objView.xMin + (objRow.xMin + objRow.xMax) / 2, objView.yMin + (objRow.yMin + objRow.yMax) / 2);
    }
    void Undock()
    {
        Choose(m_ptrDialog.get(), m_ptrView.get(), "View UNDOCK");
        On(m_ptrDialog.get(), [&] { m_ptrFloating = m_ptrView->m_ptrFloatingDialog; });
        ASSERT_NE(m_ptrFloating, nullptr);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_ptrFloating->Get_winID()));
    }
    KvFloatingDialog* Floating() { return m_ptrFloating; }
    ViewportProbe* FloatingView()
    {
        ViewportProbe* ptrView = nullptr;
        On(m_ptrFloating, [&] { ptrView = static_cast<ViewportProbe*>(m_ptrFloating->Get_ptrViewport()); });
        return ptrView;
    }
    // The master shown and docked, the floating window hidden and its
    // thread ended.
    bool MasterBack()
    {
        const HWND hwndFloating = Floating()->Get_winID();
        return WaitUntil([&] {
                   bool blnBack = false;
                   On(m_ptrDialog.get(), [&] { blnBack = m_ptrView->GetVisible() && m_ptrView->Get_blnDocked(); });
                   return blnBack;
               }) &&
               WaitUntil([&] { return !IsWindowVisible(hwndFloating) && ThreadCount() == m_intThreads; });
    }
    void ExpectDockedMenus()
    {
        On(m_ptrDialog.get(), [&] {
            KvViewportMenu* ptrMenu = m_ptrView->m_ptrViewportMenu;
            EXPECT_FALSE(Entry(ptrMenu, "View DOCK")->Get_blnEnabled());
            EXPECT_TRUE(Entry(ptrMenu, "View UNDOCK")->Get_blnEnabled());
            // Only the master's own flag came back: the selection list stays hidden.
            EXPECT_FALSE(m_ptrView->m_ptrSelItemMenu->GetVisible());
        });
    }

    KvFloatingDialog* m_ptrFloating = nullptr;
    int m_intThreads = 0;
    HWND m_hwnd = nullptr;
    KvPartModel m_objModel;
    std::unique_ptr<KV::KvGui::KvDialog> m_ptrDialog;
    std::unique_ptr<ViewportProbe> m_ptrView;
};

} // namespace

TEST_F(Docking, UndockOpensOneFloatingViewOnTheSameModel)
{
    GL_OR_SKIP();
    Undock();
    On(m_ptrDialog.get(), [&] {
        EXPECT_FALSE(m_ptrView->GetVisible());
        EXPECT_FALSE(m_ptrView->Get_blnDocked());
    });
    KvFloatingDialog* ptrFloating = Floating();
    const HWND hwndFloating = ptrFloating->Get_winID();
    EXPECT_TRUE(IsWindowVisible(hwndFloating));
    RECT objClient{};
    GetClientRect(hwndFloating, &objClient);
    EXPECT_EQ(objClient.right, 501);
    EXPECT_EQ(objClient.bottom, 501);

    ViewportProbe* ptrFloatView = FloatingView();
    ASSERT_NE(ptrFloatView, nullptr);
    On(ptrFloating, [&] {
        EXPECT_FALSE(ptrFloatView->Get_blnMaster());
        EXPECT_FALSE(ptrFloatView->Get_blnSingleSelect());
        EXPECT_EQ(ptrFloatView->Get_ptrOwner(), m_ptrView.get());
        EXPECT_EQ(ptrFloatView->Get_ptrPartModel(), &m_objModel);
        EXPECT_EQ(ptrFloatView->Get_objCurrViewpoint().m_objEye, KV::KvCore::KvPoint3DF(10, 10, 5));
        // The floating view offers docking, never a further undocking.
        EXPECT_TRUE(Entry(ptrFloatView->m_ptrViewportMenu, "View DOCK")->Get_blnEnabled());
        EXPECT_FALSE(Entry(ptrFloatView->m_ptrViewportMenu, "View UNDOCK")->Get_blnEnabled());
    });
    // The floating window shows its view, not its own red background.
    std::vector<uint32_t> arrPixels;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(kvp::testing::ReadWindowPixels(hwndFloating, &arrPixels, &w, &h));
    EXPECT_NE(arrPixels[static_cast<size_t>(h / 10) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)] & 0xFFFFFFu,
              0xFF0000u);

    // A size message fits the frames to the new client area.
    PostMessageA(hwndFloating, WM_SIZE, 0, MAKELPARAM(640, 480));
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwndFloating));
    On(ptrFloating, [&] {
        const KvRectI objFrame = ptrFloatView->Get_objFrame();
        EXPECT_EQ(objFrame.xMin, 0);
        EXPECT_EQ(objFrame.xMax, 640);
        EXPECT_EQ(objFrame.yMin, 0);
        EXPECT_EQ(objFrame.yMax, 480);
        EXPECT_EQ(ptrFloating->Get_objFrame().xMax, 640);
    });
}

TEST_F(Docking, DockFromTheFloatingMenuShowsTheMasterAndClosesTheWindow)
{
    GL_OR_SKIP();
    Undock();
    const HWND hwndFloating = Floating()->Get_winID();
    Choose(Floating(), FloatingView(), "View DOCK");
    ASSERT_TRUE(MasterBack());
    EXPECT_FALSE(IsWindowVisible(hwndFloating));
    EXPECT_TRUE(Floating()->Get_blnAccepted());
    ExpectDockedMenus();

    // Undocking again replaces the closed window: one floating thread.
    ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    Undock();
    EXPECT_TRUE(IsWindowVisible(Floating()->Get_winID()));
    EXPECT_EQ(ThreadCount(), m_intThreads + 1) << "one floating thread";
}

TEST_F(Docking, CloseBoxDocksAndADestroyedMasterLeavesNoThread)
{
    GL_OR_SKIP();
    Undock();
    PostMessageA(Floating()->Get_winID(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(MasterBack());
    ExpectDockedMenus();

    ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    Undock();
    ASSERT_TRUE(IsWindowVisible(Floating()->Get_winID()));
    EXPECT_EQ(ThreadCount(), m_intThreads + 1);
    m_ptrDialog.reset();
    m_ptrView.reset();
    // Neither the master's thread nor the floating one is left.
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == m_intThreads - 1; }));
}

TEST(FloatingDialog, StaysClosedUntilShownAndHostsOneViewport)
{
    ASSERT_TRUE(kvp::testing::UseHeadlessDisplay());
    KvPartModel objModel;
    ViewportProbe objSource;
    objSource.Set_ptrPartModel(&objModel);
    auto ptrDialog = std::make_unique<KvFloatingDialog>(nullptr);
    EXPECT_EQ(ptrDialog->Get_objBackBrush().Get_objColor(), KV::KvCore::KvColor(255, 0, 0, 255));
    ptrDialog->AttachViewport(nullptr);
    EXPECT_EQ(ptrDialog->Get_ptrViewport(), nullptr);
    ptrDialog->AttachViewport(&objSource);
    KvViewport* ptrHosted = ptrDialog->Get_ptrViewport();
    ASSERT_NE(ptrHosted, nullptr);
    // Its frame showed the window, but its thread leaves the viewport alone.
    EXPECT_FALSE(ptrDialog->IsBuilt());
    EXPECT_EQ(ptrHosted->Get_objFrame().xMax, 500);
    EXPECT_EQ(ptrHosted->Get_ptrPartModel(), &objModel);
    EXPECT_EQ(ptrDialog->Get_strText(), ptrHosted->Get_strText());
    // A second attachment keeps the viewport and takes the model again.
    KvPartModel objOther;
    objSource.Set_ptrPartModel(&objOther);
    ptrDialog->AttachViewport(&objSource);
    EXPECT_EQ(ptrDialog->Get_ptrViewport(), ptrHosted);
    EXPECT_EQ(ptrHosted->Get_ptrPartModel(), &objOther);

    KV::KvCore::KvEvent objEvent;
    EXPECT_EQ(ptrDialog->HandleEvent(nullptr), 0);
    objEvent.m_objType = KV::KvCore::MouseMove;
    EXPECT_EQ(ptrDialog->HandleEvent(&objEvent), 0);
    ptrDialog->Show();
    EXPECT_TRUE(ptrDialog->IsBuilt());
    ptrDialog.reset();
}
