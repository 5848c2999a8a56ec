#pragma once

#include "kelbase/KelSpinLock.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelHasSlots;

// Polymorphic base of every signal: a receiver asks any signal through it
// to drop its connections. The signal templates keep their own list and
// lock; the base operations do nothing.
class KELBASE_EXPORT KelSignalBase {
public:
    KelSignalBase() = default;
    KelSignalBase(const KelSignalBase& objSrc) = default;
    KelSignalBase(KelSignalBase&& objSrc) : m_objLock(objSrc.m_objLock) {}
    KelSignalBase& operator=(const KelSignalBase& objSrc) = default;
    KelSignalBase& operator=(KelSignalBase&& objSrc)
    {
        m_objLock = objSrc.m_objLock;
        return *this;
    }
    // Not virtual: a signal is always a member of its sender and never
    // deleted through this base.
    ~KelSignalBase() = default;

    // Drop the first connection to the owner and tell the owner.
    virtual void SlotDisconnect(KelHasSlots* ptrOwner);
    // The same without calling the owner back.
    virtual void SlotDisconnectNR(KelHasSlots* ptrOwner);
    // Drop every connection, telling each receiver through its NR form.
    virtual void SlotDisconnectAll();

protected:
    KelSpinLock m_objLock;
};

} // namespace KEL
