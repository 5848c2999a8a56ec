/*
 * Exercises a Win32-style thread wrapper, the map that registers its threads, the texts of its
 * enums, its sleep functions and a stop watch. The usual path is to set function and parameter,
 * call init, which makes a suspended thread, then start it and end with wait or stop. A thread
 * function gets a pointer to a struct on the test's stack and reports back through atomics in it,
 * so that struct has to outlive the thread. Handle counts and the map behind GetThreadMapPtr are
 * shared between tests, so a test that counts handles compares with a count taken at its own
 * start.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "kelbase/KelStopWatch.h"
#include "kelbase/KelThread.h"
#include "kelbase/KelThreadMap.h"
#include "kvplatform/kernel.h"
#include "kvplatform/testing_services.h"

using namespace KEL;

namespace {

// Spins until the flag is set or 10 s have passed; never hangs a test.
bool WaitFor(const std::atomic<bool>& blnFlag)
{
    for (int i = 0; i < 10000 && !blnFlag.load(); ++i)
        Sleep(1);
    // Reads the flag once more, so a flag set during the last sleep still counts as success.
    return blnFlag.load();
}

// The thread writes blnRan and blnDone, the test writes blnRelease. Tests declare it before the
// KelThread, so it is destroyed after the thread object.
struct Gate {
    std::atomic<bool> blnRan{false};
    std::atomic<bool> blnRelease{false};
    std::atomic<bool> blnDone{false};
};

DWORD WINAPI RunOnce(LPVOID ptrParam)
{
    static_cast<Gate*>(ptrParam)->blnRan = true;
    // A nonzero exit code, so a test can tell the function's own result from a default 0 when it
    // reads the code through the handle.
    return 7;
}

// Holds until released, so the thread is alive while the test looks at it.
DWORD WINAPI HoldUntilReleased(LPVOID ptrParam)
{
    Gate* ptrGate = static_cast<Gate*>(ptrParam);
    ptrGate->blnRan = true;
    // The result is ignored: without a release the thread still ends after about 10 s. So blnDone
    // says that the function finished, not that it was released.
    WaitFor(ptrGate->blnRelease);
    ptrGate->blnDone = true;
    return 0;
}

struct SelfWait {
    // Has to be set before start, because the thread function dereferences it without a check.
    KelThread* ptrThread = nullptr;
    // Starts as true, the opposite of the expected result, so a false can only come from the wait
    // call.
    std::atomic<bool> blnResult{true};
    std::atomic<bool> blnDone{false};
};

DWORD WINAPI WaitForItself(LPVOID ptrParam)
{
    SelfWait* ptrCase = static_cast<SelfWait*>(ptrParam);
    ptrCase->blnResult = ptrCase->ptrThread->wait(INFINITE);
    // Set after blnResult, so whoever sees blnDone as true can read the result.
    ptrCase->blnDone = true;
    return 0;
}

// intTicks counts loop rounds. It lets a test see that the thread has begun, and that it moves on
// after a pause.
struct Polling {
    KelThread* ptrThread = nullptr;
    std::atomic<int> intTicks{0};
    std::atomic<bool> blnDone{false};
};

// Runs until its thread object's terminate flag is set (at most 10 s).
DWORD WINAPI PollTerminate(LPVOID ptrParam)
{
    Polling* ptrCase = static_cast<Polling*>(ptrParam);
    // The flag is tested before each tick, so a thread that finds it set on entry ends with
    // intTicks still 0.
    for (int i = 0; i < 10000 && !ptrCase->ptrThread->Get_blnTerminate(); ++i) {
        ++ptrCase->intTicks;
        Sleep(1);
    }
    ptrCase->blnDone = true;
    return 0;
}

// Takes an int so that a test can pass values outside the named priorities. It hands back the
// whole record, not just the priority, and is called before init, while there is no thread yet.
void SetPriority(KelThread& objThread, int intPriority)
{
    KelThreadData objData = objThread.Get_objTData();
    objData.m_objPriority = static_cast<KelPriority>(intPriority);
    objThread.Set_objTData(objData);
}

// A suspended thread that is stopped never runs its function.
void Discard(KelThread& objThread)
{
    objThread.stop();
}

} // namespace

TEST(KelThreadTest, InitWithoutFunctionCreatesNothing)
{
    size_t uintHandles = kvp::testing::ThreadHandleCount();
    KelThread objThread;
    // A missing function is reported as -1, and ID, handle and state stay at their zero values.
    // The unchanged handle count shows that nothing was opened and left behind.
    EXPECT_EQ(objThread.init(), -1);
    KelThreadData objData = objThread.Get_objTData();
    EXPECT_EQ(objData.m_uintThreadID, 0u);
    EXPECT_EQ(objData.m_hThread, nullptr);
    EXPECT_EQ(objData.m_objState, ThreadStopped);
    EXPECT_EQ(kvp::testing::ThreadHandleCount(), uintHandles);
}

TEST(KelThreadTest, NewThreadStartsAtInheritPriority)
{
    EXPECT_EQ(KelThreadData().m_objPriority, InheritPriority);
    KelThread objThread;
    EXPECT_EQ(objThread.Get_objTData().m_objPriority, InheritPriority);
    EXPECT_FALSE(objThread.Get_blnTerminate());
    EXPECT_EQ(objThread.Get_ptrThreadFunc(), nullptr);
    EXPECT_EQ(objThread.Get_ptrParam(), nullptr);
    // The identifier exists from construction on, before init has made a thread, and the map can
    // later find the entry by it.
    EXPECT_FALSE(objThread.Get_objTData().m_objID.isNull());
}

TEST(KelThreadTest, InitMakesSuspendedRegisteredThread)
{
    Gate objGate;
    KelThread objThread;
    objThread.Set_ptrThreadFunc(&RunOnce);
    objThread.Set_ptrParam(&objGate);
    ASSERT_EQ(objThread.init(), 1);
    KelThreadData objData = objThread.Get_objTData();
    ASSERT_NE(objData.m_uintThreadID, 0u);
    ASSERT_NE(objData.m_hThread, nullptr);
    // A suspended thread counts as stopped; it takes start to move the state to ThreadRunning.
    EXPECT_EQ(objData.m_objState, ThreadStopped);

    // init itself has entered the thread in the map, where it can be found by thread ID as well as
    // by identifier.
    KelThreadID objEntry = GetThreadMapPtr()->FindThread(objData.m_uintThreadID);
    EXPECT_EQ(objEntry.m_ptrThread, &objThread);
    EXPECT_EQ(objEntry.m_objGUID, objData.m_objID);
    EXPECT_EQ(GetThreadMapPtr()->FindThread(objData.m_objID).m_ptrThread, &objThread);

    // Gives a thread that was created running by mistake the time to set blnRan. Without this
    // pause the check below could pass by luck.
    Sleep(20);
    EXPECT_FALSE(objGate.blnRan.load()) << "the function ran before start";

    objThread.start();
    // RunOnce may already have returned here, so this check holds only if the end of the function
    // does not change the state by itself.
    EXPECT_EQ(objThread.Get_objTData().m_objState, ThreadRunning);
    ASSERT_TRUE(objThread.wait(10000));
    EXPECT_TRUE(objGate.blnRan.load());
    DWORD uintCode = 0;
    // The handle stays open after the thread has ended, so the 7 returned by RunOnce can still be
    // read.
    EXPECT_TRUE(GetExitCodeThread(objThread.Get_objTData().m_hThread, &uintCode));
    EXPECT_EQ(uintCode, 7u);
}

TEST(KelThreadTest, StartSetsMappedPriority)
{
    // A raised caller priority of 2 differs from the normal 0, so an inherited priority can be
    // told from a fallback to normal.
    const int intCallerPriority = THREAD_PRIORITY_HIGHEST;
    ASSERT_TRUE(SetThreadPriority(GetCurrentThread(), intCallerPriority));
    // Settings 0 to 5 and 8 have fixed Windows values, for example 3 gives 0 and 8 gives 15.
    // Setting 10 is InheritPriority and takes the priority of the thread that calls start; 7 and
    // 15 end up the same way.
    const struct {
        int intSetting;
        int intWindows;
    } arrCases[] = {{0, -15}, {1, -2}, {2, -1}, {3, 0}, {4, 1}, {5, 2}, {8, 15},
                    {10, intCallerPriority}, {7, intCallerPriority}, {15, intCallerPriority}};
    for (const auto& objCase : arrCases) {
        Gate objGate;
        KelThread objThread;
        objThread.Set_ptrThreadFunc(&HoldUntilReleased);
        objThread.Set_ptrParam(&objGate);
        SetPriority(objThread, objCase.intSetting);
        ASSERT_EQ(objThread.init(), 1);
        objThread.start();
        EXPECT_EQ(GetThreadPriority(objThread.Get_objTData().m_hThread), objCase.intWindows)
            << "setting " << objCase.intSetting;
        // Without the release the thread would hold for about 10 s, as long as the wait below
        // allows.
        objGate.blnRelease = true;
        EXPECT_TRUE(objThread.wait(10000));
    }
    // Back to normal, because later tests run on this same thread, and threads left at
    // InheritPriority would pick up the raised value.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
}

TEST(KelThreadTest, StartPrintsItsSteps)
{
    Gate objGate;
    KelThread objThread;
    objThread.Set_ptrThreadFunc(&RunOnce);
    objThread.Set_ptrParam(&objGate);
    ASSERT_EQ(objThread.init(), 1);
    // The capture covers start alone, so whatever init or wait may print stays out of the exact
    // comparison. RunOnce prints nothing, so it does not matter when it runs.
    testing::internal::CaptureStdout();
    objThread.start();
    std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_EQ(strOut, "KelThread::start()\nSetting thread priority\nResuming Thread\n");
    EXPECT_TRUE(objThread.wait(10000));
}

TEST(KelThreadTest, StartWithoutThreadFinishes)
{
    // There are two ways to reach start without a thread: no init at all, and an init whose thread
    // creation was made to fail.
    for (bool blnFailedCreation : {false, true}) {
        Gate objGate;
        KelThread objThread;
        if (blnFailedCreation) {
            objThread.Set_ptrThreadFunc(&RunOnce);
            kvp::testing::FailCreateThread(1);
            // init returns 1 even though no thread was created, so its result does not prove that
            // one exists. The null handle and the thread ID 0 tell the two cases apart.
            EXPECT_EQ(objThread.init(), 1);
            EXPECT_EQ(objThread.Get_objTData().m_hThread, nullptr);
        }
        EXPECT_EQ(objThread.Get_objTData().m_uintThreadID, 0u);
        testing::internal::CaptureStdout();
        objThread.start();
        std::string strOut = testing::internal::GetCapturedStdout();
        EXPECT_EQ(strOut, "KelThread::start()\nKelThread::start: Failed to create thread\n");
        EXPECT_EQ(objThread.Get_objTData().m_objState, ThreadFinished);
        // ThreadFinished counts as not running, so even a zero timeout gives true.
        EXPECT_TRUE(objThread.wait(0));
    }
}

// A thread that waits for its own end can never reach it. wait has to notice this and return false
// even with INFINITE, instead of blocking for good.
TEST(KelThreadTest, WaitOnItselfIsFalseAtOnce)
{
    SelfWait objCase;
    KelThread objThread;
    objCase.ptrThread = &objThread;
    objThread.Set_ptrThreadFunc(&WaitForItself);
    objThread.Set_ptrParam(&objCase);
    ASSERT_EQ(objThread.init(), 1);
    objThread.start();
    // Asserted first, because blnResult starts as true and means something only once blnDone is
    // set.
    ASSERT_TRUE(WaitFor(objCase.blnDone));
    EXPECT_FALSE(objCase.blnResult.load());
    EXPECT_TRUE(objThread.wait(10000));
}

TEST(KelThreadTest, WaitOnThreadNotRunningIsTrueAtOnce)
{
    Gate objGate;
    KelThread objThread;
    objThread.Set_ptrThreadFunc(&RunOnce);
    objThread.Set_ptrParam(&objGate);
    EXPECT_TRUE(objThread.wait(INFINITE)) << "never initialised";
    ASSERT_EQ(objThread.init(), 1);
    // INFINITE makes this strict: a kernel wait on the suspended thread would never return, so the
    // answer has to come from the state.
    EXPECT_TRUE(objThread.wait(INFINITE)) << "suspended, state 0";
    Discard(objThread);
    EXPECT_FALSE(objGate.blnRan.load());
}

TEST(KelThreadTest, WaitTimesOutOnRunningThread)
{
    Gate objGate;
    KelThread objThread;
    objThread.Set_ptrThreadFunc(&HoldUntilReleased);
    objThread.Set_ptrParam(&objGate);
    ASSERT_EQ(objThread.init(), 1);
    objThread.start();
    // A timeout changes nothing: the state stays ThreadRunning, and a later wait on the same
    // thread can still succeed.
    EXPECT_FALSE(objThread.wait(10));
    EXPECT_EQ(objThread.Get_objTData().m_objState, ThreadRunning);
    objGate.blnRelease = true;
    EXPECT_TRUE(objThread.wait(10000));
}

TEST(KelThreadTest, StopMarksTerminatedAndLetsFunctionFinish)
{
    Polling objCase;
    KelThread objThread;
    objCase.ptrThread = &objThread;
    objThread.Set_ptrThreadFunc(&PollTerminate);
    objThread.Set_ptrParam(&objCase);
    ASSERT_EQ(objThread.init(), 1);
    objThread.start();
    // Stopped before it begins, a thread never runs its function.
    for (int i = 0; i < 10000 && objCase.intTicks.load() == 0; ++i)
        Sleep(1);
    ASSERT_GT(objCase.intTicks.load(), 0);
    objThread.stop();
    EXPECT_EQ(objThread.Get_objTData().m_objState, ThreadTerminated);
    EXPECT_TRUE(objThread.Get_blnTerminate());
    EXPECT_TRUE(objThread.wait(0));
    // wait(0) proves little here, since a thread whose state is not running gives true at once. A
    // handle that is signalled at zero timeout shows that the thread has really ended by the time
    // stop returns.
    EXPECT_EQ(WaitForSingleObject(objThread.Get_objTData().m_hThread, 0), WAIT_OBJECT_0);
    // blnDone is set after the polling loop, so it shows that the function left by itself and was
    // not cut off.
    EXPECT_TRUE(WaitFor(objCase.blnDone));
}

TEST(KelThreadTest, PauseAndResume)
{
    Polling objCase;
    KelThread objThread;
    objCase.ptrThread = &objThread;
    objThread.Set_ptrThreadFunc(&PollTerminate);
    objThread.Set_ptrParam(&objCase);
    ASSERT_EQ(objThread.init(), 1);
    objThread.start();
    objThread.pause();
    EXPECT_EQ(objThread.Get_objTData().m_objState, ThreadPaused);
    objThread.resume();
    EXPECT_EQ(objThread.Get_objTData().m_objState, ThreadRunning);
    // Taken after resume, so ticks from before the pause do not count. The loop below waits for
    // two more: with 5 here it ends once the count reaches 7.
    int intTicks = objCase.intTicks.load();
    for (int i = 0; i < 10000 && objCase.intTicks.load() <= intTicks + 1; ++i)
        Sleep(1);
    EXPECT_GT(objCase.intTicks.load(), intTicks + 1) << "no progress after resume";
    // Sets the flag without calling stop, so the function leaves its loop and wait sees an
    // ordinary end.
    objThread.Set_blnTerminate(true);
    EXPECT_TRUE(objThread.wait(10000));
    // Can be read without polling, because a successful wait means the function has returned.
    EXPECT_TRUE(objCase.blnDone.load());
}

TEST(KelThreadTest, DestructionUnregistersAndClosesTheSharedHandle)
{
    size_t uintHandles = kvp::testing::ThreadHandleCount();
    // Lives outside the block so that the map can be asked about the ID after the thread object is
    // gone.
    uint32_t uintThreadID = 0;
    {
        Gate objGate;
        KelThread objThread;
        objThread.Set_ptrThreadFunc(&RunOnce);
        objThread.Set_ptrParam(&objGate);
        ASSERT_EQ(objThread.init(), 1);
        uintThreadID = objThread.Get_objTData().m_uintThreadID;
        {
            // Copy and assignment carry the same thread ID and handle as the original. When they
            // go, they must neither close the handle nor remove the map entry, or the start
            // further down would act on a closed handle.
            KelThread objCopy(objThread);
            KelThread objAssigned;
            objAssigned = objThread;
            EXPECT_EQ(objCopy.Get_objTData().m_uintThreadID, uintThreadID);
            EXPECT_EQ(objAssigned.Get_objTData().m_hThread, objThread.Get_objTData().m_hThread);
        }
        // The copies went; the entry names the original and the handle is open.
        EXPECT_EQ(GetThreadMapPtr()->FindThread(uintThreadID).m_ptrThread, &objThread);
        // Just one more than at the start: the copies shared the original's handle and opened none
        // of their own.
        EXPECT_EQ(kvp::testing::ThreadHandleCount(), uintHandles + 1);
        objThread.start();
        EXPECT_TRUE(objThread.wait(10000));
    }
    // For an unknown ID the map gives an entry with a null pointer, so this means that the
    // destructor has removed the thread.
    EXPECT_EQ(GetThreadMapPtr()->FindThread(uintThreadID).m_ptrThread, nullptr);
    EXPECT_EQ(kvp::testing::ThreadHandleCount(), uintHandles);
}

TEST(KelThreadTest, SecondInitReplacesTheFirstThread)
{
    size_t uintHandles = kvp::testing::ThreadHandleCount();
    Gate objGate;
    KelThread objThread;
    objThread.Set_ptrThreadFunc(&RunOnce);
    objThread.Set_ptrParam(&objGate);
    ASSERT_EQ(objThread.init(), 1);
    uint32_t uintFirst = objThread.Get_objTData().m_uintThreadID;
    // Ends the suspended first thread before init is called again; otherwise it would still be
    // waiting for a resume when its place is taken.
    Discard(objThread);
    ASSERT_EQ(objThread.init(), 1);
    EXPECT_NE(objThread.Get_objTData().m_uintThreadID, uintFirst);
    EXPECT_EQ(GetThreadMapPtr()->FindThread(uintFirst).m_ptrThread, nullptr);
    // Still one above the starting count: the first thread's handle is closed and its map entry
    // gone, so repeated init calls do not pile up handles.
    EXPECT_EQ(kvp::testing::ThreadHandleCount(), uintHandles + 1);
    Discard(objThread);
}

TEST(KelThreadMapTest, RegisterReplacesSameThreadId)
{
    // A map of its own with made-up thread IDs, apart from the shared one. objA and objB are never
    // initialised and serve just as two distinct pointers.
    KelThreadMap objMap;
    KelThread objA;
    KelThread objB;
    KelGUID128 objGUID;
    objGUID.newID();
    objMap.Register(KelThreadID(5, objGUID, &objA));
    objMap.Register(KelThreadID(5, objGUID, &objB));
    EXPECT_EQ(objMap.FindThread(5u).m_ptrThread, &objB);
    // An unknown ID is ignored, even though identifier and pointer belong to something registered
    // earlier.
    objMap.UnRegister(KelThreadID(6, objGUID, &objA));
    EXPECT_EQ(objMap.FindThread(5u).m_ptrThread, &objB);
    // The lock is free again after each lookup, found or not.
    EXPECT_EQ(objMap.FindThread(9u).m_ptrThread, nullptr);
    EXPECT_EQ(objMap.FindThread(9u).m_uintThreadID, 0u);
    // The thread ID alone decides what is removed: the pointer differs from the stored one, yet
    // entry 5 goes.
    objMap.UnRegister(KelThreadID(5, KelGUID128(), nullptr));
    KelThreadID objMissing = objMap.FindThread(5u);
    EXPECT_EQ(objMissing.m_ptrThread, nullptr);
    EXPECT_TRUE(objMissing.m_objGUID.isNull());
}

TEST(KelThreadMapTest, FindByIdentifierTakesLowestThreadId)
{
    KelThreadMap objMap;
    KelThread objA;
    KelThread objB;
    KelGUID128 objGUID;
    objGUID.newID();
    // The higher ID goes in first, so finding 12 shows that the order is by thread ID and not by
    // time of registration.
    objMap.Register(KelThreadID(40, objGUID, &objB));
    objMap.Register(KelThreadID(12, objGUID, &objA));
    KelThreadID objFound = objMap.FindThread(objGUID);
    EXPECT_EQ(objFound.m_uintThreadID, 12u);
    EXPECT_EQ(objFound.m_ptrThread, &objA);
    KelGUID128 objOther;
    objOther.newID();
    EXPECT_EQ(objMap.FindThread(objOther).m_ptrThread, nullptr);
}

TEST(KelThreadMapTest, ConcurrentRegistrationsAllArrive)
{
    KelThreadMap objMap;
    struct Worker {
        KelThreadMap* ptrMap;
        // The bases lie 1000 apart and each worker uses 200 IDs, for example 1000 to 1199, so no
        // worker replaces another's entry.
        uint32_t uintBase;
        std::atomic<bool> blnDone{false};
    } arrWorkers[4] = {{&objMap, 1000, {}}, {&objMap, 2000, {}}, {&objMap, 3000, {}}, {&objMap, 4000, {}}};
    // Captures nothing, which lets the lambda convert to a plain function pointer.
    auto fnWork = [](LPVOID ptrParam) -> DWORD {
        Worker* ptrWorker = static_cast<Worker*>(ptrParam);
        for (uint32_t i = 0; i < 200; ++i) {
            ptrWorker->ptrMap->Register(KelThreadID(ptrWorker->uintBase + i, KelGUID128(), nullptr));
            // Looks up an ID this worker has already registered, for i = 5 that is base + 2, so
            // lookups and registrations from four threads compete for the map.
            ptrWorker->ptrMap->FindThread(ptrWorker->uintBase + i / 2);
        }
        ptrWorker->blnDone = true;
        return 0;
    };
    KelThread arrThreads[4];
    for (int i = 0; i < 4; ++i) {
        arrThreads[i].Set_ptrThreadFunc(fnWork);
        arrThreads[i].Set_ptrParam(&arrWorkers[i]);
        // Creates all four suspended before the first start, so that their work overlaps as much
        // as possible.
        ASSERT_EQ(arrThreads[i].init(), 1);
    }
    for (auto& objThread : arrThreads)
        objThread.start();
    for (auto& objThread : arrThreads)
        ASSERT_TRUE(objThread.wait(20000));
    // Runs after all four waits, when each Register call has returned. A lost entry would come
    // back with thread ID 0 and fail the comparison.
    for (const auto& objWorker : arrWorkers)
        for (uint32_t i = 0; i < 200; ++i)
            EXPECT_EQ(objMap.FindThread(objWorker.uintBase + i).m_uintThreadID, objWorker.uintBase + i);
}

TEST(KelThreadEnumTest, Texts)
{
    // 6 and 15 match no named priority and fall back to NormalPriority. The states below do the
    // same with 7 and -3, which give ThreadStopped.
    const std::pair<int, const char*> arrPriorities[] = {
        {0, "IdlePriority"},  {1, "LowestPriority"}, {2, "LowPriority"},     {3, "NormalPriority"},
        {4, "HighPriority"},  {5, "HighestPriority"}, {8, "TimeCriticalPriority"}, {10, "InheritPriority"},
        {6, "NormalPriority"}, {15, "NormalPriority"}};
    for (const auto& objCase : arrPriorities) {
        // Starts with a text of its own, so a call that leaves it alone or appends to it fails.
        std::string strText = "x";
        enumToString(static_cast<KelPriority>(objCase.first), strText);
        EXPECT_EQ(strText, objCase.second) << objCase.first;
    }
    const std::pair<int, const char*> arrStates[] = {
        {0, "ThreadStopped"},  {1, "ThreadPaused"},     {2, "ThreadWaiting"},      {3, "ThreadRunning"},
        {4, "ThreadFinished"}, {5, "ThreadExitedNormal"}, {-1, "ThreadTerminated"}, {-2, "ThreadCrash"},
        {7, "ThreadStopped"},  {-3, "ThreadStopped"}};
    for (const auto& objCase : arrStates) {
        std::string strText = "x";
        enumToString(static_cast<KelThreadState>(objCase.first), strText);
        EXPECT_EQ(strText, objCase.second) << objCase.first;
    }
}

TEST(KelThreadEnumTest, Parsing)
{
    // The match is exact: an empty text, other letter case or a missing suffix gives the fallback
    // 3, NormalPriority. For the states below the fallback is 0, and a trailing blank is enough to
    // cause it.
    const std::pair<const char*, int> arrPriorities[] = {
        {"IdlePriority", 0}, {"TimeCriticalPriority", 8}, {"InheritPriority", 10}, {"HighPriority", 4},
        {"", 3},             {"idlepriority", 3},         {"Idle", 3}};
    for (const auto& objCase : arrPriorities) {
        // Differs from the fallback 3, so an unknown text has to overwrite the value and not just
        // leave it.
        KelPriority objValue = IdlePriority;
        stringToEnum(std::string(objCase.first), objValue);
        EXPECT_EQ(objValue, objCase.second) << objCase.first;
    }
    const std::pair<const char*, int> arrStates[] = {
        {"ThreadCrash", -2}, {"ThreadTerminated", -1}, {"ThreadExitedNormal", 5}, {"ThreadPaused", 1},
        {"", 0},             {"threadrunning", 0},     {"ThreadRunning ", 0}};
    for (const auto& objCase : arrStates) {
        KelThreadState objValue = ThreadRunning;
        stringToEnum(std::string(objCase.first), objValue);
        EXPECT_EQ(objValue, objCase.second) << objCase.first;
    }
}

TEST(KelThreadSleepTest, SleepsAtLeastTheirTime)
{
    // usleep works in whole milliseconds and does not fall short: 0 still sleeps 1 ms, and 2500
    // microseconds take at least 3 ms, not 2.
    const struct {
        void (*fnSleep)(uint32_t);
        uint32_t uintArgument;
        uint64_t uintAtLeastMs;
    } arrCases[] = {{&KelThread::usleep, 0, 1}, {&KelThread::usleep, 2500, 3}, {&KelThread::msleep, 15, 15},
                    {&KelThread::sleep, 2, 2000}};
    for (const auto& objCase : arrCases) {
        KelStopWatch objWatch;
        objWatch.start();
        objCase.fnSleep(objCase.uintArgument);
        // The factor turns milliseconds into nanoseconds, so 15 becomes 15000000. There is no
        // upper bound, because a busy machine may sleep much longer.
        EXPECT_GE(objWatch.nsecsElapsed(), objCase.uintAtLeastMs * 1000000) << objCase.uintArgument;
    }
}

TEST(KelStopWatchTest, CountConversion)
{
    EXPECT_EQ(KelStopWatch::CountsToNsecs(25000000, 10000000), 2500000000ull);
    // With a frequency of 0 the counts are taken as milliseconds, so 3 gives 3000000 ns instead of
    // a division by zero.
    EXPECT_EQ(KelStopWatch::CountsToNsecs(3, 0), 3000000ull);
    // A day of nanosecond counts stays exact: the product never overflows.
    EXPECT_EQ(KelStopWatch::CountsToNsecs(86400000000000ull, 1000000000), 86400000000000ull);
    // A day of whole seconds plus one count. That count is 1000000000 / 3579545, about 279.4 ns,
    // cut to 279. Multiplying all counts by 1000000000 first would not fit in 64 bits.
    EXPECT_EQ(KelStopWatch::CountsToNsecs(86400ull * 3579545 + 1, 3579545), 86400000000000ull + 279);
}

TEST(KelStopWatchTest, ElapsedUnits)
{
    KelStopWatch objWatch;
    // At this frequency one count is one nanosecond, which is why raw counts can be compared with
    // 30000000 for the 30 ms sleep below.
    EXPECT_EQ(KelStopWatch::GetCounterFreq(), 1000000000u);
    objWatch.start();
    EXPECT_EQ(objWatch.Get_TEnd(), 0u);
    EXPECT_NE(objWatch.Get_TStart(), 0u);
    EXPECT_TRUE(objWatch.hasExpired(0));
    EXPECT_FALSE(objWatch.hasExpired(3600000));
    Sleep(30);
    objWatch.stop();
    uint64_t uintEnd = objWatch.Get_TEnd();
    EXPECT_GE(uintEnd - objWatch.Get_TStart(), 30000000u);
    EXPECT_GE(objWatch.msecsElapsed(), 30u);
    EXPECT_TRUE(objWatch.hasExpired(30));
    // The two sides read the clock separately. Shortly after a 30 ms sleep both give 0, and they
    // could differ only if a full second passed between the readings.
    EXPECT_EQ(objWatch.secsElapsed(), static_cast<uint32_t>(objWatch.nsecsElapsed() / 1000000000));
    // Elapsed times go on after stop: they always measure up to now.
    Sleep(5);
    EXPECT_GT(objWatch.nsecsElapsed(), uintEnd - objWatch.Get_TStart());
    EXPECT_EQ(objWatch.Get_TEnd(), uintEnd);
}

TEST(KelStopWatchTest, AssignmentCopiesCountsAndFlag)
{
    KelStopWatch objSource;
    objSource.Set_TStart(11);
    objSource.Set_TEnd(22);
    objSource.Set_blnValid(true);
    KelStopWatch objTarget;
    // A new watch has the flag off, so the true seen below must come from the assignment.
    EXPECT_FALSE(objTarget.Get_blnValid());
    objTarget = objSource;
    EXPECT_EQ(objTarget.Get_TStart(), 11u);
    EXPECT_EQ(objTarget.Get_TEnd(), 22u);
    EXPECT_TRUE(objTarget.Get_blnValid());
}
