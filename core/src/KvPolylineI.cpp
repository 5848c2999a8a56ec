/*
 * Implements a growable line of long points, with m_arrObjPoints as its storage. The shared
 * KvPolylineOps templates do the indexed access, comparison, copying and archiving, and call back
 * into Size, At and Clear.
 */
#include "kvcore/KvPolylineI.h"

#include "KvPolylineOps.h"

namespace KV {
namespace KvCore {

KvPolylineI::KvPolylineI()
{
    m_strType = "KvPolylineI";
}

KvPolylineI::KvPolylineI(const KvPolylineI& objSrc)
    : KelBase(objSrc), m_arrObjPoints(objSrc.m_arrObjPoints)
{
    m_strType = "KvPolylineI";
}

KvPolylineI& KvPolylineI::operator=(const KvPolylineI& objSrc)
{
    // Needed because the copy starts by clearing the target, which here would also be the source.
    if (this == &objSrc)
        return *this;
    m_strType = "KvPolylineI";
    KvPolylineOps::AssignPoints(*this, objSrc);
    return *this;
}

KvPolylineI::~KvPolylineI() = default;

void KvPolylineI::PushBack(const KvPoint3DI& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

KvPoint3DI& KvPolylineI::At(unsigned int uintIndex)
{
    // Never fails on a bad index: with 3 points, At(3) refers to the spare point, which is not
    // part of the line.
    return KvPolylineOps::PointAt(*this, uintIndex);
}

unsigned int KvPolylineI::Size()
{
    return m_arrObjPoints.size();
}

void KvPolylineI::Clear()
{
    m_arrObjPoints.clear();
}

bool KvPolylineI::operator==(KvPolylineI& objOther)
{
    return KvPolylineOps::SamePoints(*this, objOther);
}

bool KvPolylineI::operator!=(KvPolylineI& objOther)
{
    return !(*this == objOther);
}

int KvPolylineI::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return KvPolylineOps::SavePoints(*this, ptrElement, strName, blnRecursive);
}

int KvPolylineI::Load(KEL::KelElement* ptrElement, std::string strName)
{
    // A null element gives 0 and leaves the line alone. Stored points replace the present ones
    // instead of being added to them.
    return KvPolylineOps::LoadPoints(*this, ptrElement, strName);
}

} // namespace KvCore
} // namespace KV
