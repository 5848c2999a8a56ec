/*
 * Tests KelMutex, a lock whose owners are named by a KelGUID128 passed to each call and are served
 * in order of arrival. Threads take and release it while the tests poll queueSize(), which counts
 * the holder as well as those waiting, to know when a thread has queued. The threaded scenarios
 * run under a watchdog, so a lock that never opens cannot hang the run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "kelbase/KelMutex.h"
#include "kvtest/Watchdog.h"

using namespace KEL;

namespace {

using namespace std::chrono_literals;
using kvtest::RunWithWatchdog;

// Spins until the condition holds; the watchdog bounds every scenario.
template <class F>
void WaitFor(F&& fnCondition)
{
    while (!fnCondition())
        std::this_thread::yield();
}

TEST(MutexTest, OwnersEnterInArrivalOrder)
{
    RunWithWatchdog([] {
        KelMutex objMutex;
        KelGUID128 arrOwners[3] = {KelGUID128(0xA, 0, 0, 0), KelGUID128(0xB, 0, 0, 0), KelGUID128(0xC, 0, 0, 0)};
        std::vector<char> vecOrder;
        std::atomic<bool> blnRelease(false);
        std::vector<std::thread> vecThreads;
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop changes it; the rest is shared by
            // reference and stays alive until the joins below.
            vecThreads.emplace_back([&, i] {
                objMutex.lock(arrOwners[i]);
                // The vector has no protection of its own: just the holder of the mutex appends to
                // it.
                vecOrder.push_back(static_cast<char>('A' + i));
                // The first owner stays inside until all three are queued. Otherwise it could
                // leave early and the order of the others would prove nothing.
                if (i == 0)
                    WaitFor([&] { return blnRelease.load(); });
                objMutex.unlock(arrOwners[i]);
            });
            // The next owner arrives only once this one is queued.
            WaitFor([&] { return objMutex.queueSize() == static_cast<unsigned int>(i + 1); });
        }
        blnRelease = true;
        for (auto& objThread : vecThreads)
            objThread.join();
        EXPECT_EQ(std::string(vecOrder.begin(), vecOrder.end()), "ABC");
        EXPECT_EQ(objMutex.queueSize(), 0u);
        EXPECT_FALSE(objMutex.isBusy());
        EXPECT_TRUE(objMutex.Get_objOwner().m_objID.isNull());
    });
}

TEST(MutexTest, OnlyTheHolderOrTheKeyReleases)
{
    RunWithWatchdog([] {
        KelGUID128 objKey(0x4B, 0x45, 0x59, 0x21);
        KelMutex objMutex(objKey);
        KelGUID128 objA(1, 1, 1, 1), objB(2, 2, 2, 2);
        objMutex.lock(objA);
        std::atomic<bool> blnBEntered(false);
        std::thread objWaiter([&] {
            objMutex.lock(objB);
            blnBEntered = true;
        });
        // Two means A holding and B waiting, so the attempts below happen while B is really in the
        // queue.
        WaitFor([&] { return objMutex.queueSize() == 2u; });

        // B is queued but does not hold the lock, so its unlock must do nothing, as must a forced
        // unlock with the wrong key.
        objMutex.unlock(objB);
        KelGUID128 objWrongKey(1, 2, 3, 4);
        objMutex.forceUnlock(objWrongKey);
        // Gives B time to enter if one of those calls had released the lock; checking at once
        // could miss it.
        std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(blnBEntered.load());
        EXPECT_TRUE(objMutex.Get_objOwner().m_objID == objA);

        objMutex.forceUnlock(objKey);
        objWaiter.join();
        EXPECT_TRUE(blnBEntered.load());
        // B's thread has finished, yet the lock is still held. Ownership follows the identifier
        // and not the thread, which is why this thread can unlock it for B.
        EXPECT_TRUE(objMutex.isBusy());
        EXPECT_TRUE(objMutex.Get_objOwner().m_objID == objB);
        objMutex.unlock(objB);
        EXPECT_FALSE(objMutex.isBusy());
        EXPECT_EQ(objMutex.queueSize(), 0u);
    });
}

TEST(MutexTest, FlagsAndTryLocksChangeNothing)
{
    KelMutex objMutex;
    EXPECT_TRUE(objMutex.Get_blnRecursive());
    objMutex.Set_blnRecursive(false);
    EXPECT_FALSE(objMutex.Get_blnRecursive());
    KelGUID128 objA(1, 1, 1, 1);
    // The try calls return false even on a free mutex and leave nothing in the queue, so callers
    // cannot acquire the lock through them.
    EXPECT_FALSE(objMutex.tryLock(objA));
    EXPECT_FALSE(objMutex.tryLockTimeoutMsec(objA, 5));
    EXPECT_FALSE(objMutex.tryLockTimeoutSec(objA, 0));
    EXPECT_EQ(objMutex.queueSize(), 0u);
    objMutex.lock(objA);
    EXPECT_TRUE(objMutex.isBusy());
    // A copy takes over the held state and the flag but is then separate, so A has to release
    // both.
    KelMutex objCopy(objMutex);
    EXPECT_EQ(objCopy.queueSize(), 1u);
    EXPECT_FALSE(objCopy.Get_blnRecursive());
    objMutex.unlock(objA);
    objCopy.unlock(objA);
    EXPECT_FALSE(objCopy.isBusy());
    EXPECT_EQ(objCopy.queueSize(), 0u);
}

// Many owners with identifiers of their own: every entry is exclusive.
TEST(MutexTest, ContendedCounterStaysExact)
{
    RunWithWatchdog([] {
        KelMutex objMutex;
        // A plain int on purpose: the mutex is its sole protection, so two owners inside at once
        // could lose an increment and miss 4 * 300 = 1200.
        int intCounter = 0;
        std::vector<std::thread> vecThreads;
        for (unsigned int t = 0; t < 4; ++t) {
            vecThreads.emplace_back([&, t] {
                // Adding 1 keeps the first identifier from being all zeros, the null value that an
                // idle mutex reports as its owner.
                KelGUID128 objOwner(t + 1, 0, 0, 0);
                for (int i = 0; i < 300; ++i) {
                    objMutex.lock(objOwner);
                    ++intCounter;
                    objMutex.unlock(objOwner);
                }
            });
        }
        for (auto& objThread : vecThreads)
            objThread.join();
        EXPECT_EQ(intCounter, 1200);
        EXPECT_EQ(objMutex.queueSize(), 0u);
    });
}

} // namespace
