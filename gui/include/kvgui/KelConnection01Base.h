#pragma once

#include "kvgui/kvgui_export.h"

namespace KEL {

class KelHasSlots;

// Polymorphic base of the one-argument connections a signal keeps.
template <class T>
class KVGUI_EXPORT KelConnection01Base {
public:
    KelConnection01Base() = default;
    KelConnection01Base(const KelConnection01Base&) = default;
    KelConnection01Base& operator=(const KelConnection01Base&) = default;
    virtual ~KelConnection01Base() = default;

    // Calls the receiver's member function with the value.
    virtual void Emit(T) {}
    // The receiver, as its KelHasSlots part.
    virtual KelHasSlots* Get_ptrObj() { return nullptr; }
};

} // namespace KEL
