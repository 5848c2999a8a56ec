/*
 * Refers to an object by pointer and GUID together without owning it: letting go clears both and
 * deletes nothing. Only the GUID is saved, so after a Load the pointer has to be found again
 * through the registry, as SyncObjPtr does.
 */
#include "kelbase/KelObjectAggPtr.h"

#include "KelObjectRef.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelObject.h"

namespace KEL {

KelObjectAggPtr::KelObjectAggPtr() : m_ptrObject(nullptr)
{
    m_strType = "KelObjectAggPtr";
}

KelObjectAggPtr::KelObjectAggPtr(const KelObjectAggPtr& objSrc)
    : KelBase(objSrc), m_ptrObject(objSrc.m_ptrObject), m_objGUID(objSrc.m_objGUID)
{
    m_strType = "KelObjectAggPtr";
    m_objType = KEL_BASE;
}

KelObjectAggPtr::~KelObjectAggPtr()
{
    SetNull();
}

// Assigned references carry the KEL_GUID128 tag, whereas a copy-constructed one is tagged
// KEL_BASE.
void KelObjectAggPtr::MarkAssigned()
{
    m_strType = "KelObjectAggPtr";
    m_objType = KEL_GUID128;
}

KelObjectAggPtr& KelObjectAggPtr::operator=(KelObject* ptrObject)
{
    MarkAssigned();
    ObjectRef::Assign(m_ptrObject, m_objGUID, ptrObject);
    return *this;
}

KelObjectAggPtr& KelObjectAggPtr::operator=(const KelGUID128& objGUID)
{
    MarkAssigned();
    SetObjPtr(objGUID);
    return *this;
}

KelObjectAggPtr& KelObjectAggPtr::operator=(const KelObjectAggPtr& objSrc)
{
    if (this != &objSrc) {
        KelBase::operator=(objSrc);
        // Has to follow the base assignment, so that the tag set here stands whatever the base
        // copied.
        MarkAssigned();
        m_ptrObject = objSrc.m_ptrObject;
        m_objGUID = objSrc.m_objGUID;
    }
    return *this;
}

KelObject* KelObjectAggPtr::operator->()
{
    return ObjectRef::Resolve(m_ptrObject, m_objGUID);
}

KelObject* KelObjectAggPtr::GetObjPtr()
{
    // Without a GUID there is nothing to look up, so the pointer is returned as it is.
    return m_objGUID.isNull() ? m_ptrObject : ObjectRef::Resolve(m_ptrObject, m_objGUID);
}

void KelObjectAggPtr::SetObjPtr(KelObject* ptrObject)
{
    ObjectRef::Take(m_ptrObject, m_objGUID, ptrObject);
}

void KelObjectAggPtr::SetObjPtr(KelGUID128 objGUID)
{
    m_objGUID = objGUID;
    // An unregistered GUID gives a null pointer, but the GUID is kept, so SyncObjPtr can find the
    // object once it is registered.
    m_ptrObject = KelObject::Get_objRefPtr(m_objGUID);
}

void KelObjectAggPtr::SyncObjPtr()
{
    m_ptrObject = KelObject::Get_objRefPtr(m_objGUID);
}

void KelObjectAggPtr::SetNull()
{
    m_ptrObject = nullptr;
    m_objGUID.setNull();
}

bool KelObjectAggPtr::IsNull() const
{
    // A GUID whose object has not been found yet still counts as set.
    return !m_ptrObject && m_objGUID.isNull();
}

int KelObjectAggPtr::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    KelBase::Save(ptrElement, strName, blnRecursive);
    return CombineResult(1, SetElementVal(ptrElement, std::string("m_objGUID"), m_objGUID, blnRecursive));
}

int KelObjectAggPtr::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KelBase::Load(ptrElement, strName);
    // Only the GUID is read; m_ptrObject keeps its earlier value here.
    return CombineResult(1, GetElementVal(ptrElement, std::string("m_objGUID"), m_objGUID));
}

} // namespace KEL
