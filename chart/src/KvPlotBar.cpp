/*
 * Holds the records of one bar series and passes the work on them to shared code. Drawing and both
 * bounding rectangles go to the slot functions, which all get the same flag; saving, loading,
 * rounding and indexed access go to KvRecordSeriesCommon. The canvas asks for BoundingCanvasRect
 * to find its size and calls Draw when it is painted.
 */
#include "kvchart/KvPlotBar.h"

#include "KvRecordSeriesCommon.h"
#include "KvSlotLayout.h"

namespace KV {
namespace KvChart {

using Common = KvRecordSeriesCommon<KvPlotBar>;

KvPlotBar::KvPlotBar(KvCore::KvObject* ptrParent) : KvPlotItem(ptrParent), m_arrObjPoints(), m_objSpareRecord()
{
    m_strType = "KvPlotBar";
}

KvPlotBar::KvPlotBar(const KvPlotBar& objSrc)
    : KvPlotItem(objSrc), m_arrObjPoints(objSrc.m_arrObjPoints), m_objSpareRecord(objSrc.m_objSpareRecord)
{
    m_strType = "KvPlotBar";
}

KvPlotBar& KvPlotBar::operator=(const KvPlotBar& objSrc)
{
    if (this == &objSrc)
        return *this;
    // KvPlotItem's own assignment is not called, so a field added to the base is carried over only
    // if it is copied here or in CopyRecords.
    m_objType = objSrc.m_objType;
    m_strType = "KvPlotBar";
    Common::CopyRecords(*this, objSrc);
    return *this;
}

KvPlotBar::~KvPlotBar() = default;

int KvPlotBar::Draw(KvCore::KvPainter* ptrPainter)
{
    return DrawSlots(*this, ptrPainter, true);
}

KvCore::KvRectI& KvPlotBar::BoundingModelRect()
{
    return SlotModelBounds(*this, m_objModelRect, true);
}

KvCore::KvRectI& KvPlotBar::BoundingCanvasRect()
{
    return SlotCanvasBounds(*this, true);
}

int KvPlotBar::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    return Common::Save(*this, ptrElement, strName, blnRecursive);
}

int KvPlotBar::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    return Common::Load(*this, ptrElement, strName);
}

void KvPlotBar::PushBack(const KvBarItem& objRecord)
{
    m_arrObjPoints.push_back(objRecord);
}

KvBarItem& KvPlotBar::At(unsigned int uintIndex)
{
    return Common::At(*this, uintIndex);
}

unsigned int KvPlotBar::Size()
{
    return m_arrObjPoints.size();
}

void KvPlotBar::Clear()
{
    m_arrObjPoints.clear();
}

void KvPlotBar::Round(int intDigits)
{
    Common::Round(*this, intDigits);
}

} // namespace KvChart
} // namespace KV
