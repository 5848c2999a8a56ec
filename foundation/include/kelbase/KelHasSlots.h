#pragma once

#include <vector>

#include "kelbase/KelSpinLock.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelSignalBase;

// Base of every receiver: records the signals holding a connection to it
// (one entry per connection), so that whichever side goes first removes
// the link from both. The far side is always reached through its NR form,
// so no lock is ever re-entered.
class KELBASE_EXPORT KelHasSlots {
public:
    KelHasSlots();
    // No signal holds a connection to a copy: it starts with an empty list.
    KelHasSlots(const KelHasSlots& objSrc);
    // The target's list describes its own links: it stays as it is.
    KelHasSlots& operator=(const KelHasSlots& objSrc);
    virtual ~KelHasSlots();

    void SignalConnect(KelSignalBase* ptrSignal);
    // Erases the first entry of the signal and drops its connection.
    void SignalDisconnect(KelSignalBase* ptrSignal);
    // Erases the first entry of the signal only.
    void SignalDisconnectNR(KelSignalBase* ptrSignal);
    void SignalDisconnectAll();
    // The list itself, neither copied nor locked.
    std::vector<KelSignalBase*>* GetConnectedSignals() { return &m_objSignals; }

protected:
    KelSpinLock m_objLock;
    std::vector<KelSignalBase*> m_objSignals;
};

} // namespace KEL
