#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelHasSlots.h"
#include "kelbase/KelSignalBase.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/KelSpinLockScope.h"
#include "kvcore/kvcore_export.h"

namespace KEL {

// The pointer to a KelHasSlots member that a connection base's Emit
// signature stands for: void (KelHasSlots::*)(the same parameters).
template <class TEmit>
struct KelSlotCallOf;

template <class TBase, class... TParams>
struct KelSlotCallOf<void (TBase::*)(TParams...)> {
    using type = void (KelHasSlots::*)(TParams...);
};

// The connection list of a signal and the rules every signal of the
// framework follows; TConn is the connection base of the signal's argument
// count. Each widget signal goes through here and every slot runs on the
// thread of the dialog that emits, so this discipline holds framework-wide:
//
// - m_objLock (null owner, not re-entrant) guards the list and the emission
//   records below. It is held only for short bookkeeping, never while a
//   connected member function or a receiver runs.
// - Emit takes the current slot array under the lock, releases it and calls
//   the array's connections in connection order. An array that emissions
//   walk is never changed: the first change made while it is walked goes to
//   a copy, and the walked one is kept until the last emission ends. A slot
//   may therefore connect, disconnect, emit again or delete a receiver of
//   the same signal: a connection made during an emission is first called
//   by the next one; a connection removed before its turn is skipped.
// - A connection removed while an emission is under way is retired, not
//   deleted: the arrays of running emissions may still hold it. The last
//   emission to finish deletes the retired ones.
// - A slot may destroy the signal itself (a menu item whose slot clears the
//   menu): the destructor marks every running emission, which then returns
//   at once, calling no further connection and touching nothing of the
//   signal.
// - Lock order: receiver before signal. The receiver's SignalDisconnect and
//   SignalDisconnectAll hold the receiver's lock while they call the
//   signal's SlotDisconnectNR; the signal side never holds its own lock while
//   it calls the receiver (it unlinks under the lock, then tells the
//   receiver). So no two threads can wait on each other.
// - The price of calling outside the lock: a receiver destroyed on one
//   thread while another thread emits to it, or connects, disconnects or
//   destroys a signal it listens to, may still be reached once. Destroy an
//   object on the thread that drives it (its dialog's thread).
template <class TConn>
class KVCORE_EXPORT KelSignalList : public KelSignalBase {
public:
    KelSignalList() : m_uintCount(0) {}

    // A copy starts without connections: a connection belongs to exactly one
    // list, and no receiver lists the copy.
    KelSignalList(const KelSignalList& objSrc) : KelSignalBase(objSrc), m_objLock(), m_uintCount(0) {}

    // The target keeps its own connections; the source's stay with it.
    KelSignalList& operator=(const KelSignalList&) { return *this; }

    ~KelSignalList()
    {
        SlotDisconnectAll();
        std::vector<TConn*> arrRetired;
        {
            KelSpinLockScope objScope(m_objLock);
            for (Emission* ptrEmission = m_ptrEmissions; ptrEmission; ptrEmission = ptrEmission->ptrNext)
                ptrEmission->uchrFlags.store(s_uchrSignalGone, std::memory_order_release);
            m_ptrEmissions = nullptr;
            arrRetired.swap(m_arrRetired);
        }
        for (TConn* ptrConn : arrRetired)
            delete ptrConn;
    }

    // Removes and deletes the first connection to the receiver and removes
    // the receiver's entry for this signal.
    virtual void SlotDisconnect(KelHasSlots* ptrObj) override
    {
        if (removeFirst(ptrObj))
            ptrObj->SignalDisconnectNR(this);
    }

    // As SlotDisconnect, leaving the receiver's entry alone: the receiver
    // calls this while it removes the entry itself.
    virtual void SlotDisconnectNR(KelHasSlots* ptrObj) override { removeFirst(ptrObj); }

    virtual void SlotDisconnectAll() override
    {
        if (GetConnectionCount() == 0)
            return;
        std::vector<KelHasSlots*> arrObjs;
        std::vector<TConn*> arrDelete;
        {
            KelSpinLockScope objScope(m_objLock);
            arrObjs.reserve(m_arrLive.size());
            for (const Slot& objSlot : m_arrLive) {
                arrObjs.push_back(objSlot.ptrConn->Get_ptrObj());
                if (TConn* ptrDelete = retireLocked(objSlot.ptrConn))
                    arrDelete.push_back(ptrDelete);
            }
            m_arrConnections.clear();
            if (m_blnLiveWalked)
                m_arrRetiredLists.push_back(std::move(m_arrLive));
            m_arrLive.clear();
            m_blnLiveWalked = false;
            m_uintCount.store(0, std::memory_order_release);
        }
        // The receivers are told after the lock is released: lock order.
        for (KelHasSlots* ptrObj : arrObjs) {
            if (ptrObj)
                ptrObj->SignalDisconnectNR(this);
        }
        for (TConn* ptrConn : arrDelete)
            delete ptrConn;
    }

