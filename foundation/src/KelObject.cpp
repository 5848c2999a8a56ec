/*
 * Gives each new object a GUID and finds objects by GUID through one registry shared by the whole
 * process. Construction does not register the object, so a lookup finds it only after a separate
 * registration. A copy takes over the GUID of its source, so both then carry the same identity.
 */
#include "kelbase/KelObject.h"

#include "kelbase/KelObjectMap.h"

namespace KEL {

KelObject::KelObject() : m_ptrParent(nullptr), m_ptrOwner(nullptr), m_blnChanged(false)
{
    m_objType = KEL_OBJECT;
    m_objGUID.newID();
}

KelObject::KelObject(const KelObject& objSrc)
    : KelHasSlots(objSrc),
      KelBase(objSrc),
      m_ptrParent(objSrc.m_ptrParent),
      m_ptrOwner(objSrc.m_ptrOwner),
      m_objGUID(objSrc.m_objGUID),
      m_blnChanged(objSrc.m_blnChanged)
{
    m_objType = KEL_OBJECT;
}

KelObject& KelObject::operator=(const KelObject& objSrc)
{
    if (this != &objSrc) {
        // A hand-written assignment does not assign the base classes by itself, so both are called
        // here.
        KelHasSlots::operator=(objSrc);
        KelBase::operator=(objSrc);
        m_ptrParent = objSrc.m_ptrParent;
        m_ptrOwner = objSrc.m_ptrOwner;
        m_objGUID = objSrc.m_objGUID;
        m_blnChanged = objSrc.m_blnChanged;
    }
    return *this;
}

KelObject::~KelObject()
{
    m_ptrParent = nullptr;
    m_ptrOwner = nullptr;
}

void KelObject::AddBiDirPtr(KelObject*, std::string) {}

void KelObject::RemoveBiDirPtr(KelObject*, std::string) {}

int KelObject::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    // A null element returns before this, so the flag is cleared only when there is something to
    // write to.
    m_blnChanged = false;
    KelBase::Save(ptrElement, strName, blnRecursive);
    return CombineResult(1, SetElementVal(ptrElement, std::string("m_objGUID"), m_objGUID, blnRecursive));
}

int KelObject::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KelBase::Load(ptrElement, strName);
    return CombineResult(1, GetElementVal(ptrElement, std::string("m_objGUID"), m_objGUID));
}

KelObjectMap* KelObject::GetObjRegistry()
{
    // Created on the first call and destroyed at program exit; the language makes this first call
    // run once even with several threads.
    static KelObjectMap objRegistry;
    return &objRegistry;
}

KelObject* KelObject::Get_objRefPtr(const KelGUID128& objGUID)
{
    return GetObjRegistry()->GetKelObjectPtr(objGUID);
}

KelObject* KelObject::Get_objRefPtr(const std::string& strGUID)
{
    KelGUID128 objGUID;
    objGUID.setNull();
    objGUID.fromStdString(strGUID);
    return GetObjRegistry()->GetKelObjectPtr(objGUID);
}

} // namespace KEL
