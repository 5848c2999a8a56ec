#include "kvcore/KvPolylineI.h"

#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"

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
    if (this == &objSrc)
        return *this;
    m_strType = "KvPolylineI";
    m_arrObjPoints.clear();
    for (const KvPoint3DI& objPoint : objSrc.m_arrObjPoints.m_vecItems)
        m_arrObjPoints.push_back(objPoint);
    return *this;
}

KvPolylineI::~KvPolylineI() = default;

void KvPolylineI::PushBack(const KvPoint3DI& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

KvPoint3DI& KvPolylineI::At(unsigned int uintIndex)
{
    if (uintIndex < m_arrObjPoints.size())
        return m_arrObjPoints.at(uintIndex);
    return m_objSparePoint;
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
    const unsigned int uintSize = Size();
    if (uintSize != objOther.Size())
        return false;
    for (unsigned int i = 0; i < uintSize; ++i) {
        if (At(i) != objOther.At(i))
            return false;
    }
    return true;
}

bool KvPolylineI::operator!=(KvPolylineI& objOther)
{
    return !(*this == objOther);
}

int KvPolylineI::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    return KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_arrObjPoints"), m_arrObjPoints, true));
}

int KvPolylineI::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    // The list appends what it reads: start from an empty list when the
    // saved points are there, keep the points when they are not.
    const std::string strPoints("m_arrObjPoints");
    if (ptrElement->GetSubElement(strPoints))
        Clear();
    return KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, strPoints, m_arrObjPoints));
}

} // namespace KvCore
} // namespace KV
