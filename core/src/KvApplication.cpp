/*
 * Keeps a process-wide application object, runs its event loop and ends the process in a fixed
 * order. GetAppInstancePtr creates the object on first use, Execute hands the main procedure to
 * the event manager and starts the loop, and Quit stops that loop, pauses, clears the events and
 * ends the process. An atomic flag lets one caller carry out the shutdown while later ones are
 * parked for good. The object also maps window handles to their objects and forwards events.
 */
#include "kvcore/KvApplication.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "kelbase/KelSpinLockScope.h"

namespace KV {
namespace KvCore {

namespace {

std::atomic<KvApplication*> s_ptrApplication{nullptr};
std::atomic<KvEventManager*> s_ptrEventManager{nullptr};

constexpr DWORD MODULE_PATH_SIZE = 260;
constexpr DWORD QUIT_PAUSE_MS = 2000;

// Goes from false to true once and is not set back here, so a shutdown that has begun cannot be
// undone.
std::atomic<bool> s_blnShuttingDown{false};

// The shutdown ends the process from its own thread; the program's thread
// must not go on meanwhile.
[[noreturn]] void WaitForShutdown()
{
    for (;;)
        Sleep(INFINITE);
}

} // namespace

KvApplication::KvApplication(int intArgC, char* chrArgV)
    : m_ptrMainProc(nullptr), m_ptrWindow(nullptr), m_intArgC(0), m_chrArgV(nullptr), m_intAppPID(0),
      m_winID(nullptr)
{
    // Zero-filled, so if the call writes nothing, strPath is empty and both path members stay
    // empty.
    char arrPath[MODULE_PATH_SIZE] = {};
    GetModuleFileNameA(nullptr, arrPath, MODULE_PATH_SIZE);
    const std::string strPath(arrPath);
    // Split at the last separator; this system's paths use '/', the
    // design's backslash is taken as well.
    const std::string::size_type uintSep = strPath.find_last_of("\\/");
    // In "/opt/app/run" the last separator is at 8, which gives the directory "/opt/app" and the
    // file name "run".
    if (uintSep != std::string::npos) {
        m_strAppDirPath = strPath.substr(0, uintSep);
        m_strAppFileName = strPath.substr(uintSep + 1);
    } else if (!strPath.empty()) {
        m_strAppDirPath = strPath.substr(0, strPath.size() - 1);
    }
    m_intArgC = intArgC;
    m_chrArgV = chrArgV;
    m_intAppPID = GetCurrentProcessId();
}

KvApplication::~KvApplication()
{
    ClearEvents();
    s_ptrApplication.store(nullptr);
    s_ptrEventManager.store(nullptr);
}

KvApplication* KvApplication::GetAppInstancePtr()
{
    // Built on the first call, and once only even if several threads arrive together. It gets no
    // command line, just 0 and null.
    static KvApplication s_objInstance(0, nullptr);
    s_ptrApplication.store(&s_objInstance);
    return &s_objInstance;
}

void KvApplication::KvApplicationInit(int /*intArgC*/, char* /*chrArgV*/)
{
    if (s_ptrApplication.load())
        return;
    KvApplication* ptrApplication = GetAppInstancePtr();
    s_ptrEventManager.store(ptrApplication->GetEventManagerPtr());
}

void KvApplication::Quit()
{
    // Once per process: a second Quit (or one after a window's close) waits,
    // and Execute, seeing the shutdown, never returns into the program's
    // destructors while this one runs.
    if (!StartShutdown())
        WaitForShutdown();
    KvApplication* ptrApplication = GetAppInstancePtr();
    KvEventManager* ptrManager = ptrApplication ? ptrApplication->GetEventManagerPtr() : nullptr;
    if (ptrManager) {
        ptrManager->Set_blnRunning(false);
        ptrManager->StopMainEventLoop();
        // The events are cleared only after this pause of 2000 ms, which gives the stopped loop
        // time to return to Execute, where its thread then parks.
        Sleep(QUIT_PAUSE_MS);
        ptrManager->ClearEvents();
        s_ptrApplication.store(nullptr);
        s_ptrEventManager.store(nullptr);
    }
    EndProcess(0);
}

void KvApplication::EndProcess(int intStatus)
{
    // _exit skips static destructors, exit handlers and the flushing of stdio, so buffered output
    // would be lost without this call.
    std::fflush(nullptr);
    _exit(intStatus);
}

bool KvApplication::StartShutdown()
{
    // exchange sets the flag and returns its previous value in one atomic step, so of two threads
    // calling together one gets true and the other false.
    return !s_blnShuttingDown.exchange(true);
}

bool KvApplication::IsShuttingDown()
{
    return s_blnShuttingDown.load();
}

int KvApplication::Execute()
{
    if (!IsShuttingDown()) {
        m_objEventManager.Set_blnRunning(true);
        m_objEventManager.Set_ptrMainProc(m_ptrMainProc);
        m_objEventManager.StartMainEventLoop();
    }
    // The shutdown stops this loop long before it ends the process.
    if (IsShuttingDown())
        WaitForShutdown();
    return 1;
}

void KvApplication::ClearEvents()
{
    m_objEventManager.ClearEvents();
}

bool KvApplication::HasPendingEvents()
{
    return m_objEventManager.CountPostedEvents() > 0;
}

void KvApplication::PostEvent(KvEvent& objEvent)
{
    m_objEventManager.PostEvent(objEvent);
}

// Runs the handler in the caller's thread before returning, whereas PostEvent goes through the
// event manager. True says only that both pointers were set and the handler ran.
bool KvApplication::SendEvent(KvObject* ptrObject, KvEvent* ptrEvent)
{
    if (!ptrObject || !ptrEvent)
        return false;
    ptrObject->HandleEvent(ptrEvent);
    return true;
}

void KvApplication::RegisterHandle(HWND winID, KvObject* ptrObject)
{
    if (winID && ptrObject)
        m_objHandleMap.insert(winID, ptrObject);
}

int KvApplication::UnregisterHandle(HWND winID)
{
    if (!winID)
        return 0;
    return m_objHandleMap.erase(winID);
}

KvObject* KvApplication::GetHandleObject(HWND winID)
{
    if (!winID)
        return nullptr;
    // Held from the lookup until the object pointer has been read, so a removal that takes the
    // same lock cannot free the node in between.
    KEL::KelSpinLockScope objScope(m_objHandleMap.Get_objLock());
    KvHandleMap::Node* ptrNode = m_objHandleMap.find(winID);
    return ptrNode ? ptrNode->m_objValue : nullptr;
}

void KvApplication::ClearHandleMap()
{
    m_objHandleMap.clear();
}

void KvApplication::Set_winID(HWND winID)
{
    m_winID = winID;
    m_objEventManager.Set_winID(winID);
}

// Each generated setter also marks the application as modified. The value of Set_ptrMainProc
// reaches the event manager in Execute, so it has to be set before that call.
#define KV_APP_SETTER(NAME, TYPE, MEMBER) \
    void KvApplication::NAME(TYPE objValue) \
    {                                       \
        MEMBER = objValue;                  \
        m_blnModified = true;               \
    }

KV_APP_SETTER(Set_ptrMainProc, KvMainProc, m_ptrMainProc)
KV_APP_SETTER(Set_ptrWindow, KvObject*, m_ptrWindow)
KV_APP_SETTER(Set_strName, const std::string&, m_strAppName)
KV_APP_SETTER(Set_strAppVersion, const std::string&, m_strAppVersion)
KV_APP_SETTER(Set_strOrganizationName, const std::string&, m_strOrganizationName)
KV_APP_SETTER(Set_strDomain, const std::string&, m_strDomain)
KV_APP_SETTER(Set_strAppDirPath, const std::string&, m_strAppDirPath)
KV_APP_SETTER(Set_strAppFileName, const std::string&, m_strAppFileName)

#undef KV_APP_SETTER

} // namespace KvCore
} // namespace KV
