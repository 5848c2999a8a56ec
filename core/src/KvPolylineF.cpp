/*
 * Implements a growable line of double points over the list m_arrObjPoints. Element access,
 * comparison, assignment and archiving go through the KvPolylineOps templates, which rely on the
 * member names and on Size, At and Clear.
 */
#include "kvcore/KvPolylineF.h"

#include "KvPolylineOps.h"

namespace KV {
namespace KvCore {

KvPolylineF::KvPolylineF()
{
    m_strType = "KvPolylineF";
}

KvPolylineF::KvPolylineF(const KvPolylineF& objSrc)
    : KelBase(objSrc), m_arrObjPoints(objSrc.m_arrObjPoints)
{
    m_strType = "KvPolylineF";
}

KvPolylineF& KvPolylineF::operator=(const KvPolylineF& objSrc)
{
    // AssignPoints clears the target before it reads the source, so without this check
    // self-assignment would lose the points.
    if (this == &objSrc)
        return *this;
    m_strType = "KvPolylineF";
    KvPolylineOps::AssignPoints(*this, objSrc);
    return *this;
}

KvPolylineF::~KvPolylineF() = default;

void KvPolylineF::PushBack(const KvPoint3DF& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

KvPoint3DF& KvPolylineF::At(unsigned int uintIndex)
{
    // An index at or past Size() yields m_objSparePoint, so writes through that reference do not
    // reach the line.
    return KvPolylineOps::PointAt(*this, uintIndex);
}

unsigned int KvPolylineF::Size()
{
    return m_arrObjPoints.size();
}

void KvPolylineF::Clear()
{
    m_arrObjPoints.clear();
}

bool KvPolylineF::operator==(KvPolylineF& objOther)
{
    // Sizes are compared first, then coordinates exactly, without a tolerance.
    return KvPolylineOps::SamePoints(*this, objOther);
}

bool KvPolylineF::operator!=(KvPolylineF& objOther)
{
    return !(*this == objOther);
}

void KvPolylineF::Round(int intDecimals)
{
    // Taken by reference so that the stored points change and not copies of them.
    for (KvPoint3DF& objPoint : m_arrObjPoints.m_vecItems)
        objPoint.Round(intDecimals);
}

int KvPolylineF::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return KvPolylineOps::SavePoints(*this, ptrElement, strName, blnRecursive);
}

int KvPolylineF::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return KvPolylineOps::LoadPoints(*this, ptrElement, strName);
}

} // namespace KvCore
} // namespace KV
