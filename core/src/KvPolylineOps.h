#pragma once

#include <string>

#include "kelbase/KelElement.h"
#include "KvMemberArchive.h"

namespace KV {
namespace KvCore {

// Bodies shared by the integer and double polylines. L has the point list
// m_arrObjPoints and the spare point m_objSparePoint.
namespace KvPolylineOps {

// Copies point by point through the list's own push_back, which takes its lock.
template <class L>
void AssignPoints(L& objDst, const L& objSrc)
{
    objDst.m_arrObjPoints.clear();
    for (const auto& objPoint : objSrc.m_arrObjPoints.m_vecItems)
        objDst.m_arrObjPoints.push_back(objPoint);
}

template <class L>
auto& PointAt(L& objLine, unsigned int uintIndex)
{
    if (uintIndex < objLine.m_arrObjPoints.size())
        return objLine.m_arrObjPoints.at(uintIndex);
    return objLine.m_objSparePoint;
}

template <class L>
bool SamePoints(L& objLeft, L& objRight)
{
    const unsigned int uintSize = objLeft.Size();
    if (uintSize != objRight.Size())
        return false;
    for (unsigned int i = 0; i < uintSize; ++i) {
        if (objLeft.At(i) != objRight.At(i))
            return false;
    }
    return true;
}

template <class L>
int SavePoints(L& objLine, KEL::KelElement* ptrElement, const std::string& strName, bool blnRecursive)
{
    return SaveArchivedMembers(objLine, ptrElement, strName, blnRecursive, true,
                               ArchivedMember("m_arrObjPoints", objLine.m_arrObjPoints));
}

template <class L>
int LoadPoints(L& objLine, KEL::KelElement* ptrElement, const std::string& strName)
{
    if (!ptrElement)
        return 0;
    int intResult = objLine.KEL::KelBase::Load(ptrElement, strName);
    // The list appends what it reads: start from an empty list when the
    // saved points are there, keep the points when they are not.
    const std::string strPoints("m_arrObjPoints");
    if (ptrElement->GetSubElement(strPoints))
        objLine.Clear();
    return KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, strPoints, objLine.m_arrObjPoints));
}

} // namespace KvPolylineOps

} // namespace KvCore
} // namespace KV
