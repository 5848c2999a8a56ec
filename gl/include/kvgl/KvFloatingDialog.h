#pragma once

#include <atomic>

#include "kvcore/KvEvent.h"
#include "kvgui/KvDialog.h"

namespace KV {
namespace KvOpenGL {

class KvViewport;

// The top-level window of an undocked viewport, with its own thread: it
// hosts a viewport of its own on the undocked viewport's part model and
// fits it to the window's client area. It stays closed until it is first
// shown, so its thread leaves the hosted viewport alone while it is made.
// The close box docks the viewport back.
//
// The dialog owns the hosted viewport: its thread ends before the viewport
// is deleted.
class KvFloatingDialog : public KvGui::KvDialog {
public:
    explicit KvFloatingDialog(KvCore::KvObject* ptrParent = nullptr);
    KvFloatingDialog(const KvFloatingDialog&) = delete;
    KvFloatingDialog& operator=(const KvFloatingDialog&) = delete;
    ~KvFloatingDialog() override;

    // WindowSize: 1, the hosted viewport fitted; every other event 0.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Docks the hosted viewport first.
    void Close() override;

    // A 500 x 500 frame, a hosted viewport made once (not master, multiple
    // selection, owned by the source) on the source's part model, and the
    // hosted viewport's text as the title. Nothing for null.
    void AttachViewport(KvViewport* ptrSource);
    KvViewport* Get_ptrViewport() const { return m_ptrViewport; }

    virtual void OnWindowActivate(KvCore::KvEvent* ptrEvent);
    virtual void OnWindowSize(KvCore::KvEvent* ptrEvent);
    virtual void OnWindowStateChange(KvCore::KvEvent* ptrEvent);

private:
    void ForgetViewport();

    KvViewport* m_ptrViewport;
    // Set while a close docks, so the closing that docking asks for is
    // the plain one; the count tells whether it came.
    std::atomic<bool> m_blnClosing;
    std::atomic<int> m_intCloses;
};

} // namespace KvOpenGL
} // namespace KV
