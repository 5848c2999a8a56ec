#pragma once

#include <utility>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/KvOpBaseFactory.h"
#include "kvcalc/KvToken.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

class KvSheetView;

// One element of a compiled formula. The unit owns its operator object: a
// copy has none (it creates its own when needed), an assignment releases
// the target's, and a move hands it over.
struct KVCALC_EXPORT KvRpnUnit : public KvToken {
    KvRpnUnit() = default;
    KvRpnUnit(const KvRpnUnit& objSrc)
        : KvToken(objSrc), m_ptrVariable(objSrc.m_ptrVariable), m_blnExternalLink(objSrc.m_blnExternalLink),
          m_ptrSheet(objSrc.m_ptrSheet)
    {
    }
    // Inline: evaluation moves units every time an operator replaces its operands.
    KvRpnUnit(KvRpnUnit&& objSrc) noexcept
        : KvToken(std::move(objSrc)), m_ptrVariable(objSrc.m_ptrVariable), m_blnExternalLink(objSrc.m_blnExternalLink),
          m_ptrOperator(std::exchange(objSrc.m_ptrOperator, nullptr)), m_ptrSheet(objSrc.m_ptrSheet)
    {
    }
    KvRpnUnit& operator=(const KvRpnUnit& objSrc)
    {
        if (this != &objSrc) {
            KvToken::operator=(objSrc);
            CopyLinks(objSrc);
            FreeOperator();
        }
        return *this;
    }
    KvRpnUnit& operator=(KvRpnUnit&& objSrc) noexcept
    {
        if (this != &objSrc) {
            m_type = objSrc.m_type;
            m_intPrecedence = objSrc.m_intPrecedence;
            m_strText = std::move(objSrc.m_strText);
            m_intAssociativity = objSrc.m_intAssociativity;
            m_dblValue = objSrc.m_dblValue;
            CopyLinks(objSrc);
            FreeOperator();
            m_ptrOperator = std::exchange(objSrc.m_ptrOperator, nullptr);
        }
        return *this;
    }
    ~KvRpnUnit() { FreeOperator(); }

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

    double* m_ptrVariable = nullptr;
    bool m_blnExternalLink = false;
    KvOpBase* m_ptrOperator = nullptr;
    KvSheetView* m_ptrSheet = nullptr;

private:
    void CopyLinks(const KvRpnUnit& objSrc)
    {
        m_ptrVariable = objSrc.m_ptrVariable;
        m_blnExternalLink = objSrc.m_blnExternalLink;
        m_ptrSheet = objSrc.m_ptrSheet;
    }

    // The sheet as the object operators keep (the view is only declared here).
    KvCore::KvObject* SheetObject() const;
};

} // namespace KvCalc
} // namespace KV
