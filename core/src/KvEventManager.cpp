/*
 * Runs a window's message loop and shares it between input, posted events, repaints and work
 * handed over by other threads. Input becomes a KvEvent and goes to the focus widget, while the
 * other three reach the loop through private wake messages that pending flags keep from piling up.
 * Between Hold and Release the loop sets things aside, and ServeKeptBack replays them afterwards.
 * Work left when the loop stops is run by EndWork. A process-wide list of live managers lets a
 * dying widget be dropped from each of them.
 */
#include "kvcore/KvEventManager.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

#include "kelbase/KelDebugPrinter.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/KelSpinLockScope.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvWidget.h"

namespace KV {
namespace KvCore {

namespace {

// Every live manager, so that a widget being destroyed can leave them all.
struct KvLiveManagers {
    // Guards arrManagers, which managers on different threads enter, leave and walk.
    KEL::KelSpinLock objLock;
    std::vector<KvEventManager*> arrManagers;
};

// Built on first use, so a manager constructed during static initialisation finds it ready, and it
// outlives such a manager because it was complete before that manager was.
KvLiveManagers& LiveManagers()
{
    static KvLiveManagers s_objLive;
    return s_objLive;
}

void EnterLive(KvEventManager* ptrManager)
{
    KvLiveManagers& objLive = LiveManagers();
    KEL::KelSpinLockScope objScope(objLive.objLock);
    objLive.arrManagers.push_back(ptrManager);
}

void LeaveLive(KvEventManager* ptrManager)
{
    KvLiveManagers& objLive = LiveManagers();
    KEL::KelSpinLockScope objScope(objLive.objLock);
    auto it = std::find(objLive.arrManagers.begin(), objLive.arrManagers.end(), ptrManager);
    if (it != objLive.arrManagers.end())
        objLive.arrManagers.erase(it);
}

// The manager whose loop runs on this thread, null on other threads.
thread_local KvEventManager* t_ptrServing = nullptr;

} // namespace

// One piece of handed-over work, shared by the queue and the caller. It ends once, through Run or
// through a bare Finish(-1) when refused; intResult is then 1 for success or -1 for a throw or
// refusal.
struct KvEventManager::Work {
    std::function<void()> fnWork;
    // A waiting caller that runs a loop of its own, woken by a message.
    DWORD uintWaiter = 0;
    // Guards intResult and pairs with objDone. blnDone is atomic as well, so ServeUntil can poll
    // it without the lock.
    std::mutex objMutex;
    std::condition_variable objDone;
    std::atomic<bool> blnDone{false};
    int intResult = 0;

