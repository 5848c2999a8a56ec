#pragma once

#include "kelbase/KelHasSlots.h"
#include "kvgui/KelConnection01Base.h"
#include "kvgui/kvgui_export.h"

namespace KEL {

// Binds a one-argument signal to one member function of one receiver; the
// pointer to member also reaches virtual members and members of classes
// with several bases.
template <class C, class T>
class KVGUI_EXPORT KelConnection01 : public KelConnection01Base<T> {
public:
    using MemFunc = void (C::*)(T);

    KelConnection01(C* ptrObj, MemFunc ptrMemFunc) : m_ptrObj(ptrObj), m_ptrMemFunc(ptrMemFunc) {}

    virtual ~KelConnection01() override
    {
        m_ptrObj = nullptr;
        m_ptrMemFunc = nullptr;
    }

    // Touches no member after the call: the slot may destroy the signal and
    // with it this connection.
    virtual void Emit(T objValue) override
    {
        if (m_ptrObj && m_ptrMemFunc)
            (m_ptrObj->*m_ptrMemFunc)(objValue);
    }

    virtual KelHasSlots* Get_ptrObj() override { return m_ptrObj; }

private:
    C* m_ptrObj;
    MemFunc m_ptrMemFunc;
};

} // namespace KEL
