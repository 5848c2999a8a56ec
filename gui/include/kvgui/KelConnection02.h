#pragma once

#include "kelbase/KelHasSlots.h"
#include "kvgui/KelConnection02Base.h"
#include "kvgui/kvgui_export.h"

namespace KEL {

// Binds a two-argument signal to one member function of one receiver.
template <class C, class T1, class T2>
class KVGUI_EXPORT KelConnection02 : public KelConnection02Base<T1, T2> {
public:
    using MemFunc = void (C::*)(T1, T2);

    KelConnection02(C* ptrObj, MemFunc ptrMemFunc) : m_ptrObj(ptrObj), m_ptrMemFunc(ptrMemFunc) {}

    virtual ~KelConnection02() override
    {
        m_ptrObj = nullptr;
        m_ptrMemFunc = nullptr;
    }

    // Touches no member after the call: the slot may destroy the signal and
    // with it this connection.
    virtual void Emit(T1 objFirst, T2 objSecond) override
    {
        if (m_ptrObj && m_ptrMemFunc)
            (m_ptrObj->*m_ptrMemFunc)(objFirst, objSecond);
    }

    virtual KelHasSlots* Get_ptrObj() override { return m_ptrObj; }

private:
    C* m_ptrObj;
    MemFunc m_ptrMemFunc;
};

} // namespace KEL
