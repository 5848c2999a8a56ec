#pragma once
// A test window that stands in for a dialog (its own event manager, input
// delivered the way the window's loop delivers it) and a receiver that
// logs the signals of the widgets under test, in the order they arrive.

#include <string>
#include <vector>

#include "kelbase/KelHasSlots.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventManager.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"

namespace kvguitest {

class TestWindow : public KV::KvGui::KvFrame {
public:
    explicit TestWindow(const KV::KvCore::KvRectI& objFrame)
    {
        Set_objFrame(objFrame);
        m_objManager.RegisterObject(this);
    }
    ~TestWindow() override { m_objManager.UnRegisterObject(this); }

    KV::KvCore::KvWidget* GetRootWidget() override { return this; }
    KV::KvCore::KvEventManager* GetEventManager() override { return &m_objManager; }

    // The focus search, then the focus widget's handler.
    void Send(KV::KvCore::KvEventType objType, double dblX, double dblY)
    {
        KV::KvCore::KvEvent objEvent;
        objEvent.m_objType = objType;
        objEvent.m_objPos = KV::KvCore::KvPoint3DF(dblX, dblY, 0);
        m_objManager.SetFocusWidget(objEvent);
        if (KV::KvCore::KvWidget* ptrFocus = m_objManager.GetFocusWidget())
            ptrFocus->HandleEvent(&objEvent);
    }
    void Press(double dblX, double dblY) { Send(KV::KvCore::MouseLeftPress, dblX, dblY); }
    void Release(double dblX, double dblY) { Send(KV::KvCore::MouseLeftRelease, dblX, dblY); }
    void Move(double dblX, double dblY) { Send(KV::KvCore::MouseMove, dblX, dblY); }
    KV::KvCore::KvWidget* Focus() { return m_objManager.GetFocusWidget(); }

    KV::KvCore::KvEventManager m_objManager;
};

class SignalProbe : public KEL::KelHasSlots {
public:
    std::vector<std::string> m_arrLog;

    void Triggered() { m_arrLog.push_back("triggered"); }
    void Hovered() { m_arrLog.push_back("hovered"); }
    void Pressed() { m_arrLog.push_back("pressed"); }
    void Clicked() { m_arrLog.push_back("clicked"); }
    void Released() { m_arrLog.push_back("released"); }
    void Closed() { m_arrLog.push_back("closed"); }
    void Destroyed() { m_arrLog.push_back("destroyed"); }
    void Toggled(bool blnValue) { m_arrLog.push_back(blnValue ? "toggled(1)" : "toggled(0)"); }
    void IndexChanged(int intIndex) { m_arrLog.push_back("index(" + std::to_string(intIndex) + ")"); }
};

} // namespace kvguitest
