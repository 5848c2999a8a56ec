#pragma once
// A root widget over a real window of the calling thread on the headless
// display, for widgets that borrow their root's window (caret, capture,
// device contexts, clipboard) while the test calls their handlers directly:
// the caret lives on the test thread, where WindowThreadCaret reads it.

#include <gtest/gtest.h>

#include "kvcore/KvEvent.h"
#include "kvcore/KvEventType.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

namespace kvguitest {

class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

class WindowRoot : public KV::KvGui::KvFrame {
public:
    explicit WindowRoot(const KV::KvCore::KvRectI& objFrame)
    {
        Set_objFrame(objFrame);
        Set_winID(MakeWindow(static_cast<int>(objFrame.Width()), static_cast<int>(objFrame.Height())));
    }
    ~WindowRoot() override
    {
        DeleteAllSubWidgets();
        DestroyWindow(Get_winID());
    }

    KV::KvCore::KvWidget* GetRootWidget() override { return this; }

private:
    static LRESULT CALLBACK PlainProc(HWND hwnd, UINT uintMessage, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcA(hwnd, uintMessage, wParam, lParam);
    }
    static HWND MakeWindow(int intWidth, int intHeight)
    {
        static const bool blnRegistered = [] {
            WNDCLASSA objClass{};
            objClass.style = CS_OWNDC;
            objClass.lpfnWndProc = PlainProc;
            objClass.hInstance = GetModuleHandleA(nullptr);
            objClass.lpszClassName = "KvWindowRoot";
            return RegisterClassA(&objClass) != 0;
        }();
        (void)blnRegistered;
        return CreateWindowExA(0, "KvWindowRoot", "Windows App", WS_OVERLAPPEDWINDOW, 0, 0, intWidth, intHeight,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
};

// An event of the given kind at a window point, or of a key with modifiers.
inline KV::KvCore::KvEvent MouseEvent(KV::KvCore::KvEventType objType, double dblX, double dblY)
{
    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos = KV::KvCore::KvPoint3DF(dblX, dblY, 0);
    return objEvent;
}

inline KV::KvCore::KvEvent KeyEvent(KV::KvCore::KvEventType objType, int intKey, int intModifiers = 0)
{
    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objKey = static_cast<KV::KvCore::KvKey>(intKey);
    objEvent.m_intModifiers = intModifiers;
    return objEvent;
}

} // namespace kvguitest
