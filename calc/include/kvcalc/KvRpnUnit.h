#pragma once

#include "kvcalc/KvOpBase.h"
#include "kvcalc/KvOpBaseFactory.h"
#include "kvcalc/KvToken.h"

namespace KV {
namespace KvCalc {

class KvSheetView;

// One element of a compiled formula. The unit owns its operator object: a
// copy has none (it creates its own when needed), an assignment releases
// the target's, and a move hands it over.
struct KvRpnUnit : public KvToken {
    KvRpnUnit();
    KvRpnUnit(const KvRpnUnit& objSrc);
    KvRpnUnit(KvRpnUnit&& objSrc) noexcept;
    KvRpnUnit& operator=(const KvRpnUnit& objSrc);
    KvRpnUnit& operator=(KvRpnUnit&& objSrc) noexcept;
    ~KvRpnUnit();

    // A fresh operator for the unit's text, reading the unit's sheet.
    void LinkOperator()
    {
        FreeOperator();
        m_ptrOperator = GetOpBaseFactoryPtr()->Create(m_strText);
        if (m_ptrOperator)
            m_ptrOperator->Set_ptrSheet(SheetObject());
    }
    void FreeOperator()
    {
        delete m_ptrOperator;
        m_ptrOperator = nullptr;
    }

    double* m_ptrVariable;
    bool m_blnExternalLink;
    KvOpBase* m_ptrOperator;
    KvSheetView* m_ptrSheet;

private:
    // The sheet as the object operators keep (the view is only declared here).
    KvCore::KvObject* SheetObject() const;
};

} // namespace KvCalc
} // namespace KV
