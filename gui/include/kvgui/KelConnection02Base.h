#pragma once

#include "kvgui/kvgui_export.h"

namespace KEL {

class KelHasSlots;

// Polymorphic base of the two-argument connections a signal keeps.
template <class T1, class T2>
class KVGUI_EXPORT KelConnection02Base {
public:
    KelConnection02Base() = default;
    KelConnection02Base(const KelConnection02Base&) = default;
    KelConnection02Base& operator=(const KelConnection02Base&) = default;
    virtual ~KelConnection02Base() = default;

    // Calls the receiver's member function with both values.
    virtual void Emit(T1, T2) {}
    // The receiver, as its KelHasSlots part.
    virtual KelHasSlots* Get_ptrObj() { return nullptr; }
};

} // namespace KEL
