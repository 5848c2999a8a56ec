#pragma once

#include <type_traits>

#include "kelbase/KelConnection00Base.h"
#include "kvcore/KelConnection00.h"
#include "kvcore/KelSignalList.h"
#include "kvcore/kvcore_export.h"

namespace KEL {

// The list instance of this signal lives in kvcore.
extern template class KelSignalList<KelConnection00Base>;

// Signal without arguments: Emit calls every connected member function in
// the order the connections were made. The lock discipline is the one of
// KelSignalList: slots run outside the signal's lock and may connect,
// disconnect, emit or destroy receivers and the signal itself.
class KVCORE_EXPORT KelSignal00 : public KelSignalList<KelConnection00Base> {
public:
    KelSignal00() = default;
    KelSignal00(const KelSignal00& objSrc) = default;
    KelSignal00& operator=(const KelSignal00& objSrc) = default;
    ~KelSignal00() = default;

    // Connects a member function of a receiver derived from KelHasSlots (a
    // member of one of its bases D too: the connection's class comes from the
    // receiver); the same pair connected twice is called twice.
    template <class C, class D>
    requires std::is_base_of_v<D, C>
    void SlotConnect(C* ptrObj, void (D::*ptrMemFunc)())
    {
        connect(new KelConnection00<C>(ptrObj, ptrMemFunc), ptrObj, directCall<D>(ptrObj, ptrMemFunc));
    }

    void Emit();
};

} // namespace KEL
