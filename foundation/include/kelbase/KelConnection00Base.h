#pragma once

#include "kelbase/kelbase_export.h"

namespace KEL {

class KelHasSlots;

// Polymorphic base of the argument-less connections a signal keeps.
class KELBASE_EXPORT KelConnection00Base {
public:
    KelConnection00Base() = default;
    KelConnection00Base(const KelConnection00Base& objSrc) = default;
    KelConnection00Base& operator=(const KelConnection00Base& objSrc) = default;
    virtual ~KelConnection00Base();

    // Calls the receiver's member function.
    virtual void Emit();
    // The receiver, as its KelHasSlots part.
    virtual KelHasSlots* Get_ptrObj();
};

} // namespace KEL