    void Finish(int intOutcome)
    {
        {
            // The flag is set under the mutex so a waiter cannot test it, miss the notification
            // and then sleep.
            std::lock_guard<std::mutex> objGuard(objMutex);
            intResult = intOutcome;
            blnDone.store(true);
        }
        objDone.notify_all();
        // A waiter inside GetMessage does not hear the condition variable, so it gets a thread
        // message too.
        if (uintWaiter)
            WakeServing(uintWaiter);
    }
    void Run()
    {
        int intOutcome = 1;
        try {
            fnWork();
        } catch (...) {
            // Work never takes its loop down; the caller learns of it.
            intOutcome = -1;
        }
        // What the work captured goes on the thread that ran it.
        fnWork = nullptr;
        Finish(intOutcome);
    }
};

KvEventManager::KvEventManager()
    : m_ptrMainProc(nullptr), m_blnRunning(false), m_winID(nullptr), m_ptrPainter(nullptr),
      m_ptrFocusWidget(nullptr), m_uintLoopThread(0), m_blnWakePending(false), m_blnRepaintPending(false), m_blnPainting(false),
      m_blnHeld(false), m_uintHolder(0), m_blnPaintKept(false), m_blnKeptSome(false), m_blnWorkEnded(false), m_blnWorkPending(false)
{
    EnterLive(this);
}

// The copy starts with no loop thread, no hold, no pending wakes and none of the source's queued
// work or kept messages; CopyFrom brings over only the settings, registrations, events and focus.
KvEventManager::KvEventManager(const KvEventManager& objSrc)
    : KelHasSlots(objSrc), m_ptrMainProc(nullptr), m_blnRunning(false), m_winID(nullptr), m_ptrPainter(nullptr),
      m_ptrFocusWidget(nullptr), m_uintLoopThread(0), m_blnWakePending(false), m_blnRepaintPending(false), m_blnPainting(false),
      m_blnHeld(false), m_uintHolder(0), m_blnPaintKept(false), m_blnKeptSome(false), m_blnWorkEnded(false), m_blnWorkPending(false)
{
    CopyFrom(objSrc);
    EnterLive(this);
}

KvEventManager& KvEventManager::operator=(const KvEventManager& objSrc)
{
    if (this != &objSrc) {
        KelHasSlots::operator=(objSrc);
        CopyFrom(objSrc);
    }
    return *this;
}

// Atomics cannot be copy-assigned, so each goes through load and store. They are copied one by
// one, not as a single snapshot.
void KvEventManager::CopyFrom(const KvEventManager& objSrc)
{
    m_ptrMainProc = objSrc.m_ptrMainProc;
    m_blnRunning.store(objSrc.m_blnRunning.load());
    m_winID.store(objSrc.m_winID.load());
    m_ptrPainter.store(objSrc.m_ptrPainter.load());
    m_objRegistered = objSrc.m_objRegistered;
    m_objPostedEvents = objSrc.m_objPostedEvents;
    m_ptrFocusWidget.store(objSrc.m_ptrFocusWidget.load());
}

KvEventManager::~KvEventManager()
{
    // Leaves the list first, so ForgetWidget on another thread cannot reach a manager that is
    // being torn down.
    LeaveLive(this);
    if (m_blnRunning.load())
        m_blnRunning.store(false);
    // Work whose loop never ran and never ended: refused, so no caller
    // waits for ever.
    std::deque<std::shared_ptr<Work>> arrLeft;
    {
        std::lock_guard<std::mutex> objGuard(m_objWorkMutex);
        m_blnWorkEnded = true;
        arrLeft.swap(m_arrWork);
    }
    // Finished outside the lock, as this wakes the waiting callers; they see -1, just as for work
    // that threw.
    for (const std::shared_ptr<Work>& ptrWork : arrLeft)
        ptrWork->Finish(-1);
}

void KvEventManager::RegisterObject(KvObject* ptrObject)
{
    if (ptrObject)
        m_objRegistered.insert(ptrObject, ptrObject);
}

void KvEventManager::UnRegisterObject(KvObject* ptrObject)
{
    if (ptrObject)
        m_objRegistered.erase(ptrObject);
}

unsigned int KvEventManager::CountObjects()
{
    KEL::KelSpinLockScope objScope(m_objRegistered.Get_objLock());
    return m_objRegistered.size();
}

KvObject* KvEventManager::AtObject(unsigned int uintIndex)
{
    // Held over both the bounds check and the fetch, so the list cannot shrink between them.
    KEL::KelSpinLockScope objScope(m_objRegistered.Get_objLock());
    if (uintIndex >= m_objRegistered.size())
        return nullptr;
    return m_objRegistered.at(uintIndex);
}

// Handlers may register or unregister objects while the list is walked, so callers walk this copy.
// A pointer in it can go stale; check it with IsRegistered, which only compares it, before using
// it.
std::vector<KvObject*> KvEventManager::SnapshotObjects()
{
    std::vector<KvObject*> arrObjects;
    KEL::KelSpinLockScope objScope(m_objRegistered.Get_objLock());
    const unsigned int uintCount = m_objRegistered.size();
    arrObjects.reserve(uintCount);
    for (unsigned int i = 0; i < uintCount; ++i)
        arrObjects.push_back(m_objRegistered.at(i));
    return arrObjects;
}

bool KvEventManager::IsRegistered(KvObject* ptrObject)
{
    KEL::KelSpinLockScope objScope(m_objRegistered.Get_objLock());
    return m_objRegistered.find(ptrObject) != nullptr;
}

// The event is queued before the wake is posted, so the loop does not wake to an empty queue and
// miss it.
void KvEventManager::PostEvent(KvEvent objEvent)
{
    m_objPostedEvents.push_back(objEvent);
    PostPrivate(WM_KV_POSTEDEVENTS, m_blnWakePending);
}

int KvEventManager::CountPostedEvents()
{
    KEL::KelSpinLockScope objScope(m_objPostedEvents.Get_objLock());
    return static_cast<int>(m_objPostedEvents.size());
}

void KvEventManager::ClearEvents()
{
    m_objPostedEvents.clear();
}

// Returns false and leaves objEvent alone when the queue is empty.
bool KvEventManager::TakeFirstEvent(KvEvent& objEvent)
{
    {
        KEL::KelSpinLockScope objScope(m_objPostedEvents.Get_objLock());
        if (m_objPostedEvents.size() == 0)
            return false;
        objEvent = m_objPostedEvents.front();
    }
    // Only the loop's thread takes events out, so the front is still ours.
    m_objPostedEvents.pop_front();
    return true;
}

// The old widget is told who takes over while it still is the focus widget; choosing the same
// widget again does not clear it. A null widget leaves no focus.
void KvEventManager::ChangeFocus(KvWidget* ptrWidget)
{
    KvWidget* ptrOld = m_ptrFocusWidget.load();
    if (ptrOld && ptrOld != ptrWidget)
        ptrOld->ClearFocus(ptrWidget);
    m_ptrFocusWidget.store(ptrWidget);
}

// Only a left press moves the focus. The first visible widget in the snapshot that reports a hit
// wins, and a press that hits nothing leaves the focus where it was.
void KvEventManager::SetFocusWidget(KvEvent objEvent)
{
    if (objEvent.m_objType != MouseLeftPress)
        return;
    const KvPoint3DI objPoint(gRound(objEvent.m_objPos.x), gRound(objEvent.m_objPos.y), 0);
    for (KvObject* ptrObject : SnapshotObjects()) {
        if (!IsRegistered(ptrObject))
            continue;
        KvWidget* ptrWidget = dynamic_cast<KvWidget*>(ptrObject);
        if (!ptrWidget)
            continue;
        // The process has one pop-up layer; only a pop-up of this window is
        // asked here, so another window's open menu never takes our presses.
        KvWidget* ptrTop = KvWidget::GetTopWidget();
        if (ptrTop && ptrTop->GetEventManager() == this) {
            if (KvWidget* ptrHit = ptrTop->SetFocusWidget(objPoint)) {
                ChangeFocus(ptrHit);
                KEL::LocalDebugPrint("Focus.txt", "", "TopFocusFound\n");
                return;
            }
            // The press missed this window's pop-up, so the pop-up layer is dropped and the press
            // goes on to the ordinary widgets.
            KvWidget::SetTopWidget(nullptr);
        }
        if (ptrWidget->GetVisible()) {
            if (KvWidget* ptrHit = ptrWidget->SetFocusWidget(objPoint)) {
                ChangeFocus(ptrHit);
                return;
            }
        }
    }
}

void KvEventManager::Deliver(KvEvent& objEvent)
{
    // Focus moves first, so a press reaches the widget it has just focused.
    SetFocusWidget(objEvent);
    if (KvWidget* ptrFocus = GetFocusWidget())
        ptrFocus->HandleEvent(&objEvent);
}

void KvEventManager::DeliverPostedEvents()
{
    if (IsHeld()) {
        m_blnKeptSome = true;
        return;
    }
    KvEvent objEvent;
    // The pass is bounded so that handlers which post new events in reply cannot keep the loop
    // from its window messages.
    for (int i = 0; i < MAX_EVENTS_PER_PASS && TakeFirstEvent(objEvent); ++i) {
        SetFocusWidget(objEvent);
        // With a focus widget, only that widget gets the event; without one, it goes to the
        // registered objects in turn.
        if (KvWidget* ptrFocus = GetFocusWidget()) {
            ptrFocus->HandleEvent(&objEvent);
            continue;
        }
        for (KvObject* ptrObject : SnapshotObjects()) {
            if (ptrObject && IsRegistered(ptrObject))
                ptrObject->HandleEvent(&objEvent);
        }
    }
    // What is left waits for the next pass, after the next window message.
    if (CountPostedEvents() > 0)
        PostPrivate(WM_KV_POSTEDEVENTS, m_blnWakePending);
}

// Without a window any thread counts as the right one.
bool KvEventManager::IsWindowThread() const
{
    const HWND winID = m_winID.load();
    return !winID || GetWindowThreadProcessId(winID, nullptr) == GetCurrentThreadId();
}

// Returns false when there is neither a window to use nor a running loop, or when the queue
// refuses the message.
bool KvEventManager::PostToLoop(UINT uintMessage)
{
    const HWND winID = m_winID.load();
    const DWORD uintLoopThread = m_uintLoopThread.load();
    // Before the loop starts, the window's queue keeps the message for it.
    // The manager goes along, so a loop knows which wake is its own.
    const LPARAM lParam = reinterpret_cast<LPARAM>(this);
    // A loop on the window's own thread filters on that window and would not fetch a bare thread
    // message, so the wake has to go through the window. A loop on another thread reads its own
    // queue instead.
    if (winID && (uintLoopThread == 0 || GetWindowThreadProcessId(winID, nullptr) == uintLoopThread))
        return PostMessageA(winID, uintMessage, 0, lParam) != FALSE;
    if (uintLoopThread != 0)
        return PostThreadMessageA(uintLoopThread, uintMessage, 0, lParam) != FALSE;
    return false;
}

void KvEventManager::PostPrivate(UINT uintMessage, std::atomic<bool>& blnPending)
{
    // The first request posts and later ones ride on that wake until the loop clears the flag. If
    // posting fails the flag is reset, or no later request would ever post again.
    if (blnPending.exchange(true))
        return;
    if (!PostToLoop(uintMessage))
        blnPending.store(false);
}

// Does nothing without a painter or a running loop. Another thread only asks for a repaint by
// message; on the window's thread the paint happens before this returns, unless the loop is held.
void KvEventManager::PostPaint()
{
    if (!m_ptrPainter.load() || !m_blnRunning.load())
        return;
    if (!IsWindowThread()) {
        PostPrivate(WM_KV_REPAINT, m_blnRepaintPending);
        return;
    }
    if (IsHeld()) {
        m_blnPaintKept.store(true);
        return;
    }
    // A request from inside a paint is met by the paint under way.
    if (m_blnPainting.exchange(true))
        return;
    PaintOnWindowThread();
    m_blnPainting.store(false);
}

void KvEventManager::PaintOnWindowThread()
{
    KvPainter* ptrPainter = m_ptrPainter.load();
    const HWND winID = m_winID.load();
    for (KvObject* ptrObject : SnapshotObjects()) {
        if (!IsRegistered(ptrObject))
            continue;
        KvWidget* ptrWidget = dynamic_cast<KvWidget*>(ptrObject);
        if (!ptrWidget)
            continue;
        KvRectI objFrame = ptrWidget->Get_objFrame();
        KvCanvas objCanvas;
        objCanvas.m_objTargetRect = objFrame;
        objCanvas.m_objSourceRect = objFrame;
        ptrPainter->Set_objViewport(objFrame);
        ptrPainter->KvStartCanvas(objCanvas);
        ptrWidget->OnPaint(ptrPainter);
        ptrPainter->KvEndCanvas();
        // The canvas destructor frees nothing, so the memory context and bitmap are released here,
        // after the painter has ended the canvas.
        objCanvas.FreeMemory();
        // Validated, not invalidated: the window is up to date now, so no
        // WM_PAINT comes back to ask for this paint again.
        if (winID) {
            // The frame's maximum is inclusive while a RECT's right and bottom are exclusive: a
            // frame from 0 to 99 needs a RECT from 0 to 100.
            RECT objRect = {static_cast<LONG>(objFrame.xMin), static_cast<LONG>(objFrame.yMin),
                            static_cast<LONG>(objFrame.xMax + 1), static_cast<LONG>(objFrame.yMax + 1)};
            ValidateRect(winID, &objRect);
        }
    }
}

void KvEventManager::StartMainEventLoop()
{
    m_blnRunning.store(true);
    {
        // Reopens the queue, which the end of an earlier run closes.
        std::lock_guard<std::mutex> objGuard(m_objWorkMutex);
        m_blnWorkEnded = false;
    }
    // A main procedure replaces the built-in loop; work still queued when it returns is run by
    // EndWork.
    if (m_ptrMainProc) {
        m_ptrMainProc();
        EndWork();
        return;
    }
    // A thread without a window of its own has a message queue only once it
    // asks for messages; make it before other threads may post to it.
    const HWND winID = m_winID.load();
    if (!winID || GetWindowThreadProcessId(winID, nullptr) != GetCurrentThreadId()) {
        MSG objPeek = {};
        PeekMessageA(&objPeek, nullptr, 0, 0, PM_NOREMOVE);
    }
    // Kept so that a loop nested inside another on this thread gives the outer one its place back.
    KvEventManager* ptrOuter = t_ptrServing;
    t_ptrServing = this;
    // Published only now that the queue exists, since other threads post to this id as soon as
    // they see it.
    m_uintLoopThread.store(GetCurrentThreadId());
    RunLoop();
    m_uintLoopThread.store(0);
    t_ptrServing = ptrOuter;
    EndWork();
}

void KvEventManager::RunLoop()
{
    const DWORD uintSelf = GetCurrentThreadId();
    // Work asked before the loop ran may have found no loop to wake.
    m_blnWorkPending.store(false);
    // Anything asked before the loop started is served once here, because it may have left no
    // message behind.
    if (IsHeld())
        m_blnKeptSome = true;
    else
        RunPostedWork();
    PostPaint();
    DeliverPostedEvents();
    while (m_blnRunning.load()) {
        const HWND winID = m_winID.load();
        if (winID && !IsWindow(winID)) {
            // The window is gone: nothing more will come.
            m_blnRunning.store(false);
            return;
        }
        // Only the thread that owns a window receives its messages; a loop
        // on another thread waits on its own queue.
        const HWND winFilter = (winID && GetWindowThreadProcessId(winID, nullptr) == uintSelf) ? winID : nullptr;
        MSG objMsg = {};
        const BOOL intResult = GetMessageA(&objMsg, winFilter, 0, 0);
        if (intResult == 0 || intResult == -1) {
            // The quit message ends the loop.
            m_blnRunning.store(false);
            return;
        }
        // StopMainEventLoop clears the flag and then posts a wake; the message that ended the wait
        // is not handled.
        if (!m_blnRunning.load())
            return;
        // What was kept back is older than the new message, so it goes first.
        ServeKeptBack();
        HandleMessage(objMsg);
    }
}

void KvEventManager::HandleMessage(const MSG& objMsg)
{
    // Managers can share a thread's queue, so a wake may belong to another one and must not clear
    // this manager's flag.
    const bool blnOwnWake = objMsg.lParam == reinterpret_cast<LPARAM>(this);
    if (objMsg.message == WM_KV_POSTEDEVENTS) {
        if (blnOwnWake)
            m_blnWakePending.store(false);
    } else if (objMsg.message == WM_KV_REPAINT) {
        if (blnOwnWake)
            m_blnRepaintPending.store(false);
        PostPaint();
    } else if (objMsg.message == WM_KV_WORK) {
        if (blnOwnWake) {
            // Cleared before the queue is drained: work added after the last look then posts a
            // fresh wake instead of being stranded.
            m_blnWorkPending.store(false);
            if (IsHeld())
                m_blnKeptSome = true;
            else
                RunPostedWork();
        }
    } else {
        KvEvent objEvent = CreateKvEvent(objMsg);
        if (objEvent.m_objType > 0) {
            // A kept message returns before translation and dispatch, since the replay does both;
            // doing them here would handle it twice.
            if (IsHeld()) {
                m_arrKept.push_back({objMsg, true});
                m_blnKeptSome = true;
                return;
            }
            Deliver(objEvent);
        }
    }
    TranslateMessage(&objMsg);
    DispatchMessageA(&objMsg);
    DeliverPostedEvents();
}

void KvEventManager::ServeKeptBack()
{
    if (IsHeld() || (!m_blnKeptSome && !m_blnPaintKept.load()))
        return;
    // Reset before serving, so a new hold that begins during the replay can set it again.
    m_blnKeptSome = false;
    // Once released: the kept messages in their order, the queued work, the
    // posted events, then one paint for every repaint asked meanwhile.
    {
        std::vector<KeptMessage> arrKept;
        // Swapped out so that messages kept during the replay go to a fresh list and do not
        // disturb this walk.
        arrKept.swap(m_arrKept);
        for (const KeptMessage& objKept : arrKept) {
            // Entries from KeepWhileHeld are not input: they are only dispatched again, with no
            // event made from them.
            if (objKept.blnInput) {
                KvEvent objEvent = CreateKvEvent(objKept.objMsg);
                Deliver(objEvent);
                TranslateMessage(&objKept.objMsg);
            }
            DispatchMessageA(&objKept.objMsg);
        }
    }
    RunPostedWork();
    DeliverPostedEvents();
    if (m_blnPaintKept.exchange(false))
        PostPaint();
}

// Holds are not counted: one Release ends them however many were asked for. The holder is stored
// before the flag, so a thread that sees the new hold also sees who owns it.
void KvEventManager::Hold()
{
    m_uintHolder.store(GetCurrentThreadId());
    m_blnHeld.store(true);
}

void KvEventManager::Release()
{
    // A Release without a hold posts nothing.
    if (!m_blnHeld.exchange(false))
        return;
    m_uintHolder.store(0);
    // The loop serves what it kept back when it next wakes.
    PostPrivate(WM_KV_WORK, m_blnWorkPending);
}

// True means the message was stored and will be dispatched after the release, so the caller must
// not handle it now. The list has no lock, so call this on the loop's thread.
bool KvEventManager::KeepWhileHeld(HWND winID, UINT uintMessage, WPARAM wParam, LPARAM lParam)
{
    if (!IsHeld())
        return false;
    MSG objMsg = {};
    objMsg.hwnd = winID;
    objMsg.message = uintMessage;
    objMsg.wParam = wParam;
    objMsg.lParam = lParam;
    m_arrKept.push_back({objMsg, false});
    m_blnKeptSome = true;
    return true;
}

// Queueing would make such a caller wait for itself: the loop's thread could not get to the work,
// and a held loop would not run it until the waiting holder let go.
bool KvEventManager::RunsWorkAtOnce() const
{
    const DWORD uintSelf = GetCurrentThreadId();
    if (m_uintLoopThread.load() == uintSelf)
        return true;
    // The holding thread builds what the loop would touch.
    return IsHeld() && m_uintHolder.load() == uintSelf;
}

// Returns 1 once the work is run or queued and 0 for an empty function; a throw inside the work is
// not reported.
int KvEventManager::PostWork(std::function<void()> fnWork)
{
    if (!fnWork)
        return 0;
    auto ptrWork = std::make_shared<Work>();
    ptrWork->fnWork = std::move(fnWork);
    return HandOver(ptrWork, false);
}

// Returns after the work has ended: 1 if it ran through, -1 if it threw or was refused, 0 for an
// empty function.
int KvEventManager::SendWork(std::function<void()> fnWork)
{
    if (!fnWork)
        return 0;
    auto ptrWork = std::make_shared<Work>();
    ptrWork->fnWork = std::move(fnWork);
    return HandOver(ptrWork, true);
}

int KvEventManager::HandOver(const std::shared_ptr<Work>& ptrWork, bool blnWait)
{
    if (RunsWorkAtOnce()) {
        ptrWork->Run();
        return blnWait ? ptrWork->intResult : 1;
    }
    bool blnQueued = false;
    {
        // The test and the push share one lock, so EndWork cannot close and empty the queue
        // between them and leave this work behind.
        std::lock_guard<std::mutex> objGuard(m_objWorkMutex);
        if (!m_blnWorkEnded) {
            // Set before the push, because the loop may finish the work the moment it is queued.
            if (blnWait)
                ptrWork->uintWaiter = ServingThread();
            m_arrWork.push_back(ptrWork);
            blnQueued = true;
        }
    }
    if (!blnQueued) {
        // The loop has ended, so the caller runs the work itself, after what EndWork is still
        // running. The mutex is recursive because such work may hand over more on the same thread.
        std::lock_guard<std::recursive_mutex> objGuard(m_objEndedWorkMutex);
        ptrWork->Run();
        return blnWait ? ptrWork->intResult : 1;
    }
    PostPrivate(WM_KV_WORK, m_blnWorkPending);
    if (!blnWait)
        return 1;
    Work& objWork = *ptrWork;
    // A caller with a loop of its own goes on running work sent to it, so two loops that send each
    // other work do not block each other. Others, or a loop that is told to quit, sleep on the
    // condition variable.
    if (!ServeUntil([&objWork] { return objWork.blnDone.load(); })) {
        std::unique_lock<std::mutex> objLock(objWork.objMutex);
        objWork.objDone.wait(objLock, [&objWork] { return objWork.blnDone.load(); });
    }
    std::lock_guard<std::mutex> objGuard(objWork.objMutex);
    return objWork.intResult;
}

void KvEventManager::RunPostedWork()
{
    for (;;) {
        std::shared_ptr<Work> ptrWork;
        {
            // Held only while one item is taken out, so running work may post more; this loop then
            // runs that too, in order of arrival.
            std::lock_guard<std::mutex> objGuard(m_objWorkMutex);
            if (m_arrWork.empty())
                return;
            ptrWork = m_arrWork.front();
            m_arrWork.pop_front();
        }
        ptrWork->Run();
    }
}

void KvEventManager::EndWork()
{
    // Held while the rest runs, so work asked meanwhile runs after it.
    std::lock_guard<std::recursive_mutex> objEnded(m_objEndedWorkMutex);
    std::deque<std::shared_ptr<Work>> arrLeft;
    {
        std::lock_guard<std::mutex> objGuard(m_objWorkMutex);
        // Closed in the same step as the swap, so nothing can slip into a queue that no one will
        // empty.
        m_blnWorkEnded = true;
        arrLeft.swap(m_arrWork);
    }
    for (const std::shared_ptr<Work>& ptrWork : arrLeft)
        ptrWork->Run();
}

// Zero means the thread runs no loop and has to be woken through the condition variable alone.
DWORD KvEventManager::ServingThread()
{
    return t_ptrServing ? GetCurrentThreadId() : 0;
}

// Returns true once fnDone holds. False means this thread serves no loop, or the wait was cut
// short by a quit or an error, and the caller must wait another way.
bool KvEventManager::ServeUntil(const std::function<bool()>& fnDone)
{
    KvEventManager* ptrOwn = t_ptrServing;
    if (!ptrOwn)
        return false;
    // A done wake posted between this test and the wait stays in the queue, so it is not lost; a
    // stale one only causes another test.
    while (!fnDone()) {
        MSG objMsg = {};
        // Only the two wakes are taken; sent messages run inside the wait.
        const BOOL intResult = GetMessageA(&objMsg, nullptr, WM_KV_WORK, WM_KV_WORKDONE);
        if (intResult == 0) {
            // The quit message belongs to the loop: put it back.
            PostQuitMessage(static_cast<int>(objMsg.wParam));
            return fnDone();
        }
        if (intResult == -1)
            return fnDone();
        if (objMsg.message == WM_KV_WORK && objMsg.lParam == reinterpret_cast<LPARAM>(ptrOwn)) {
            ptrOwn->m_blnWorkPending.store(false);
            if (ptrOwn->IsHeld())
                ptrOwn->m_blnKeptSome = true;
            else
                ptrOwn->RunPostedWork();
        }
    }
    return true;
}

void KvEventManager::WakeServing(DWORD uintThread)
{
    PostThreadMessageA(uintThread, WM_KV_WORKDONE, 0, 0);
}

void KvEventManager::StopMainEventLoop()
{
    // Cleared before the wake is posted, so the woken loop sees it. The wake skips the pending
    // flag, which might already be set and would suppress it.
    m_blnRunning.store(false);
    // A loop waiting for a message would not notice otherwise.
    PostToLoop(WM_KV_POSTEDEVENTS);
}

void KvEventManager::Forget(KvWidget* ptrWidget)
{
    m_objRegistered.erase(ptrWidget);
    // Focus on any widget below the dying one is dropped as well. The exchange succeeds only if
    // the focus is still the one tested, so a focus set meanwhile survives.
    KvWidget* ptrFocus = m_ptrFocusWidget.load();
    if (ptrFocus && ptrFocus->IsInSubtreeOf(ptrWidget))
        m_ptrFocusWidget.compare_exchange_strong(ptrFocus, nullptr);
}

void KvEventManager::ForgetWidget(KvWidget* ptrWidget)
{
    if (!ptrWidget)
        return;
    KvLiveManagers& objLive = LiveManagers();
    // Held for the whole walk: a manager's destructor waits in LeaveLive until the walk is over,
    // so each pointer in the list stays usable.
    KEL::KelSpinLockScope objScope(objLive.objLock);
    for (KvEventManager* ptrManager : objLive.arrManagers)
        ptrManager->Forget(ptrWidget);
}

} // namespace KvCore
} // namespace KV
