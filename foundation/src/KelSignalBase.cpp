/*
 * Disconnect operations that do nothing here, whatever slot object they are given.
 */
#include "kelbase/KelSignalBase.h"

namespace KEL {

void KelSignalBase::SlotDisconnect(KelHasSlots*)
{
}

void KelSignalBase::SlotDisconnectNR(KelHasSlots*)
{
}

void KelSignalBase::SlotDisconnectAll()
{
}

} // namespace KEL
