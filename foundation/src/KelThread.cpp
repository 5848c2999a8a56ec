/*
 * Wraps a platform thread with a state, a priority and an entry in the shared thread map. init
 * creates the thread suspended and registers it under its ID; start then sets the priority and
 * lets it run, so init has to come first. pause, resume and stop write the state and then call the
 * platform, and wait consults that state before it blocks. Copies share one handle through a
 * reference count, and the last to let go closes it. The name tables turn priorities and states
 * into text and back.
 */
#include "kelbase/KelThread.h"

#include <cstddef>
#include <utility>

#include "KelGuardedCall.h"
#include "kelbase/KelDebugPrinter.h"
#include "kelbase/KelThreadID.h"
#include "kelbase/KelThreadMap.h"

namespace KEL {

namespace {

// The Windows priority start gives a thread; anything unlisted inherits
// the caller's.
int WindowsPriority(KelPriority objPriority)
{
    switch (objPriority) {
    case IdlePriority: return THREAD_PRIORITY_IDLE;
    case LowestPriority: return THREAD_PRIORITY_LOWEST;
    case LowPriority: return THREAD_PRIORITY_BELOW_NORMAL;
    case NormalPriority: return THREAD_PRIORITY_NORMAL;
    case HighPriority: return THREAD_PRIORITY_ABOVE_NORMAL;
    case HighestPriority: return THREAD_PRIORITY_HIGHEST;
    case TimeCriticalPriority: return THREAD_PRIORITY_TIME_CRITICAL;
    default: return GetThreadPriority(GetCurrentThread());
    }
}

// Serves both directions; a value without a row here is given the fallback's name.
const std::pair<KelPriority, const char*> kPriorityNames[] = {
    {IdlePriority, "IdlePriority"},       {LowestPriority, "LowestPriority"},
    {LowPriority, "LowPriority"},         {NormalPriority, "NormalPriority"},
    {HighPriority, "HighPriority"},       {HighestPriority, "HighestPriority"},
    {TimeCriticalPriority, "TimeCriticalPriority"}, {InheritPriority, "InheritPriority"}};

const std::pair<KelThreadState, const char*> kStateNames[] = {
    {ThreadCrash, "ThreadCrash"},     {ThreadTerminated, "ThreadTerminated"},
    {ThreadStopped, "ThreadStopped"}, {ThreadPaused, "ThreadPaused"},
    {ThreadWaiting, "ThreadWaiting"}, {ThreadRunning, "ThreadRunning"},
    {ThreadFinished, "ThreadFinished"}, {ThreadExitedNormal, "ThreadExitedNormal"}};

// The name of the value, or the fallback's name.
template <class E, std::size_t S>
void NameOf(const std::pair<E, const char*> (&arrNames)[S], E objValue, E objFallback, std::string& strOut)
{
    try {
        for (const auto& objName : arrNames)
            if (objName.first == objValue) {
                strOut = objName.second;
                return;
            }
        // Looks the fallback up as the value. This ends only because both fallbacks in use,
        // NormalPriority and ThreadStopped, have a row in their table; one without a row would
        // recurse without end.
        NameOf(arrNames, objFallback, objFallback, strOut);
    } catch (...) {
        strOut.clear();
    }
}

// The fallback is stored first, so an unknown name yields it; the match is exact and
// case-sensitive.
template <class E, std::size_t S>
void ValueOf(const std::pair<E, const char*> (&arrNames)[S], const std::string& strIn, E objFallback, E& objOut)
{
    objOut = objFallback;
    for (const auto& objName : arrNames)
        if (strIn == objName.second) {
            objOut = objName.first;
            return;
        }
}

} // namespace

KelThread::KelThread() : m_blnTerminate(false), m_ptrThreadFunc(nullptr), m_ptrParam(nullptr) {}

// An atomic cannot be copied, so its value is loaded. The copy shares the handle but does not
// register itself in the thread map.
KelThread::KelThread(const KelThread& objSrc)
    : KelHasSlots(objSrc),
      m_objTData(objSrc.m_objTData),
      m_blnTerminate(objSrc.m_blnTerminate.load()),
      m_ptrThreadFunc(objSrc.m_ptrThreadFunc),
      m_ptrParam(objSrc.m_ptrParam),
      m_objHandle(objSrc.m_objHandle)
{
}

KelThread& KelThread::operator=(const KelThread& objSrc)
{
    if (this != &objSrc) {
        // Must run before m_objTData is overwritten, since it finds the map entry by the old
        // thread ID.
        release();
        KelHasSlots::operator=(objSrc);
        m_objTData = objSrc.m_objTData;
        m_blnTerminate.store(objSrc.m_blnTerminate.load());
        m_ptrThreadFunc = objSrc.m_ptrThreadFunc;
        m_ptrParam = objSrc.m_ptrParam;
        m_objHandle = objSrc.m_objHandle;
    }
    return *this;
}

KelThread::~KelThread()
{
    KelThread::cleanup();
    release();
}

void KelThread::release()
{
    if (m_objTData.m_uintThreadID != 0) {
        KelThreadMap* ptrRegistry = GetThreadMapPtr();
        KelThreadID objEntry = ptrRegistry->FindThread(m_objTData.m_uintThreadID);
        // Copies carry the same thread ID, so only the object the entry points to may remove it.
        if (objEntry.m_ptrThread == this)
            ptrRegistry->UnRegister(objEntry);
    }
    m_objHandle.reset();
}

int KelThread::init()
{
    if (!m_ptrThreadFunc)
        return -1;
    return GuardedCall("KelThread::init", [&] {
        release();
        DWORD uintThreadID = 0;
        // Suspended, so the function cannot begin before the object is registered and start has
        // set the priority.
        HANDLE hThread = CreateThread(nullptr, 0, m_ptrThreadFunc, m_ptrParam, CREATE_SUSPENDED, &uintThreadID);
        m_objTData.m_hThread = hThread;
        m_objTData.m_uintThreadID = uintThreadID;
        // m_hThread is the plain value for platform calls; this shared pointer owns the handle and
        // closes it.
        if (hThread)
            m_objHandle = std::shared_ptr<void>(hThread, [](void* ptrHandle) { CloseHandle(ptrHandle); });
        GetThreadMapPtr()->Register(KelThreadID(uintThreadID, m_objTData.m_objID, this));
        return 1;
    });
}

void KelThread::start()
{
    KelDebugPrinter objPrinter;
    objPrinter.Set_strFileName("KelThread.txt");
    objPrinter.Set_blnPrintToFile(false);
    objPrinter.DebugPrint(1, "KelThread::start()\n");
    // An ID of 0 stands for no thread, as in release.
    if (m_objTData.m_uintThreadID == 0) {
        objPrinter.DebugPrint(1, "KelThread::start: Failed to create thread\n");
        m_objTData.m_objState = ThreadFinished;
        return;
    }
    objPrinter.DebugPrint(1, "Setting thread priority\n");
    if (!SetThreadPriority(m_objTData.m_hThread, WindowsPriority(m_objTData.m_objPriority)))
        objPrinter.DebugPrint(1, "KelThread::start: Failed to set priority\n");
    objPrinter.DebugPrint(1, "Resuming Thread\n");
    // Written before the resume, so the function does not begin under the old state.
    m_objTData.m_objState = ThreadRunning;
    if (ResumeThread(m_objTData.m_hThread) == static_cast<DWORD>(-1))
        objPrinter.DebugPrint(1, "KelThread::start: Failed to resume new thread\n");
}

void KelThread::stop()
{
    try {
        m_objTData.m_objState = ThreadTerminated;
        // Only a request: a function already running has to check the flag itself to end early.
        m_blnTerminate.store(true);
        // The layer's TerminateThread marks the thread ended without killing
        // it; a function that has not begun never runs.
        TerminateThread(m_objTData.m_hThread, 0);
    } catch (...) {
    }
}

void KelThread::pause()
{
    m_objTData.m_objState = ThreadPaused;
    SuspendThread(m_objTData.m_hThread);
}

void KelThread::resume()
{
    m_objTData.m_objState = ThreadRunning;
    ResumeThread(m_objTData.m_hThread);
}

bool KelThread::wait(uint32_t uintMilliseconds)
{
    // A thread waiting for itself would block until the timeout, so that is refused. Any state but
    // ThreadRunning then returns true without blocking.
    if (m_objTData.m_uintThreadID == GetCurrentThreadId())
        return false;
    if (m_objTData.m_objState != ThreadRunning)
        return true;
    return WaitForSingleObject(m_objTData.m_hThread, uintMilliseconds) == WAIT_OBJECT_0;
}

void KelThread::sleep(uint32_t uintSeconds)
{
    Sleep(uintSeconds * 1000);
}

void KelThread::msleep(uint32_t uintMilliseconds)
{
    Sleep(uintMilliseconds);
}

void KelThread::usleep(uint32_t uintMicroseconds)
{
    // Sleep takes milliseconds, and the added 1 keeps the division from shortening the sleep: 1500
    // gives 1 + 1 = 2 ms, and 0 gives 1 ms.
    Sleep(uintMicroseconds / 1000 + 1);
}

template <>
void enumToString<KelPriority>(KelPriority objValue, std::string& strOut)
{
    NameOf(kPriorityNames, objValue, NormalPriority, strOut);
}

template <>
void stringToEnum<KelPriority>(const std::string& strIn, KelPriority& objOut)
{
    ValueOf(kPriorityNames, strIn, NormalPriority, objOut);
}

template <>
void enumToString<KelThreadState>(KelThreadState objValue, std::string& strOut)
{
    NameOf(kStateNames, objValue, ThreadStopped, strOut);
}

template <>
void stringToEnum<KelThreadState>(const std::string& strIn, KelThreadState& objOut)
{
    ValueOf(kStateNames, strIn, ThreadStopped, objOut);
}

} // namespace KEL
