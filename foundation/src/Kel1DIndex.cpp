/*
 * Implements an index with a single coordinate that can be compared, reset and archived.
 * Comparisons look at the coordinate alone. The parent pointer is copied along with the index but
 * is neither compared nor archived. Save() and Load() run the KelBase part first and then handle
 * the coordinate under the same name.
 */
#include "kelbase/Kel1DIndex.h"

#include "kelbase/KelElementVal.h"

namespace KEL {

// -1 marks an index that has not been set, as opposed to 0, which is a real coordinate set by
// Zero().
Kel1DIndex::Kel1DIndex() : m_lngX(-1), m_ptrParent(nullptr) {}

Kel1DIndex::Kel1DIndex(const Kel1DIndex& objSrc) : KelBase(objSrc), m_lngX(objSrc.m_lngX), m_ptrParent(objSrc.m_ptrParent) {}

Kel1DIndex& Kel1DIndex::operator=(const Kel1DIndex& objSrc)
{
    if (this != &objSrc) {
        KelBase::operator=(objSrc);
        m_lngX = objSrc.m_lngX;
        m_ptrParent = objSrc.m_ptrParent;
    }
    return *this;
}

Kel1DIndex::~Kel1DIndex()
{
    // Only resets the fields; the parent is not owned and is not deleted.
    Clear();
}

bool Kel1DIndex::operator==(const Kel1DIndex& objOther) const
{
    return m_lngX == objOther.m_lngX;
}

bool Kel1DIndex::operator!=(const Kel1DIndex& objOther) const
{
    return !(*this == objOther);
}

bool Kel1DIndex::operator<(const Kel1DIndex& objOther) const
{
    return m_lngX < objOther.m_lngX;
}

bool Kel1DIndex::operator<=(const Kel1DIndex& objOther) const
{
    return m_lngX <= objOther.m_lngX;
}

bool Kel1DIndex::operator>(const Kel1DIndex& objOther) const
{
    return m_lngX > objOther.m_lngX;
}

bool Kel1DIndex::operator>=(const Kel1DIndex& objOther) const
{
    return m_lngX >= objOther.m_lngX;
}

void Kel1DIndex::Clear()
{
    m_lngX = -1;
    m_ptrParent = nullptr;
}

void Kel1DIndex::ClearParent()
{
    m_ptrParent = nullptr;
}

// Moves to the origin and also drops the parent, so set the parent again afterwards if it is
// needed.
void Kel1DIndex::Zero()
{
    m_lngX = 0;
    m_ptrParent = nullptr;
}

int Kel1DIndex::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    KelBase::Save(ptrElement, strName, blnRecursive);
    // The name must match the one Load() asks for, or the coordinate will not be found again.
    intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_lngX"), m_lngX, blnRecursive));
    return intResult;
}

int Kel1DIndex::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    KelBase::Load(ptrElement, strName);
    intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_lngX"), m_lngX));
    return intResult;
}

} // namespace KEL
