#pragma once

#include "kelbase/KelConnection00Base.h"
#include "kelbase/KelHasSlots.h"
#include "kvcore/kvcore_export.h"

namespace KEL {

// Binds a zero-argument signal to one member function of one receiver.
template <class C>
class KVCORE_EXPORT KelConnection00 : public KelConnection00Base {
public:
    using MemFunc = void (C::*)();

    KelConnection00(C* ptrObj, MemFunc ptrMemFunc) : m_ptrObj(ptrObj), m_ptrMemFunc(ptrMemFunc) {}

    virtual ~KelConnection00() override
    {
        m_ptrObj = nullptr;
        m_ptrMemFunc = nullptr;
    }

    // Touches no member after the call: the slot may destroy the signal and
    // with it this connection.
    virtual void Emit() override
    {
        if (m_ptrObj && m_ptrMemFunc)
            (m_ptrObj->*m_ptrMemFunc)();
    }

    virtual KelHasSlots* Get_ptrObj() override { return m_ptrObj; }

private:
    C* m_ptrObj;
    MemFunc m_ptrMemFunc;
};

} // namespace KEL
