/*
 * Implements copying, comparison and archiving for an index with three coordinates. Equality needs
 * all three to match, while a relational operator is satisfied by any one of them. The parent
 * pointer is copied as a plain pointer, is left out of comparisons and is not archived, so after
 * loading it is whatever the target object held before.
 */
#include "kelbase/Kel3DIndex.h"

#include "kelbase/KelElementVal.h"

namespace KEL {

Kel3DIndex::Kel3DIndex(const Kel3DIndex& objSrc) : KelBase(objSrc), m_lngX(objSrc.m_lngX), m_lngY(objSrc.m_lngY), m_lngZ(objSrc.m_lngZ), m_ptrParent(objSrc.m_ptrParent) {}

// The KelBase part copies nothing, so the coordinates and the parent are all that changes hands.
Kel3DIndex& Kel3DIndex::operator=(const Kel3DIndex& objSrc)
{
    if (this != &objSrc) {
        KelBase::operator=(objSrc);
        m_lngX = objSrc.m_lngX;
        m_lngY = objSrc.m_lngY;
        m_lngZ = objSrc.m_lngZ;
        m_ptrParent = objSrc.m_ptrParent;
    }
    return *this;
}

// Two indexes with different parents are equal when their coordinates agree.
bool Kel3DIndex::operator==(const Kel3DIndex& objOther) const
{
    return m_lngX == objOther.m_lngX && m_lngY == objOther.m_lngY && m_lngZ == objOther.m_lngZ;
}

bool Kel3DIndex::operator!=(const Kel3DIndex& objOther) const
{
    return !(*this == objOther);
}

// One smaller coordinate is enough: (1,9,9) < (2,0,0) through x, and (2,0,0) < (1,9,9) through y
// and z. Sorting by this operator gives no defined order.
bool Kel3DIndex::operator<(const Kel3DIndex& objOther) const
{
    return m_lngX < objOther.m_lngX || m_lngY < objOther.m_lngY || m_lngZ < objOther.m_lngZ;
}

// One coordinate that is equal or smaller is enough: (1,2,3) <= (0,0,3) holds through z alone.
bool Kel3DIndex::operator<=(const Kel3DIndex& objOther) const
{
    return m_lngX <= objOther.m_lngX || m_lngY <= objOther.m_lngY || m_lngZ <= objOther.m_lngZ;
}

bool Kel3DIndex::operator>(const Kel3DIndex& objOther) const
{
    return m_lngX > objOther.m_lngX || m_lngY > objOther.m_lngY || m_lngZ > objOther.m_lngZ;
}

bool Kel3DIndex::operator>=(const Kel3DIndex& objOther) const
{
    return m_lngX >= objOther.m_lngX || m_lngY >= objOther.m_lngY || m_lngZ >= objOther.m_lngZ;
}

void Kel3DIndex::ClearParent()
{
    m_ptrParent = nullptr;
}

// A null element gives 0 with nothing written. Otherwise the KelBase part comes first, and the
// result of each coordinate is folded into the returned one.
int Kel3DIndex::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    KelBase::Save(ptrElement, strName, blnRecursive);
    intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_lngX"), m_lngX, blnRecursive));
    intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_lngY"), m_lngY, blnRecursive));
    intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_lngZ"), m_lngZ, blnRecursive));
    return intResult;
}

// Expects the three names used by Save(). The parent is left untouched, so the owner has to set
// it.
int Kel3DIndex::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    KelBase::Load(ptrElement, strName);
    intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_lngX"), m_lngX));
    intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_lngY"), m_lngY));
    intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_lngZ"), m_lngZ));
    return intResult;
}

} // namespace KEL
