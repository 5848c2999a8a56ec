/*
 * Exercises a spin lock whose ownership goes by the identifier given to lock and unlock: a
 * stranger's identifier is refused even when it comes from the owner's own thread. Null and Fresh
 * supply the identifiers. The single-threaded cases pin down the owner record, the key that forces
 * a lock open and what copies carry over. The threaded ones check that a waiter really waits, that
 * increments are not lost and that locks built at the same time get different owners.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "kelbase/KelSpinLock.h"

using namespace KEL;

namespace {

KelGUID128 Null()
{
    KelGUID128 objID;
    objID.setNull();
    return objID;
}

KelGUID128 Fresh()
{
    KelGUID128 objID;
    objID.newID();
    return objID;
}

} // namespace

TEST(SpinLock, AnyNullOwnerReleasesANullLock)
{
    KelSpinLock objLock;
    KelGUID128 objOwner = Null();
    // Null is accepted as an owner, so a null m_objID does not by itself mean that the lock is
    // free.
    objLock.lock(objOwner);
    EXPECT_TRUE(objLock.isLocked());
    objLock.unlock(Null());
    EXPECT_FALSE(objLock.isLocked());
    // Release resets the whole owner record: null identifier, thread 0 and ThreadStopped.
    EXPECT_TRUE(objLock.Get_objOwner().m_objID.isNull());
    EXPECT_EQ(objLock.Get_objOwner().m_uintThreadID, 0u);
    EXPECT_EQ(objLock.Get_objOwner().m_objState, ThreadStopped);
    // Unlocking a free lock with the null identifier leaves it free.
    objLock.unlock(Null());
    EXPECT_FALSE(objLock.isLocked());
}

TEST(SpinLock, NewLocksHoldFreshOwnerRecords)
{
    KelSpinLock objA;
    KelSpinLock objB;
    // A lock that was never taken already carries a non-null owner, unlike one that has been
    // released.
    EXPECT_FALSE(objA.Get_objOwner().m_objID.isNull());
    EXPECT_FALSE(objA.Get_objOwner().m_objID == objB.Get_objOwner().m_objID);
    EXPECT_TRUE(objA.Get_objKey().isNull());
}

TEST(SpinLock, OnlyTheOwnerReleases)
{
    KelSpinLock objLock;
    KelGUID128 objA = Fresh();
    KelGUID128 objB = Fresh();
    objLock.lock(objA);
    // A release with the wrong identifier is ignored: the lock stays held and the recorded owner
    // stays objA.
    objLock.unlock(objB);
    EXPECT_TRUE(objLock.isLocked());
    EXPECT_TRUE(objLock.Get_objOwner().m_objID == objA);

    // A second locker waits until the owner lets go.
    std::atomic<bool> blnEntered{false};
    std::thread objWaiter([&] {
        objLock.lock(objB);
        blnEntered = true;
        objLock.unlock(objB);
    });
    // The pause gives the waiter time to reach lock. If the thread starts late, the next check
    // still passes, so slow machines cause no false failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(blnEntered.load());
    objLock.unlock(objA);
    objWaiter.join();
    EXPECT_TRUE(blnEntered.load());
    EXPECT_FALSE(objLock.isLocked());
}

TEST(SpinLock, ForceUnlockNeedsTheKey)
{
    KelGUID128 objKey = Fresh();
    KelSpinLock objLock(objKey);
    KelGUID128 objOwner = Fresh();
    objLock.lock(objOwner);
    // With a real key set, null no longer forces the lock open.
    objLock.forceUnlock(Null());
    EXPECT_TRUE(objLock.isLocked());
    objLock.forceUnlock(objKey);
    EXPECT_FALSE(objLock.isLocked());

    // A default lock's key is null: the null identifier forces it open.
    KelSpinLock objDefault;
    objDefault.lock(objOwner);
    objDefault.forceUnlock(Null());
    EXPECT_FALSE(objDefault.isLocked());
}

TEST(SpinLock, CopyOfAHeldLockIsHeldBySameOwner)
{
    KelSpinLock objLock;
    KelGUID128 objOwner = Fresh();
    objLock.lock(objOwner);
    KelSpinLock objCopy(objLock);
    EXPECT_TRUE(objCopy.isLocked());
    // The copied owner is objOwner, so null is a stranger here.
    objCopy.unlock(Null());
    EXPECT_TRUE(objCopy.isLocked());
    objCopy.unlock(objOwner);
    EXPECT_FALSE(objCopy.isLocked());
    KelSpinLock objAssigned;
    objAssigned = objLock;
    // Releasing objCopy did not touch objLock, which was still held when it was assigned.
    EXPECT_TRUE(objAssigned.isLocked());
    objLock.unlock(objOwner);
    objAssigned.unlock(objOwner);
    EXPECT_FALSE(objAssigned.isLocked());
}

TEST(SpinLock, EightThreadsCountExactly)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 250000;
    KelSpinLock objLock;
    // A plain long on purpose: two increments that overlap would lose one, and the total would
    // fall short of 8 * 250000 = 2000000.
    long lngCounter = 0;
    std::vector<std::thread> arrThreads;
    for (int t = 0; t < kThreads; ++t)
        arrThreads.emplace_back([&] {
            KelGUID128 objOwner;
            // The threads share the null owner, so exclusion has to come from the held state. A
            // lock that let an equal owner in again would lose counts.
            objOwner.setNull();
            for (int i = 0; i < kEach; ++i) {
                objLock.lock(objOwner);
                ++lngCounter;
                objLock.unlock(objOwner);
            }
        });
    for (std::thread& objThread : arrThreads)
        objThread.join();
    EXPECT_EQ(lngCounter, long(kThreads) * kEach);
}

TEST(SpinLock, LocksBuiltOnEightThreadsGetDistinctOwners)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 200;
    // Sized before the threads start, so each thread appends to its own inner vector and no lock
    // is needed.
    std::vector<std::vector<KelGUID128>> arrIDs(kThreads);
    std::vector<std::thread> arrThreads;
    for (int t = 0; t < kThreads; ++t)
        arrThreads.emplace_back([&arrIDs, t] {
            for (int i = 0; i < kEach; ++i) {
                KelSpinLock objLock;
                arrIDs[t].push_back(objLock.Get_objOwner().m_objID);
            }
        });
    for (std::thread& objThread : arrThreads)
        objThread.join();
    std::vector<KelGUID128> arrAll;
    for (const auto& arr : arrIDs)
        arrAll.insert(arrAll.end(), arr.begin(), arr.end());
    // Sorting puts equal identifiers side by side, so adjacent_find detects a duplicate among all
    // 1600.
    std::sort(arrAll.begin(), arrAll.end());
    EXPECT_EQ(std::adjacent_find(arrAll.begin(), arrAll.end()), arrAll.end());
}
