/*
 * Keeps the list of signals an object is connected to and detaches from them when it is destroyed.
 * List changes happen under m_objLock.
 */
#include "kelbase/KelHasSlots.h"

#include <algorithm>

#include "kelbase/KelSignalBase.h"
#include "kelbase/KelSpinLockScope.h"

namespace KEL {

KelHasSlots::KelHasSlots() = default;

KelHasSlots::KelHasSlots(const KelHasSlots& objSrc) : m_objLock(objSrc.m_objLock)
{
}

// Connections are not assigned: the target keeps its own list.
KelHasSlots& KelHasSlots::operator=(const KelHasSlots&)
{
    return *this;
}

KelHasSlots::~KelHasSlots()
{
    SignalDisconnectAll();
}

// Duplicates are kept, and a disconnect removes one entry at a time.
void KelHasSlots::SignalConnect(KelSignalBase* ptrSignal)
{
    KelSpinLockScope objGuard(m_objLock);
    m_objSignals.push_back(ptrSignal);
}

void KelHasSlots::SignalDisconnect(KelSignalBase* ptrSignal)
{
    KelSpinLockScope objGuard(m_objLock);
    auto it = std::find(m_objSignals.begin(), m_objSignals.end(), ptrSignal);
    if (it == m_objSignals.end())
        return;
    ptrSignal->SlotDisconnectNR(this);
    m_objSignals.erase(it);
}

// Edits only this list and does not call the signal back, unlike SignalDisconnect.
void KelHasSlots::SignalDisconnectNR(KelSignalBase* ptrSignal)
{
    KelSpinLockScope objGuard(m_objLock);
    auto it = std::find(m_objSignals.begin(), m_objSignals.end(), ptrSignal);
    if (it != m_objSignals.end())
        m_objSignals.erase(it);
}

void KelHasSlots::SignalDisconnectAll()
{
    KelSpinLockScope objGuard(m_objLock);
    for (KelSignalBase* ptrSignal : m_objSignals)
        ptrSignal->SlotDisconnectNR(this);
    m_objSignals.clear();
}

} // namespace KEL
