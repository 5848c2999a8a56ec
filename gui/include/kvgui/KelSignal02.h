#pragma once

#include <type_traits>

#include "kvcore/KelSignalList.h"
#include "kvgui/KelConnection02.h"
#include "kvgui/KelConnection02Base.h"
#include "kvgui/kvgui_export.h"

namespace KEL {

// Signal with two arguments: Emit calls every connected member function with
// both values, in connection order, under KelSignalList's discipline.
template <class T1, class T2>
class KVGUI_EXPORT KelSignal02 : public KelSignalList<KelConnection02Base<T1, T2>> {
public:
    KelSignal02() = default;
    KelSignal02(const KelSignal02& objSrc) = default;
    KelSignal02& operator=(const KelSignal02& objSrc) = default;
    ~KelSignal02() = default;

    // Connects a member function taking a T1 and a T2, as KelSignal01 does.
    template <class C, class D>
    requires std::is_base_of_v<D, C>
    void SlotConnect(C* ptrObj, void (D::*ptrMemFunc)(T1, T2))
    {
        this->connect(new KelConnection02<C, T1, T2>(ptrObj, ptrMemFunc), ptrObj,
                      this->template directCall<D>(ptrObj, ptrMemFunc));
    }

    void Emit(T1 objFirst, T2 objSecond) { this->emitAll(objFirst, objSecond); }
};

// The widgets' instance lives in kvgui.
extern template class KelSignalList<KelConnection02Base<int, int>>;
extern template class KelSignal02<int, int>;

} // namespace KEL
