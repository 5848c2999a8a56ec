/*
 * Provides the root behaviour for copying and archiving: an object's type stays its own, and
 * saving writes the name, type information and type code to the element.
 */
#include "kelbase/KelBase.h"

#include "kelbase/KelElementVal.h"

namespace KEL {

// Copies nothing from the source, so a derived copy constructor must set its own type fields.
KelBase::KelBase(const KelBase&) : KelBase() {}

KelBase& KelBase::operator=(const KelBase&)
{
    return *this;
}

KelObjectType KelBase::Get_objType(const KelBase* ptrObject)
{
    // A null object gives -1 cast to the enum.
    return ptrObject ? ptrObject->m_objType : static_cast<KelObjectType>(-1);
}

int KelBase::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    ptrElement->Set_strName(strName);
    std::string strBaseType;
    enumToString(m_objType, strBaseType);
    SetAttribTypeInfo(ptrElement, m_strType, strBaseType);
    return CombineResult(1, SetElementVal(ptrElement, std::string("m_objType"), m_objType, blnRecursive));
}

int KelBase::Load(KelElement* ptrElement, std::string)
{
    if (!ptrElement)
        return 0;
    // Only the type code is read back; the name argument is ignored.
    return CombineResult(1, GetElementVal(ptrElement, std::string("m_objType"), m_objType));
}

} // namespace KEL
