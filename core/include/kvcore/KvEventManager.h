#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelHasSlots.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvEvent.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

class KvObject;
class KvPainter;
class KvWidget;

// Input and painting of one native window: the window's message loop, the
// focus search, the queue of posted events and the paint dispatch through
// off-screen canvases. Owns neither its registered objects, its painter nor
// its focus widget.
//
// Painting happens on the window's thread only: PostPaint from any other
// thread posts one private repaint message (coalesced while it is pending).
// Posted events are delivered after each retrieved message, at most 10 per
// pass, oldest first; queueing one wakes the loop with a private message.
// A loop whose window belongs to another thread (the application's main
// loop) waits on its own thread's queue instead, and is woken there.
//
// Holding: while held (Hold), the loop neither paints nor hit-tests: it
// keeps back the input it takes, the posted events, the handed-over work and
// the repaints asked, and serves them in that order once released (Release).
//
// Handed-over work (PostWork, SendWork) runs on the loop's thread, in the
// order asked. It runs at once instead on the loop's own thread, on the
// holding thread while held, and once the loop has ended (serialised
// there); what is still queued when the loop ends runs before it returns.
class KVCORE_EXPORT KvEventManager : public KEL::KelHasSlots {
public:
    typedef int (*KvMainProc)();

    // Private messages of the loop; they reach the window procedure too,
    // which hands them to DefWindowProcA.
    static constexpr UINT WM_KV_POSTEDEVENTS = WM_APP + 0x3E01;
    static constexpr UINT WM_KV_REPAINT = WM_APP + 0x3E02;
    static constexpr UINT WM_KV_WORK = WM_APP + 0x3E03;
    // Wakes a loop's thread that waits for work it handed to another loop.
    static constexpr UINT WM_KV_WORKDONE = WM_APP + 0x3E04;
    static constexpr int MAX_EVENTS_PER_PASS = 10;

    KvEventManager();
    // The loop's thread, the holding and the queued work are not copied.
    KvEventManager(const KvEventManager& objSrc);
    KvEventManager& operator=(const KvEventManager& objSrc);
    virtual ~KvEventManager();

    // Null is ignored; a second registration keeps the first place.
    void RegisterObject(KvObject* ptrObject);
    void UnRegisterObject(KvObject* ptrObject);
    unsigned int CountObjects();
    // Null when the index is not below the count.
    KvObject* AtObject(unsigned int uintIndex);

    void PostEvent(KvEvent objEvent);
    KEL::Kel1DList<KvEvent, -1>* GetPostedEvents() { return &m_objPostedEvents; }
    int CountPostedEvents();
    void ClearEvents();

    KvWidget* GetFocusWidget() const { return m_ptrFocusWidget.load(); }
    // Moves the focus on a left press only: the open pop-up of this window
    // first, then each registered visible widget.
    void SetFocusWidget(KvEvent objEvent);

    // Paints every registered widget into a canvas of its frame and copies
    // it to the window, then validates the painted area.
    void PostPaint();

    // Returns when the loop ends (running flag cleared, quit message, or the
    // window gone).
    void StartMainEventLoop();
    // Clears the running flag and wakes the loop so that it notices.
    void StopMainEventLoop();

    // Holds the loop; the calling thread is the holding thread.
    void Hold();
    // Ends the holding; the loop then serves what it kept back.
    void Release();
    bool IsHeld() const { return m_blnHeld.load(); }
    // For a window procedure on the loop's thread: while held, keeps the
    // message back and returns true; the release dispatches it again.
    bool KeepWhileHeld(HWND winID, UINT uintMessage, WPARAM wParam, LPARAM lParam);

    // Hands the work to the loop's thread and returns: 1 queued or run, 0
    // for empty work.
    int PostWork(std::function<void()> fnWork);
    // Hands the work over and waits until it has run: 1 done, 0 for empty
    // work, -1 when it failed with an exception or the manager went first.
    int SendWork(std::function<void()> fnWork);
    // For a loop that will not run: what is queued runs now, later work at
    // once on its caller. The end of the loop does the same.
    void EndWork();

