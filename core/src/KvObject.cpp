/*
 * Gives objects an identity, a name, a parent link and a signal sent on destruction. Construction
 * creates a new GUID, while Save and Load carry that GUID through the archive. The setters mark
 * the object as modified.
 */
#include "kvcore/KvObject.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

KvObject::KvObject(KvObject* ptrParent)
    : KelHasSlots(), KelBase(), m_ptrParent(nullptr), m_objGUID(), m_strName(), m_sigDestroyed(), m_blnModified(false)
{
    m_objType = KEL::KEL_BASE;
    m_strType = "KvObject";
    m_objGUID.newID();
    m_ptrParent = ptrParent;
}

// A copy keeps the source's GUID and parent instead of getting new ones. The type name is reset
// here, and derived constructors such as KvListItemModel's then put in their own.
KvObject::KvObject(const KvObject& objSrc)
    : KelHasSlots(objSrc),
      KelBase(objSrc),
      m_ptrParent(objSrc.m_ptrParent),
      m_objGUID(objSrc.m_objGUID),
      m_strName(objSrc.m_strName),
      m_sigDestroyed(objSrc.m_sigDestroyed),
      m_blnModified(objSrc.m_blnModified)
{
    m_objType = KEL::KEL_BASE;
    m_strType = "KvObject";
}

KvObject& KvObject::operator=(const KvObject&)
{
    return *this;
}

// Derived destructors have already run by now, so receivers can rely only on the KvObject part.
KvObject::~KvObject()
{
    // Receivers learn of the destruction while these members are intact.
    m_sigDestroyed.Emit();
}

bool KvObject::operator==(const KvObject&) const
{
    return false;
}

bool KvObject::operator!=(const KvObject&) const
{
    return false;
}

bool KvObject::operator<(const KvObject&) const
{
    return false;
}

bool KvObject::operator>(const KvObject&) const
{
    return false;
}

bool KvObject::operator<=(const KvObject&) const
{
    return false;
}

bool KvObject::operator>=(const KvObject&) const
{
    return false;
}

int KvObject::HandleEvent(KvEvent*)
{
    return 0;
}

int KvObject::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    KelBase::Save(ptrElement, strName, blnRecursive);
    // Besides the base part only the GUID is written; name and parent are not. The return value
    // reports the GUID step alone.
    return KEL::SetElementVal(ptrElement, std::string("m_objGUID"), m_objGUID, blnRecursive);
}

int KvObject::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KelBase::Load(ptrElement, strName);
    // The stored GUID replaces the one made at construction, so a loaded object regains its saved
    // identity.
    return KEL::GetElementVal(ptrElement, std::string("m_objGUID"), m_objGUID);
}

void KvObject::Set_ptrParent(KvObject* ptrParent)
{
    // Only the link is stored; the parent is not told. The modified flag is set even if the value
    // is unchanged.
    m_ptrParent = ptrParent;
    m_blnModified = true;
}

void KvObject::Set_objGUID(const KEL::KelGUID128& objGUID)
{
    m_objGUID = objGUID;
    m_blnModified = true;
}

void KvObject::Set_strName(const std::string& strName)
{
    m_strName = strName;
    m_blnModified = true;
}

} // namespace KvCore
} // namespace KV
