/*
 * Keeps an ordered list of points and draws it as connected line segments with a marker on each
 * point that maps to a pixel. Nearly all work is done by KvPointSeriesCommon, shared with the
 * point set. The axes turn model values into pixels, so both must be set before Draw has any
 * effect.
 */
#include "kvchart/KvPlotCurve.h"

#include "KvPointSeriesCommon.h"

namespace KV {
namespace KvChart {

using Common = KvPointSeriesCommon<KvPlotCurve>;

KvPlotCurve::KvPlotCurve(KvCore::KvObject* ptrParent) : KvPlotItem(ptrParent), m_arrObjPoints(), m_objSparePoint(0, 0, 0)
{
    m_strType = "KvPlotCurve";
}

KvPlotCurve::KvPlotCurve(const KvPlotCurve& objSrc)
    : KvPlotItem(objSrc), m_arrObjPoints(objSrc.m_arrObjPoints), m_objSparePoint(objSrc.m_objSparePoint)
{
    // The type name is set outright, whatever m_strType the source carries.
    m_strType = "KvPlotCurve";
}

// Only m_objType and the points are taken over; axes, colours and symbol remain the target's.
KvPlotCurve& KvPlotCurve::operator=(const KvPlotCurve& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_objType = objSrc.m_objType;
    m_strType = "KvPlotCurve";
    Common::CopyPoints(*this, objSrc);
    return *this;
}

KvPlotCurve::~KvPlotCurve() = default;

// Compares the points alone, in order: two curves with equal points but different colours are
// equal.
bool KvPlotCurve::operator==(const KvPlotCurve& objOther) const
{
    return Common::Equal(*this, objOther);
}

bool KvPlotCurve::operator!=(const KvPlotCurve& objOther) const
{
    return !Common::Equal(*this, objOther);
}

// The true asks for lines. A segment needs both its ends on a pixel: if the second of four points
// cannot be mapped, only the line from third to fourth is drawn, with markers on the other three.
// Drawing also moves m_objSymbol and marks it modified.
int KvPlotCurve::Draw(KvCore::KvPainter* ptrPainter)
{
    return Common::Draw(*this, ptrPainter, true);
}

KvCore::KvRectI& KvPlotCurve::BoundingModelRect()
{
    return Common::BoundingModelRect(*this);
}

KvCore::KvRectI& KvPlotCurve::BoundingCanvasRect()
{
    return AxisCanvasBounds(*this);
}

int KvPlotCurve::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    return Common::Save(*this, ptrElement, strName, blnRecursive);
}

int KvPlotCurve::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    return Common::Load(*this, ptrElement, strName);
}

void KvPlotCurve::PushBack(const KvCore::KvPoint3DF& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

// Past the end the caller gets m_objSparePoint, which is not part of the curve and keeps whatever
// is written to it.
KvCore::KvPoint3DF& KvPlotCurve::At(unsigned int uintIndex)
{
    if (uintIndex >= m_arrObjPoints.size())
        return m_objSparePoint;
    return m_arrObjPoints.at(uintIndex);
}

unsigned int KvPlotCurve::Size()
{
    return m_arrObjPoints.size();
}

void KvPlotCurve::Clear()
{
    m_arrObjPoints.clear();
}

void KvPlotCurve::Round(int intDigits)
{
    for (KvCore::KvPoint3DF& objPoint : m_arrObjPoints.m_vecItems)
        objPoint.Round(intDigits);
}

} // namespace KvChart
} // namespace KV
