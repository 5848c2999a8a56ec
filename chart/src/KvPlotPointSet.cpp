/*
 * Keeps a list of points and draws each one that maps to a pixel as a lone marker, with no lines
 * between them. It shares its drawing, comparison, bounds and archiving with the curve through
 * KvPointSeriesCommon and adds only its type name and the choice of no lines. The markers take
 * their look from m_objSymbol and their places from the two axes.
 */
#include "kvchart/KvPlotPointSet.h"

#include "KvPointSeriesCommon.h"

namespace KV {
namespace KvChart {

using Common = KvPointSeriesCommon<KvPlotPointSet>;

KvPlotPointSet::KvPlotPointSet(KvCore::KvObject* ptrParent) : KvPlotItem(ptrParent), m_arrObjPoints(), m_objSparePoint(0, 0, 0)
{
    m_strType = "KvPlotPointSet";
}

KvPlotPointSet::KvPlotPointSet(const KvPlotPointSet& objSrc)
    : KvPlotItem(objSrc), m_arrObjPoints(objSrc.m_arrObjPoints), m_objSparePoint(objSrc.m_objSparePoint)
{
    m_strType = "KvPlotPointSet";
}

KvPlotPointSet& KvPlotPointSet::operator=(const KvPlotPointSet& objSrc)
{
    // Without this test CopyPoints would clear the very list it is about to read.
    if (this == &objSrc)
        return *this;
    m_objType = objSrc.m_objType;
    m_strType = "KvPlotPointSet";
    Common::CopyPoints(*this, objSrc);
    return *this;
}

KvPlotPointSet::~KvPlotPointSet() = default;

// Order counts: the same points pushed in another order compare as unequal. Type name, axes and
// symbol are not looked at.
bool KvPlotPointSet::operator==(const KvPlotPointSet& objOther) const
{
    return Common::Equal(*this, objOther);
}

bool KvPlotPointSet::operator!=(const KvPlotPointSet& objOther) const
{
    return !Common::Equal(*this, objOther);
}

// The false leaves out the lines. A null painter or a missing axis gives 0, while an empty set
// with both axes gives 1.
int KvPlotPointSet::Draw(KvCore::KvPainter* ptrPainter)
{
    return Common::Draw(*this, ptrPainter, false);
}

// x and y are widened apart, so a point with one unusable coordinate still counts with the other:
// (2, 3) and (7, NaN) give x 2 to 7 and y 3 to 3. An empty set gives zeros.
KvCore::KvRectI& KvPlotPointSet::BoundingModelRect()
{
    return Common::BoundingModelRect(*this);
}

KvCore::KvRectI& KvPlotPointSet::BoundingCanvasRect()
{
    return AxisCanvasBounds(*this);
}

int KvPlotPointSet::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    return Common::Save(*this, ptrElement, strName, blnRecursive);
}

int KvPlotPointSet::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    return Common::Load(*this, ptrElement, strName);
}

void KvPlotPointSet::PushBack(const KvCore::KvPoint3DF& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

// Never fails on a bad index: it hands out m_objSparePoint, so check Size first when a write must
// reach the set.
KvCore::KvPoint3DF& KvPlotPointSet::At(unsigned int uintIndex)
{
    if (uintIndex >= m_arrObjPoints.size())
        return m_objSparePoint;
    return m_arrObjPoints.at(uintIndex);
}

unsigned int KvPlotPointSet::Size()
{
    return m_arrObjPoints.size();
}

void KvPlotPointSet::Clear()
{
    m_arrObjPoints.clear();
}

// The digit count goes to each point unchanged; a negative one is not raised to 0 as in the record
// series.
void KvPlotPointSet::Round(int intDigits)
{
    for (KvCore::KvPoint3DF& objPoint : m_arrObjPoints.m_vecItems)
        objPoint.Round(intDigits);
}

} // namespace KvChart
} // namespace KV
