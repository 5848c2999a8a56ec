#pragma once

#include <atomic>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelHasSlots.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvEvent.h"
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
class KvEventManager : public KEL::KelHasSlots {
public:
    typedef int (*KvMainProc)();

    // Private messages of the loop; they reach the window procedure too,
    // which hands them to DefWindowProcA.
    static constexpr UINT WM_KV_POSTEDEVENTS = WM_APP + 0x3E01;
    static constexpr UINT WM_KV_REPAINT = WM_APP + 0x3E02;
    static constexpr int MAX_EVENTS_PER_PASS = 10;

    KvEventManager();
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
};

} // namespace KvCore
} // namespace KV
