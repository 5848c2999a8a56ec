#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "kelbase/KelHasSlots.h"
#include "kelbase/KelObjectType.h"
#include "kelbase/KelPriority.h"
#include "kelbase/KelThreadData.h"
#include "kelbase/KelThreadState.h"
#include "kelbase/kelbase_export.h"
#include "kvplatform/kernel.h"

namespace KEL {

// One OS thread that runs a plain thread function with its argument: made
// suspended by init, entered in the thread registry, given its priority and
// let go by start. Copies refer to the same OS thread and share its handle;
// the last of them closes it.
class KELBASE_EXPORT KelThread : public KelHasSlots {
public:
    KelThread();
    KelThread(const KelThread& objSrc);
    KelThread& operator=(const KelThread& objSrc);
    // Removes the registry entry when it names this object; neither stops
    // the thread nor waits for it.
    virtual ~KelThread();

    void Set_ptrThreadFunc(LPTHREAD_START_ROUTINE ptrFunc) { m_ptrThreadFunc = ptrFunc; }
    LPTHREAD_START_ROUTINE Get_ptrThreadFunc() const { return m_ptrThreadFunc; }
    void Set_ptrParam(void* ptrParam) { m_ptrParam = ptrParam; }
    void* Get_ptrParam() const { return m_ptrParam; }
    // Read by the thread function on its own thread, hence atomic.
    void Set_blnTerminate(bool blnTerminate) { m_blnTerminate.store(blnTerminate); }
    bool Get_blnTerminate() const { return m_blnTerminate.load(); }
    void Set_objTData(KelThreadData objTData) { m_objTData = objTData; }
    KelThreadData Get_objTData() const { return m_objTData; }

    // -1 without a thread function, else 1: the thread exists suspended.
    int init();
    void start();
    // Ends the thread's life as far as this object is concerned: state
    // terminated and the terminate flag set. A thread cannot be killed
    // safely on Linux, so a running function goes on until it returns.
    void stop();
    void pause();
    void resume();
    // False when called on the thread itself; true at once when the thread
    // is not running, else true once it has ended within the time-out.
    bool wait(uint32_t uintMilliseconds);

    static void sleep(uint32_t uintSeconds);
    static void msleep(uint32_t uintMilliseconds);
    // At least 1 ms.
    static void usleep(uint32_t uintMicroseconds);

protected:
    virtual void initialize() {}
    virtual void run() {}
    virtual void cleanup() {}

private:
    // Drops this object's registry entry and its share of the handle.
    void release();

    KelThreadData m_objTData;
    std::atomic<bool> m_blnTerminate;
    LPTHREAD_START_ROUTINE m_ptrThreadFunc;
    void* m_ptrParam;
    std::shared_ptr<void> m_objHandle;
};

template <>
KELBASE_EXPORT void enumToString<KelPriority>(KelPriority objValue, std::string& strOut);
template <>
KELBASE_EXPORT void stringToEnum<KelPriority>(const std::string& strIn, KelPriority& objOut);
template <>
KELBASE_EXPORT void enumToString<KelThreadState>(KelThreadState objValue, std::string& strOut);
template <>
KELBASE_EXPORT void stringToEnum<KelThreadState>(const std::string& strIn, KelThreadState& objOut);

} // namespace KEL
