/*
 * Refers to an object by pointer and GUID, like the aggregate pointer, but saves and loads the
 * object itself instead of just its GUID. Load fills an object that is already in place, so the
 * pointer must be set beforehand. Destruction clears the reference and does not delete the object.
 */
#include "kelbase/KelObjectCompPtr.h"

#include "KelObjectRef.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelObject.h"

namespace KEL {

KelObjectCompPtr::KelObjectCompPtr() : m_ptrObject(nullptr)
{
    m_strType = "KelObjectCompPtr";
}

KelObjectCompPtr::KelObjectCompPtr(const KelObjectCompPtr& objSrc)
    : KelBase(objSrc), m_ptrObject(objSrc.m_ptrObject), m_objGUID(objSrc.m_objGUID)
{
    m_strType = "KelObjectCompPtr";
    m_objType = KEL_BASE;
}

KelObjectCompPtr::~KelObjectCompPtr()
{
    SetNull();
}

KelObjectCompPtr& KelObjectCompPtr::operator=(KelObject* ptrObject)
{
    // Only the type name is set; unlike the aggregate pointer, assignment gives no type tag of its
    // own.
    m_strType = "KelObjectCompPtr";
    ObjectRef::Assign(m_ptrObject, m_objGUID, ptrObject);
    return *this;
}

KelObjectCompPtr& KelObjectCompPtr::operator=(const KelGUID128& objGUID)
{
    m_strType = "KelObjectCompPtr";
    SetObjPtr(objGUID);
    return *this;
}

KelObjectCompPtr& KelObjectCompPtr::operator=(const KelObjectCompPtr& objSrc)
{
    if (this != &objSrc) {
        KelBase::operator=(objSrc);
        m_strType = "KelObjectCompPtr";
        m_ptrObject = objSrc.m_ptrObject;
        m_objGUID = objSrc.m_objGUID;
    }
    return *this;
}

KelObject* KelObjectCompPtr::operator->()
{
    return ObjectRef::Resolve(m_ptrObject, m_objGUID);
}

KelObject* KelObjectCompPtr::GetObjPtr()
{
    // A null GUID means the pointer is all there is, so no lookup is tried.
    return m_objGUID.isNull() ? m_ptrObject : ObjectRef::Resolve(m_ptrObject, m_objGUID);
}

void KelObjectCompPtr::SetObjPtr(KelObject* ptrObject)
{
    ObjectRef::Take(m_ptrObject, m_objGUID, ptrObject);
}

void KelObjectCompPtr::SetObjPtr(KelGUID128 objGUID)
{
    m_objGUID = objGUID;
    m_ptrObject = KelObject::Get_objRefPtr(m_objGUID);
}

void KelObjectCompPtr::SyncObjPtr()
{
    // Replaces the pointer even when the lookup fails, so an unregistered GUID leaves it null.
    m_ptrObject = KelObject::Get_objRefPtr(m_objGUID);
}

void KelObjectCompPtr::SetNull()
{
    m_ptrObject = nullptr;
    m_objGUID.setNull();
}

bool KelObjectCompPtr::IsNull() const
{
    return !m_ptrObject && m_objGUID.isNull();
}

int KelObjectCompPtr::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    KelBase::Save(ptrElement, strName, blnRecursive);
    // Writes whatever m_ptrObject holds now. A GUID set before its object was registered needs
    // SyncObjPtr first.
    return CombineResult(1, SetElementVal(ptrElement, std::string("m_ptrObject"), m_ptrObject, blnRecursive));
}

int KelObjectCompPtr::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KelBase::Load(ptrElement, strName);
    // With no object to fill, the result is 0, although the base part has been loaded by then.
    if (!m_ptrObject)
        return 0;
    int intResult = CombineResult(1, GetElementVal(ptrElement, std::string("m_ptrObject"), m_ptrObject));
    // Loading an object reads its saved GUID into it, so the copy kept here is refreshed to match.
    m_objGUID = m_ptrObject->Get_objGUID();
    return intResult;
}

} // namespace KEL
