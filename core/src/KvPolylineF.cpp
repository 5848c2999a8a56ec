#include "kvcore/KvPolylineF.h"

#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"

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
    if (this == &objSrc)
        return *this;
    m_strType = "KvPolylineF";
    m_arrObjPoints.clear();
    for (const KvPoint3DF& objPoint : objSrc.m_arrObjPoints.m_vecItems)
        m_arrObjPoints.push_back(objPoint);
    return *this;
}

KvPolylineF::~KvPolylineF() = default;

void KvPolylineF::PushBack(const KvPoint3DF& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

KvPoint3DF& KvPolylineF::At(unsigned int uintIndex)
{
    if (uintIndex < m_arrObjPoints.size())
        return m_arrObjPoints.at(uintIndex);
    return m_objSparePoint;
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
    const unsigned int uintSize = Size();
    if (uintSize != objOther.Size())
        return false;
    for (unsigned int i = 0; i < uintSize; ++i) {
        if (At(i) != objOther.At(i))
            return false;
    }
    return true;
}

bool KvPolylineF::operator!=(KvPolylineF& objOther)
{
    return !(*this == objOther);
}

void KvPolylineF::Round(int intDecimals)
{
    for (KvPoint3DF& objPoint : m_arrObjPoints.m_vecItems)
        objPoint.Round(intDecimals);
}

int KvPolylineF::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    return KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_arrObjPoints"), m_arrObjPoints, true));
}

int KvPolylineF::Load(KEL::KelElement* ptrElement, std::string strName)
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
