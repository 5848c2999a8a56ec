/*
 * Implements a line given by two end points, delegating comparison, zeroing and archiving to the
 * points. Every constructor and the assignment set the type name afresh.
 */
#include "kvcore/KvLineF.h"

#include "KvMemberArchive.h"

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

// The type name is set after the base copy, so it holds whatever the source carried.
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
    // A default-constructed point serves as the reference, and both ends must equal it.
    return m_P0 == objOrigin && m_P1 == objOrigin;
}

bool KvLineF::IsValid() const
{
    // A line from a point to itself is not valid, even when that point is not the origin and
    // IsNull is therefore false.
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
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, true, ArchivedMember("m_P0", m_P0),
                               ArchivedMember("m_P1", m_P1));
}

int KvLineF::Load(KEL::KelElement* ptrElement, std::string strName)
{
    // The names must match those in Save, since they identify the end points in the archive.
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("m_P0", m_P0), ArchivedMember("m_P1", m_P1));
}

} // namespace KvCore
} // namespace KV
