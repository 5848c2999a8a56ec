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
#include "kvgui/kvgui_export.h"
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
// Who touches the widgets. The creating thread builds a dialog, its own
// thread runs it; they never touch the widgets at the same time:
//
// - Closed until built. The window neither paints nor hit-tests until the
//   dialog is built. A derived class is built at the end of
//   InitializeDialog, which its constructor calls last; a class that builds
//   through functions of its own instead is built at its first Show or Exec.
//   The showing inside Set_objFrame, which derived constructors call first,
//   does not count. A plain KvDialog has nothing to build: its first
//   Set_objFrame opens it. Input, size and close messages, posted events and
//   repaints that arrive meanwhile are kept and handled, in their order, once
//   it is built; none is lost. IsBuilt tells which side of the line it is.
//
// - Handing work over. Another thread that would change a built dialog's
//   widgets hands the work to the dialog's thread through its event manager:
//   GetEventManager()->PostWork(fn) queues it and returns; SendWork(fn)
//   waits until it has run (use it only where the caller needs a result, and
//   have it write that result through a reference). Capture arguments by
//   value. The work runs in the order asked; what other threads ask before
//   the dialog is built waits until it is. It runs at once when asked on the
//   dialog's own thread, and on the creating thread while it still builds.
//   Results: 1 done (queued, for PostWork), 0 empty work, -1 the work threw
//   (SendWork). A dialog thread that waits (SendWork, a modal Exec) goes on
//   running the work others hand to it, so two dialogs asking each other do
//   not deadlock.
//
// - After the loop. When the loop ends, the work still queued runs on the
//   dialog's thread before it leaves; work asked later, or of a dialog whose
//   thread never ran, runs at once on the caller's thread, one at a time.
//   Nothing handed over is lost. The loop calls the dialog's virtual
//   operations, so a derived class whose loop uses its members calls EndLoop
//   first in its own destructor, before it deletes its widgets. The
//   destructor stops the loop and waits for the thread.
class KVGUI_EXPORT KvDialog : public KvFrame {
public:
    // Starts the thread and returns once the window, the painter and the
    // event manager are in place (at least 500 ms).
    explicit KvDialog(KvCore::KvObject* ptrParent = nullptr);
    // Copies the members; the copy starts no thread, creates no window and
    // its destruction leaves the source's thread and window alone (the
    // thread's ownership and the state shared with it are not copied).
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
    // Also kept where the dialog's thread reads it when the close box is
    // pressed: callers set it after construction, while the window already
    // takes input.
    void Set_blnModal(bool blnModal);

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

    // The five hooks in order, then the dialog is built; derived
    // constructors call it at their end.
    void InitializeDialog();
    bool IsBuilt() const;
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
    friend KVGUI_EXPORT LRESULT CALLBACK DialogWndProc(HWND hwnd, UINT uintMessage, WPARAM wParam, LPARAM lParam);

    // A main window's close: stops the application's loop and the other
    // dialogs, pauses 1000 ms, clears the queued events, waits a while for
    // the other dialog threads and ends the process with status 0.
    [[noreturn]] static void EndProcessFrom(KvDialog* ptrMainWindow);
    void CopyFrom(const KvDialog& objSrc);
    // The dialog is built: its loop paints, hit-tests and serves what it kept.
    void OpenBuilt();
    // Stores the running flag and wakes a waiting Exec.
    void StoreRunning(bool blnRunning);
    void WakeExec();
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
    // A dialog thread waiting in a modal Exec, woken by message; else 0.
    std::atomic<DWORD> m_uintExecWaiter;
    // The modal flag as the close box reads it on the dialog's thread.
    std::atomic<bool> m_blnCloseEnds;
};

} // namespace KvGui
} // namespace KV
