#include "kvcore/KvLineF.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

KvLineF::KvLineF()
{
    m_strType = "KvLineF";
}

KvLineF::KvLineF(const KvPoint3DF& objP0, const KvPoint3DF& objP1) : m_P0(objP0), m_P1(objP1)
{
    m_strType = "KvLineF";
}

KvLineF::KvLineF(const KvLineF& objSrc) : KelBase(objSrc), m_P0(objSrc.m_P0), m_P1(objSrc.m_P1)
{
    m_strType = "KvLineF";
}

KvLineF& KvLineF::operator=(const KvLineF& objSrc)
{
    m_strType = "KvLineF";
    if (this != &objSrc) {
        m_P0 = objSrc.m_P0;
        m_P1 = objSrc.m_P1;
    }
    return *this;
}

KvLineF::~KvLineF() = default;

bool KvLineF::operator==(const KvLineF& objOther) const
{
    return m_P0 == objOther.m_P0 && m_P1 == objOther.m_P1;
}

bool KvLineF::operator!=(const KvLineF& objOther) const
{
    return m_P0 != objOther.m_P0 || m_P1 != objOther.m_P1;
}

bool KvLineF::IsNull() const
{
    const KvPoint3DF objOrigin;
    return m_P0 == objOrigin && m_P1 == objOrigin;
}

bool KvLineF::IsValid() const
{
    return m_P0 != m_P1;
}

void KvLineF::Zero()
{
    m_P0.Zero();
    m_P1.Zero();
}

// The end points archive themselves, each in its own sub-element.
int KvLineF::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_P0"), m_P0, true));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_P1"), m_P1, true));
    return intResult;
}

int KvLineF::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_P0"), m_P0));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_P1"), m_P1));
    return intResult;
}

} // namespace KvCore
} // namespace KV
