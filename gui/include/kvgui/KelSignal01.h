#pragma once

#include <type_traits>

#include "kvcore/KelSignalList.h"
#include "kvgui/KelConnection01.h"
#include "kvgui/KelConnection01Base.h"
#include "kvgui/kvgui_export.h"

namespace KEL {

// Signal with one argument: Emit calls every connected member function with
// the value, in the order the connections were made. Slots run outside the
// signal's lock and may connect, disconnect, emit or destroy receivers and
// the signal itself (the discipline is KelSignalList's).
template <class T>
class KVGUI_EXPORT KelSignal01 : public KelSignalList<KelConnection01Base<T>> {
public:
    KelSignal01() = default;
    KelSignal01(const KelSignal01& objSrc) = default;
    KelSignal01& operator=(const KelSignal01& objSrc) = default;
    ~KelSignal01() = default;

    // Connects a member function taking one T of a receiver derived from
    // KelHasSlots (a member of one of its bases D too: the connection's class
    // comes from the receiver); the same pair connected twice is called twice.
    template <class C, class D>
    requires std::is_base_of_v<D, C>
    void SlotConnect(C* ptrObj, void (D::*ptrMemFunc)(T))
    {
        this->connect(new KelConnection01<C, T>(ptrObj, ptrMemFunc), ptrObj,
                      this->template directCall<D>(ptrObj, ptrMemFunc));
    }

    void Emit(T objValue) { this->emitAll(objValue); }
};

// The instances of the widgets' signals live in kvgui.
extern template class KelSignalList<KelConnection01Base<int>>;
extern template class KelSignalList<KelConnection01Base<bool>>;
extern template class KelSignal01<int>;
extern template class KelSignal01<bool>;

} // namespace KEL
