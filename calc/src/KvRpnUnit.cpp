#include "kvcalc/KvRpnUnit.h"

#include <utility>

#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

KvRpnUnit::KvRpnUnit() : m_ptrVariable(nullptr), m_blnExternalLink(false), m_ptrOperator(nullptr), m_ptrSheet(nullptr)
{
}

KvRpnUnit::KvRpnUnit(const KvRpnUnit& objSrc)
    : KvToken(objSrc), m_ptrVariable(objSrc.m_ptrVariable), m_blnExternalLink(objSrc.m_blnExternalLink),
      m_ptrOperator(nullptr), m_ptrSheet(objSrc.m_ptrSheet)
{
}

KvRpnUnit::KvRpnUnit(KvRpnUnit&& objSrc) noexcept
    : KvToken(std::move(objSrc)), m_ptrVariable(objSrc.m_ptrVariable), m_blnExternalLink(objSrc.m_blnExternalLink),
      m_ptrOperator(std::exchange(objSrc.m_ptrOperator, nullptr)), m_ptrSheet(objSrc.m_ptrSheet)
{
}

KvRpnUnit& KvRpnUnit::operator=(const KvRpnUnit& objSrc)
{
    if (this != &objSrc) {
        KvToken::operator=(objSrc);
        m_ptrVariable = objSrc.m_ptrVariable;
        m_blnExternalLink = objSrc.m_blnExternalLink;
        m_ptrSheet = objSrc.m_ptrSheet;
        FreeOperator();
    }
    return *this;
}

KvRpnUnit& KvRpnUnit::operator=(KvRpnUnit&& objSrc) noexcept
{
    if (this != &objSrc) {
        KvToken::operator=(std::move(objSrc));
        m_ptrVariable = objSrc.m_ptrVariable;
        m_blnExternalLink = objSrc.m_blnExternalLink;
        m_ptrSheet = objSrc.m_ptrSheet;
        FreeOperator();
        m_ptrOperator = std::exchange(objSrc.m_ptrOperator, nullptr);
    }
    return *this;
}

KvRpnUnit::~KvRpnUnit() { FreeOperator(); }

KvCore::KvObject* KvRpnUnit::SheetObject() const { return m_ptrSheet; }

} // namespace KvCalc
} // namespace KV
