/*
 * Keeps a line segment as two integer end points and handles its copying, comparison and
 * archiving. Comparison and archiving are passed on to the points, while Save and Load reach them
 * through the shared member helpers.
 */
#include "kvcore/KvLineI.h"

#include "KvMemberArchive.h"

namespace KV {
namespace KvCore {

KvLineI::KvLineI()
{
    m_strType = "KvLineI";
}

KvLineI::KvLineI(const KvPoint3DI& objP0, const KvPoint3DI& objP1) : m_P0(objP0), m_P1(objP1)
{
    m_strType = "KvLineI";
}

KvLineI::KvLineI(const KvLineI& objSrc) : KelBase(objSrc), m_P0(objSrc.m_P0), m_P1(objSrc.m_P1)
{
    m_strType = "KvLineI";
}

KvLineI& KvLineI::operator=(const KvLineI& objSrc)
{
    m_strType = "KvLineI";
    if (this != &objSrc) {
        m_P0 = objSrc.m_P0;
        m_P1 = objSrc.m_P1;
    }
    return *this;
}

KvLineI::~KvLineI() = default;

bool KvLineI::operator==(const KvLineI& objOther) const
{
    return m_P0 == objOther.m_P0 && m_P1 == objOther.m_P1;
}

// Lines are compared end by end, so the same segment with its ends swapped counts as different.
bool KvLineI::operator!=(const KvLineI& objOther) const
{
    return m_P0 != objOther.m_P0 || m_P1 != objOther.m_P1;
}

bool KvLineI::IsNull() const
{
    const KvPoint3DI objOrigin;
    return m_P0 == objOrigin && m_P1 == objOrigin;
}

bool KvLineI::IsValid() const
{
    // Coinciding ends make a line invalid wherever it lies, not just at the origin.
    return m_P0 != m_P1;
}

void KvLineI::Zero()
{
    m_P0.Zero();
    m_P1.Zero();
}

// The end points archive themselves, each in its own sub-element.
int KvLineI::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    // The fixed true saves both points recursively whatever blnRecursive says. The names must
    // match those in Load.
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, true, ArchivedMember("m_P0", m_P0),
                               ArchivedMember("m_P1", m_P1));
}

int KvLineI::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("m_P0", m_P0), ArchivedMember("m_P1", m_P1));
}

} // namespace KvCore
} // namespace KV