    // Number of connections; read without the lock.
    unsigned int GetConnectionCount() const { return m_uintCount.load(std::memory_order_acquire); }

protected:
    // The receiver's member function as a member of its KelHasSlots part.
    using SlotCall = typename KelSlotCallOf<decltype(&TConn::Emit)>::type;

    // The member function a connection calls, as a member of the receiver's
    // KelHasSlots part, for the emission to call it itself: one indirect call
    // per slot instead of the connection's virtual Emit and then the member.
    // D is the class that declares the member. Null, and the emission calls
    // the connection's Emit, where D is no receiver class or does not begin
    // with its KelHasSlots part (the member would then run on an address
    // other than that part's, which the sanitizers' type check rejects).
    template <class D, class... TParams>
    static SlotCall directCall(std::type_identity_t<D>* ptrObj, void (D::*ptrMemFunc)(TParams...))
    {
        if constexpr (std::is_base_of_v<KelHasSlots, D> &&
                      requires(void(D::*ptrFunc)(TParams...)) { static_cast<SlotCall>(ptrFunc); }) {
            if (ptrObj && static_cast<void*>(static_cast<KelHasSlots*>(ptrObj)) == static_cast<void*>(ptrObj))
                return static_cast<SlotCall>(ptrMemFunc);
        }
        return nullptr;
    }

    // Appends a connection made with new, then tells its receiver. pmfCall
    // is the connection's member as directCall gives it, or null.
    void connect(TConn* ptrConn, KelHasSlots* ptrObj, SlotCall pmfCall)
    {
        {
            KelSpinLockScope objScope(m_objLock);
            m_arrConnections.push_back(ptrConn);
            if (ptrConn) {
                unshareLiveLocked();
                m_arrLive.push_back(Slot{ptrConn, ptrObj, pmfCall});
            }
            m_uintCount.store(m_arrConnections.size(), std::memory_order_release);
        }
        ptrObj->SignalConnect(this);
    }

    // Calls every connection with the arguments, in connection order.
    template <class... TArgs>
    void emitAll(const TArgs&... args)
    {
        if (GetConnectionCount() == 0)
            return;
        Emission objEmission;
        const Slot* ptrSlots;
        unsigned int uintCount;
        {
            KelSpinLockScope objScope(m_objLock);
            ptrSlots = m_arrLive.data();
            uintCount = static_cast<unsigned int>(m_arrLive.size());
            m_blnLiveWalked = true;
            objEmission.ptrNext = m_ptrEmissions;
            m_ptrEmissions = &objEmission;
        }
        EmissionEnd objEnd(*this, objEmission);
        for (unsigned int i = 0; i < uintCount; ++i) {
            // One read of the emission's own record per slot: it is marked
            // only when a connection is retired or the signal is destroyed
            // while this emission runs.
            if (const uint8_t uchrFlags = objEmission.uchrFlags.load(std::memory_order_acquire)) [[unlikely]] {
                if (uchrFlags & s_uchrSignalGone)
                    return;
                if (isRetired(ptrSlots[i].ptrConn))
                    continue;
            }
            const Slot& objSlot = ptrSlots[i];
            if (objSlot.pmfCall) [[likely]]
                (objSlot.ptrObj->*objSlot.pmfCall)(args...);
            else
                objSlot.ptrConn->Emit(args...);
        }
    }

private:
    static constexpr uint8_t s_uchrRetired = 1;
    static constexpr uint8_t s_uchrSignalGone = 2;

    // One live connection as emissions call it: the connection, its
    // receiver and, where directCall gave one, the member to call.
    struct Slot {
        TConn* ptrConn;
        KelHasSlots* ptrObj;
        SlotCall pmfCall;
    };

    // One emission under way, on the emitting thread's stack and linked into
    // the signal's list of running emissions (under the lock). Its flags
    // tell it that one of the connections of its array was retired, or that
    // a slot destroyed the signal.
    struct Emission {
        Emission* ptrNext = nullptr;
        std::atomic<uint8_t> uchrFlags{0};
    };

    // Ends an emission on every way out, a throwing slot included.
    class EmissionEnd {
    public:
        EmissionEnd(KelSignalList& objSignal, Emission& objEmission)
            : m_objSignal(objSignal), m_objEmission(objEmission)
        {
        }
        EmissionEnd(const EmissionEnd&) = delete;
        EmissionEnd& operator=(const EmissionEnd&) = delete;
        ~EmissionEnd()
        {
            if (!(m_objEmission.uchrFlags.load(std::memory_order_acquire) & s_uchrSignalGone))
                m_objSignal.finish(m_objEmission);
        }

