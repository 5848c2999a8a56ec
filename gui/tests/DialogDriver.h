#pragma once
// Driving a real dialog on the headless display from the test thread: Exec
// on a thread of its own under a time-out, clicks and keys as the window's
// input, and state read on the dialog's own thread.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>

#include "kvcore/KvEventManager.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvtest/Watchdog.h"
#include "kvplatform/win32.h"

namespace kvguitest {

// Exec on another thread. A run the test did not finish is ended with the
// close box; one that still does not return stops the program.
class ExecRun {
public:
    explicit ExecRun(KV::KvGui::KvDialog& objDialog)
        : m_ptrDialog(&objDialog), m_objResult(std::async(std::launch::async, [&objDialog] { return objDialog.Exec(); }))
    {
    }
    ~ExecRun()
    {
        if (!m_objResult.valid())
            return;
        kvp::testing::PressCloseBox(m_ptrDialog->Get_winID());
        Wait();
    }
    ExecRun(const ExecRun&) = delete;
    ExecRun& operator=(const ExecRun&) = delete;

    int Result()
    {
        Wait();
        return m_objResult.get();
    }
    bool Ended() { return m_objResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    void Wait()
    {
        if (m_objResult.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            std::fprintf(stderr, "Exec did not return\n");
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    KV::KvGui::KvDialog* m_ptrDialog;
    std::future<int> m_objResult;
};

inline bool WaitFor(const std::function<bool()>& fnDone)
{
    return kvtest::WaitUntil(fnDone);
}

// A press and a release at a client point, then until the window's thread
// has handled them.
inline void ClickAt(HWND hwnd, int intX, int intY)
{
    POINT objPoint{intX, intY};
    ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
}

// A click on a button that ends the dialog: its thread may be gone before
// it is idle again.
inline void ClickToClose(HWND hwnd, int intX, int intY)
{
    POINT objPoint{intX, intY};
    ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
}

inline void TypeKey(HWND hwnd, int intKey)
{
    ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, intKey));
    ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, intKey));
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
}

// fnRead on the dialog's thread, its result handed back.
template <class F>
auto OnDialogThread(KV::KvGui::KvDialog& objDialog, F fnRead) -> decltype(fnRead())
{
    decltype(fnRead()) objResult{};
    EXPECT_EQ(objDialog.GetEventManager()->SendWork([&] { objResult = fnRead(); }), 1);
    return objResult;
}

inline void RunOnDialogThread(KV::KvGui::KvDialog& objDialog, const std::function<void()>& fnWork)
{
    EXPECT_EQ(objDialog.GetEventManager()->SendWork(fnWork), 1);
}

// Until the dialog's window shows what it was last asked to paint.
inline void Settle(KV::KvGui::KvDialog& objDialog)
{
    ASSERT_TRUE(kvp::testing::WaitForIdle(objDialog.Get_winID()));
}

} // namespace kvguitest
