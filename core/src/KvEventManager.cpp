#include "kvcore/KvEventManager.h"

#include <algorithm>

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
    KEL::KelSpinLock objLock;
    std::vector<KvEventManager*> arrManagers;
};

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

} // namespace

KvEventManager::KvEventManager()
    : m_ptrMainProc(nullptr), m_blnRunning(false), m_winID(nullptr), m_ptrPainter(nullptr),
      m_ptrFocusWidget(nullptr), m_uintLoopThread(0), m_blnWakePending(false), m_blnRepaintPending(false), m_blnPainting(false)
{
    EnterLive(this);
}

KvEventManager::KvEventManager(const KvEventManager& objSrc)
    : KelHasSlots(objSrc), m_ptrMainProc(nullptr), m_blnRunning(false), m_winID(nullptr), m_ptrPainter(nullptr),
      m_ptrFocusWidget(nullptr), m_uintLoopThread(0), m_blnWakePending(false), m_blnRepaintPending(false), m_blnPainting(false)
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
    LeaveLive(this);
    if (m_blnRunning.load())
        m_blnRunning.store(false);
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
    KEL::KelSpinLockScope objScope(m_objRegistered.Get_objLock());
    if (uintIndex >= m_objRegistered.size())
        return nullptr;
    return m_objRegistered.at(uintIndex);
}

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

void KvEventManager::ChangeFocus(KvWidget* ptrWidget)
{
    KvWidget* ptrOld = m_ptrFocusWidget.load();
    if (ptrOld && ptrOld != ptrWidget)
        ptrOld->ClearFocus(ptrWidget);
    m_ptrFocusWidget.store(ptrWidget);
}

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
    SetFocusWidget(objEvent);
    if (KvWidget* ptrFocus = GetFocusWidget())
        ptrFocus->HandleEvent(&objEvent);
}

void KvEventManager::DeliverPostedEvents()
{
    KvEvent objEvent;
    for (int i = 0; i < MAX_EVENTS_PER_PASS && TakeFirstEvent(objEvent); ++i) {
        SetFocusWidget(objEvent);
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

bool KvEventManager::IsWindowThread() const
{
    const HWND winID = m_winID.load();
    return !winID || GetWindowThreadProcessId(winID, nullptr) == GetCurrentThreadId();
}

bool KvEventManager::PostToLoop(UINT uintMessage)
{
    const HWND winID = m_winID.load();
    const DWORD uintLoopThread = m_uintLoopThread.load();
    // Before the loop starts, the window's queue keeps the message for it.
    if (winID && (uintLoopThread == 0 || GetWindowThreadProcessId(winID, nullptr) == uintLoopThread))
        return PostMessageA(winID, uintMessage, 0, 0) != FALSE;
    if (uintLoopThread != 0)
        return PostThreadMessageA(uintLoopThread, uintMessage, 0, 0) != FALSE;
    return false;
}

void KvEventManager::PostPrivate(UINT uintMessage, std::atomic<bool>& blnPending)
{
    if (blnPending.exchange(true))
        return;
    if (!PostToLoop(uintMessage))
        blnPending.store(false);
}

void KvEventManager::PostPaint()
{
    if (!m_ptrPainter.load() || !m_blnRunning.load())
        return;
    if (!IsWindowThread()) {
        PostPrivate(WM_KV_REPAINT, m_blnRepaintPending);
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
        objCanvas.FreeMemory();
        // Validated, not invalidated: the window is up to date now, so no
        // WM_PAINT comes back to ask for this paint again.
        if (winID) {
            RECT objRect = {static_cast<LONG>(objFrame.xMin), static_cast<LONG>(objFrame.yMin),
                            static_cast<LONG>(objFrame.xMax + 1), static_cast<LONG>(objFrame.yMax + 1)};
            ValidateRect(winID, &objRect);
        }
    }
}

void KvEventManager::StartMainEventLoop()
{
    m_blnRunning.store(true);
    if (m_ptrMainProc) {
        m_ptrMainProc();
        return;
    }
    // A thread without a window of its own has a message queue only once it
    // asks for messages; make it before other threads may post to it.
    const HWND winID = m_winID.load();
    if (!winID || GetWindowThreadProcessId(winID, nullptr) != GetCurrentThreadId()) {
        MSG objPeek = {};
        PeekMessageA(&objPeek, nullptr, 0, 0, PM_NOREMOVE);
    }
    m_uintLoopThread.store(GetCurrentThreadId());
    RunLoop();
    m_uintLoopThread.store(0);
}

void KvEventManager::RunLoop()
{
    const DWORD uintSelf = GetCurrentThreadId();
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
        if (!m_blnRunning.load())
            return;
        if (objMsg.message == WM_KV_POSTEDEVENTS) {
            m_blnWakePending.store(false);
        } else if (objMsg.message == WM_KV_REPAINT) {
            m_blnRepaintPending.store(false);
            PostPaint();
        } else {
            KvEvent objEvent = CreateKvEvent(objMsg);
            if (objEvent.m_objType > 0)
                Deliver(objEvent);
        }
        TranslateMessage(&objMsg);
        DispatchMessageA(&objMsg);
        DeliverPostedEvents();
    }
}

void KvEventManager::StopMainEventLoop()
{
    m_blnRunning.store(false);
    // A loop waiting for a message would not notice otherwise.
    PostToLoop(WM_KV_POSTEDEVENTS);
}

void KvEventManager::Forget(KvWidget* ptrWidget)
{
    m_objRegistered.erase(ptrWidget);
    KvWidget* ptrFocus = m_ptrFocusWidget.load();
    if (ptrFocus && ptrFocus->IsInSubtreeOf(ptrWidget))
        m_ptrFocusWidget.compare_exchange_strong(ptrFocus, nullptr);
}

void KvEventManager::ForgetWidget(KvWidget* ptrWidget)
{
    if (!ptrWidget)
        return;
    KvLiveManagers& objLive = LiveManagers();
    KEL::KelSpinLockScope objScope(objLive.objLock);
    for (KvEventManager* ptrManager : objLive.arrManagers)
        ptrManager->Forget(ptrWidget);
}

} // namespace KvCore
} // namespace KV
