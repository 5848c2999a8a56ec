/*
 * Implements an index with two coordinates that can be compared, reset and archived. Equality
 * needs both coordinates to match, while each relational operator is satisfied by either one, so
 * these operators do not sort indexes. The parent pointer travels with copies but takes no part in
 * comparison or in the archive.
 */
#include "kelbase/Kel2DIndex.h"

#include "kelbase/KelElementVal.h"

namespace KEL {

// Both coordinates start at -1, the same state that Clear() restores.
Kel2DIndex::Kel2DIndex() : m_lngX(-1), m_lngY(-1), m_ptrParent(nullptr) {}

Kel2DIndex::Kel2DIndex(const Kel2DIndex& objSrc) : KelBase(objSrc), m_lngX(objSrc.m_lngX), m_lngY(objSrc.m_lngY), m_ptrParent(objSrc.m_ptrParent) {}

Kel2DIndex& Kel2DIndex::operator=(const Kel2DIndex& objSrc)
{
    if (this != &objSrc) {
        KelBase::operator=(objSrc);
        m_lngX = objSrc.m_lngX;
        m_lngY = objSrc.m_lngY;
        m_ptrParent = objSrc.m_ptrParent;
    }
    return *this;
}

Kel2DIndex::~Kel2DIndex()
{
    Clear();
}

bool Kel2DIndex::operator==(const Kel2DIndex& objOther) const
{
    return m_lngX == objOther.m_lngX && m_lngY == objOther.m_lngY;
}

bool Kel2DIndex::operator!=(const Kel2DIndex& objOther) const
{
    return !(*this == objOther);
}

// True when either coordinate is smaller. (1,5) < (2,3) holds through 1 < 2, and (2,3) < (1,5)
// holds through 3 < 5, so do not use this as the order of a sorted container.
bool Kel2DIndex::operator<(const Kel2DIndex& objOther) const
{
    return m_lngX < objOther.m_lngX || m_lngY < objOther.m_lngY;
}

// Not the negation of operator>: for (1,5) and (2,3) both are true, one through x and the other
// through y.
bool Kel2DIndex::operator<=(const Kel2DIndex& objOther) const
{
    return m_lngX <= objOther.m_lngX || m_lngY <= objOther.m_lngY;
}

bool Kel2DIndex::operator>(const Kel2DIndex& objOther) const
{
    return m_lngX > objOther.m_lngX || m_lngY > objOther.m_lngY;
}

bool Kel2DIndex::operator>=(const Kel2DIndex& objOther) const
{
    return m_lngX >= objOther.m_lngX || m_lngY >= objOther.m_lngY;
}

void Kel2DIndex::Clear()
{
    m_lngX = -1;
    m_lngY = -1;
    m_ptrParent = nullptr;
}

// Detaches the index from its parent and keeps the coordinates, unlike Clear() and Zero().
void Kel2DIndex::ClearParent()
{
    m_ptrParent = nullptr;
}

void Kel2DIndex::Zero()
{
    m_lngX = 0;
    m_lngY = 0;
    m_ptrParent = nullptr;
}

int Kel2DIndex::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    // Gives the element its name and type information before the coordinates are written.
    KelBase::Save(ptrElement, strName, blnRecursive);
    intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_lngX"), m_lngX, blnRecursive));
    intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_lngY"), m_lngY, blnRecursive));
    return intResult;
}

int Kel2DIndex::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    KelBase::Load(ptrElement, strName);
    // Reads the names that Save() writes; a coordinate renamed in one method must be renamed in
    // the other.
    intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_lngX"), m_lngX));
    intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_lngY"), m_lngY));
    return intResult;
}

} // namespace KEL