    private:
        KelSignalList& m_objSignal;
        Emission& m_objEmission;
    };

    // Under the lock, before the slot array changes: an array that running
    // emissions walk is kept for them (moving a vector keeps its block) and
    // the signal goes on with a copy.
    void unshareLiveLocked()
    {
        if (!m_blnLiveWalked)
            return;
        std::vector<Slot> arrCopy(m_arrLive);
        m_arrRetiredLists.push_back(std::move(m_arrLive));
        m_arrLive = std::move(arrCopy);
        m_blnLiveWalked = false;
    }

    // Unlinks the first connection to the receiver; false when there is none.
    bool removeFirst(KelHasSlots* ptrObj)
    {
        if (GetConnectionCount() == 0)
            return false;
        bool blnFound = false;
        TConn* ptrDelete = nullptr;
        {
            KelSpinLockScope objScope(m_objLock);
            const unsigned int uintCount = m_arrConnections.size();
            for (unsigned int i = 0; i < uintCount && !blnFound; ++i) {
                TConn* ptrConn = m_arrConnections.at(i);
                if (ptrConn && ptrConn->Get_ptrObj() == ptrObj) {
                    m_arrConnections.removeAt(i);
                    unshareLiveLocked();
                    m_arrLive.erase(std::find_if(m_arrLive.begin(), m_arrLive.end(), [ptrConn](const Slot& objSlot) {
                        return objSlot.ptrConn == ptrConn;
                    }));
                    m_uintCount.store(m_arrConnections.size(), std::memory_order_release);
                    ptrDelete = retireLocked(ptrConn);
                    blnFound = true;
                }
            }
        }
        delete ptrDelete;
        return blnFound;
    }

    // Under the lock, for an unlinked connection: keeps it while emissions
    // run (their arrays may hold it), marking each of them, and returns
    // null; or returns it for the caller to delete once the lock is released.
    TConn* retireLocked(TConn* ptrConn)
    {
        if (!m_ptrEmissions)
            return ptrConn;
        m_arrRetired.push_back(ptrConn);
        for (Emission* ptrEmission = m_ptrEmissions; ptrEmission; ptrEmission = ptrEmission->ptrNext)
            ptrEmission->uchrFlags.fetch_or(s_uchrRetired, std::memory_order_release);
        return nullptr;
    }

    // Only for an emission that was marked: the retired connections stay
    // listed until the last emission ends.
    bool isRetired(TConn* ptrConn)
    {
        KelSpinLockScope objScope(m_objLock);
        return std::find(m_arrRetired.begin(), m_arrRetired.end(), ptrConn) != m_arrRetired.end();
    }

    void finish(Emission& objEmission)
    {
        bool blnRetired = false;
        {
            KelSpinLockScope objScope(m_objLock);
            Emission** ptrLink = &m_ptrEmissions;
            while (*ptrLink != &objEmission)
                ptrLink = &(*ptrLink)->ptrNext;
            *ptrLink = objEmission.ptrNext;
            if (!m_ptrEmissions) {
                // The last emission: nothing walks any array now.
                m_blnLiveWalked = false;
                blnRetired = !m_arrRetired.empty() || !m_arrRetiredLists.empty();
            }
        }
        if (blnRetired)
            deleteRetired();
    }

    // Deletes what was retired, unless an emission began meanwhile: it
    // might hold what was retired since, and the last one to end comes here.
    void deleteRetired()
    {
        std::vector<TConn*> arrRetired;
        std::vector<std::vector<Slot>> arrRetiredLists;
        {
            KelSpinLockScope objScope(m_objLock);
            if (m_ptrEmissions)
                return;
            arrRetired.swap(m_arrRetired);
            arrRetiredLists.swap(m_arrRetiredLists);
        }
        for (TConn* ptrConn : arrRetired)
            delete ptrConn;
    }

protected:
    KelSpinLock m_objLock;
    Kel1DList<TConn*, -1> m_arrConnections;

private:
    // The non-null entries of m_arrConnections in the same order, kept in
    // step with it: emissions walk this array instead of the linked list.
    std::vector<Slot> m_arrLive;
    // Set while running emissions walk m_arrLive.
    bool m_blnLiveWalked = false;
    std::atomic<uint32_t> m_uintCount;
    // The emissions under way, newest first; the unlinked connections and
    // the replaced slot arrays they may still hold.
    Emission* m_ptrEmissions = nullptr;
    std::vector<TConn*> m_arrRetired;
    std::vector<std::vector<Slot>> m_arrRetiredLists;
};

} // namespace KEL