    // The calling thread's id when it runs an event loop, else 0.
    static DWORD ServingThread();
    // On a thread that runs an event loop: waits until fnDone is true,
    // meanwhile running the work handed to its own loop and the messages
    // sent to its windows, so that two loops waiting for each other both go
    // on. Whoever makes fnDone true wakes the thread with WakeServing. False
    // when the thread runs no loop or its quit message came (nothing
    // waited).
    static bool ServeUntil(const std::function<bool()>& fnDone);
    static void WakeServing(DWORD uintThread);

    bool Get_blnRunning() const { return m_blnRunning.load(); }
    bool IsRunning() const { return m_blnRunning.load(); }
    void Set_blnRunning(bool blnRunning) { m_blnRunning.store(blnRunning); }
    KvMainProc Get_ptrMainProc() const { return m_ptrMainProc; }
    void Set_ptrMainProc(KvMainProc ptrMainProc) { m_ptrMainProc = ptrMainProc; }
    KvPainter* Get_ptrPainter() const { return m_ptrPainter.load(); }
    void Set_ptrPainter(KvPainter* ptrPainter) { m_ptrPainter.store(ptrPainter); }
    HWND Get_winID() const { return m_winID.load(); }
    void Set_winID(HWND winID) { m_winID.store(winID); }

    // A widget being destroyed leaves every live manager: its registration
    // goes, and the focus goes when it is on the widget or inside it.
    static void ForgetWidget(KvWidget* ptrWidget);

private:
    typedef KEL::KelListMap<KvObject*, KEL::KEL_BASE_PTR, KvObject*, KEL::KEL_BASE_PTR> KvObjectMap;
    struct Work;
    struct KeptMessage {
        MSG objMsg;
        // Taken by the loop (an input event); else kept by a window procedure.
        bool blnInput;
    };

    void CopyFrom(const KvEventManager& objSrc);
    std::vector<KvObject*> SnapshotObjects();
    bool IsRegistered(KvObject* ptrObject);
    bool IsWindowThread() const;
    bool PostToLoop(UINT uintMessage);
    void PostPrivate(UINT uintMessage, std::atomic<bool>& blnPending);
    void RunLoop();
    void Deliver(KvEvent& objEvent);
    void DeliverPostedEvents();
    bool TakeFirstEvent(KvEvent& objEvent);
    void PaintOnWindowThread();
    void ChangeFocus(KvWidget* ptrWidget);
    void Forget(KvWidget* ptrWidget);
    bool RunsWorkAtOnce() const;
    int HandOver(const std::shared_ptr<Work>& ptrWork, bool blnWait);
    void RunPostedWork();
    void ServeKeptBack();
    void HandleMessage(const MSG& objMsg);

    KvMainProc m_ptrMainProc;
    std::atomic<bool> m_blnRunning;
    std::atomic<HWND> m_winID;
    std::atomic<KvPainter*> m_ptrPainter;
    KvObjectMap m_objRegistered;
    KEL::Kel1DList<KvEvent, -1> m_objPostedEvents;
    std::atomic<KvWidget*> m_ptrFocusWidget;
    // The thread running the loop, 0 while none does.
    std::atomic<DWORD> m_uintLoopThread;
    std::atomic<bool> m_blnWakePending;
    std::atomic<bool> m_blnRepaintPending;
    std::atomic<bool> m_blnPainting;

    std::atomic<bool> m_blnHeld;
    std::atomic<DWORD> m_uintHolder;
    std::atomic<bool> m_blnPaintKept;
    // Touched on the loop's thread only.
    std::vector<KeptMessage> m_arrKept;
    bool m_blnKeptSome;

    std::mutex m_objWorkMutex;
    std::deque<std::shared_ptr<Work>> m_arrWork;
    bool m_blnWorkEnded;
    // Serialises the work run at once after the end of the loop.
    std::recursive_mutex m_objEndedWorkMutex;
    std::atomic<bool> m_blnWorkPending;
};

} // namespace KvCore
} // namespace KV
