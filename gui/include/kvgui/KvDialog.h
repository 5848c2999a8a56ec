#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "kelbase/KelThread.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventManager.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// A native top-level window with a thread of its own: the thread registers
// the class "KvDialog", creates the hidden window titled "Windows App",
// binds a GDI painter to it and runs the window's event loop until the
// dialog is closed. A closed dialog does not start again.
//
// A dialog is modal while its modal flag is set (the default): Exec then
// blocks its caller until the dialog is accepted, rejected or closed.
//
// The destructor stops the loop and waits for the thread. The loop calls
// the dialog's virtual operations, so a derived class that overrides them
// calls EndLoop in its own destructor, before its members go.
class KvDialog : public KvFrame {
public:
    // Starts the thread and returns once the window, the painter and the
    // event manager are in place (at least 500 ms).
    explicit KvDialog(KvCore::KvObject* ptrParent = nullptr);
    // Copies the members; the copy starts no thread, creates no window and
    // its destruction leaves the source's thread and window alone.
    KvDialog(const KvDialog& objSrc);
    KvDialog& operator=(const KvDialog& objSrc);
    ~KvDialog() override;

    // 1: the dialog itself takes every event and does nothing with it.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Keeps the window's position, gives it the frame's width and height
    // and shows it.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    KvCore::KvWidget* GetRootWidget() override;
    KvCore::KvEventManager* GetEventManager() override;
    void PostPaint() override;
    // Queued in the dialog's own event manager, which delivers it.
    void PostEvent(KvCore::KvEvent objEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    void Hide() override;
    void Show() override;
    // Hides the window, stops the dialog and gives its loop 100 ms to end.
    void Close() override;

    virtual void InitializeControls();
    virtual void InitializeModels();
    virtual void InitializeActions();
    virtual void InitializeMenus();
    virtual void InitializeContextMenus();
    virtual void Accept();
    virtual void Reject();
    // Modal: shows the dialog and waits until it is stopped; 1 accepted, 0
    // otherwise. Modeless: shows it and returns 1. 0 at once for a dialog
    // that has been closed or whose thread never ran.
    virtual int Exec();
    virtual int OnResizeWindow(KvCore::KvEvent* ptrEvent);

    // The five hooks in order; derived constructors call it at their end.
    void InitializeDialog();
    // The body of the dialog thread; returns when the loop has ended.
    void StartDialog();
    // Clears the running flag and stops (and wakes) the event loop.
    void StopDialog();
    void OnMaximize();
    void OnMinimize();

    bool Get_blnAccepted() const { return m_blnAccepted.load(); }
    void Set_blnAccepted(bool blnAccepted);
    bool Get_blnRunning() const { return m_blnRunning.load(); }
    void Set_blnRunning(bool blnRunning);

    KEL::KelSignal00 m_sigAccepted;
    KEL::KelSignal00 m_sigRejected;

protected:
    static DWORD WINAPI RunDialogThread(LPVOID ptrParam);

    std::atomic<bool> m_blnRunning;
    std::atomic<bool> m_blnAccepted;
    KvCore::KvPainter* m_ptrPainter;
    KvCore::KvEventManager m_objEventManager;
    KEL::KelThread m_objThread;

protected:
    // Stops the loop and, unless called on the dialog thread, waits until the
    // thread has left it; nothing for a copy, which owns no thread. A derived
    // class whose members the loop uses calls it in its own destructor.
    void EndLoop();

private:
    friend LRESULT CALLBACK DialogWndProc(HWND hwnd, UINT uintMessage, WPARAM wParam, LPARAM lParam);

    // A main window's close: stops the application's loop and the other
    // dialogs, pauses 1000 ms, clears the queued events, waits a while for
    // the other dialog threads and ends the process with status 0.
    [[noreturn]] static void EndProcessFrom(KvDialog* ptrMainWindow);
    void CopyFrom(const KvDialog& objSrc);
    // Stores the running flag and wakes a waiting Exec.
    void StoreRunning(bool blnRunning);
    // Marks a step of the thread's life and wakes whoever waits for it.
    void Announce(std::atomic<bool>& blnStep);
    bool WaitUntilReady();
    bool IsDialogThread() const;

    // Only the object that started the thread stops, joins and unregisters.
    bool m_blnOwnsThread;
    // Set by the dialog thread: window, painter and manager in place (or
    // given up), and the thread's body finished.
    std::atomic<bool> m_blnReady;
    std::atomic<bool> m_blnEnded;
    std::mutex m_objStateMutex;
    std::condition_variable m_objStateChanged;
};

} // namespace KvGui
} // namespace KV
