/*
 * Supplies the connection defaults: emitting does nothing, and the object pointer is null.
 */
#include "kelbase/KelConnection00Base.h"

namespace KEL {

KelConnection00Base::~KelConnection00Base() = default;

void KelConnection00Base::Emit()
{
}

KelHasSlots* KelConnection00Base::Get_ptrObj()
{
    return nullptr;
}

} // namespace KEL
