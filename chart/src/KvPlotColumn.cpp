/*
 * Holds a series of value records shown as columns. Drawing and both bounds go to the slot
 * helpers, while copying, rounding, indexed access and archiving go to KvRecordSeriesCommon, which
 * works directly on m_arrObjPoints and m_objSpareRecord. Records enter through PushBack and are
 * then read or changed in place through At.
 */
#include "kvchart/KvPlotColumn.h"

#include "KvRecordSeriesCommon.h"
#include "KvSlotLayout.h"

namespace KV {
namespace KvChart {

using Common = KvRecordSeriesCommon<KvPlotColumn>;

KvPlotColumn::KvPlotColumn(KvCore::KvObject* ptrParent) : KvPlotItem(ptrParent), m_arrObjPoints(), m_objSpareRecord()
{
    m_strType = "KvPlotColumn";
}

KvPlotColumn::KvPlotColumn(const KvPlotColumn& objSrc)
    : KvPlotItem(objSrc), m_arrObjPoints(objSrc.m_arrObjPoints), m_objSpareRecord(objSrc.m_objSpareRecord)
{
    m_strType = "KvPlotColumn";
}

// Takes over only m_objType and the records. The target keeps its own axes, colours, position and
// symbol.
KvPlotColumn& KvPlotColumn::operator=(const KvPlotColumn& objSrc)
{
    // CopyRecords clears the target before it reads the source, so assigning a series to itself
    // would empty it.
    if (this == &objSrc)
        return *this;
    m_objType = objSrc.m_objType;
    m_strType = "KvPlotColumn";
    Common::CopyRecords(*this, objSrc);
    return *this;
}

KvPlotColumn::~KvPlotColumn() = default;

int KvPlotColumn::Draw(KvCore::KvPainter* ptrPainter)
{
    return DrawSlots(*this, ptrPainter, false);
}

KvCore::KvRectI& KvPlotColumn::BoundingModelRect()
{
    return SlotModelBounds(*this, m_objModelRect, false);
}

KvCore::KvRectI& KvPlotColumn::BoundingCanvasRect()
{
    return SlotCanvasBounds(*this, false);
}

int KvPlotColumn::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    return Common::Save(*this, ptrElement, strName, blnRecursive);
}

int KvPlotColumn::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    return Common::Load(*this, ptrElement, strName);
}

void KvPlotColumn::PushBack(const KvColumnItem& objRecord)
{
    m_arrObjPoints.push_back(objRecord);
}

// An index past the end yields m_objSpareRecord. Writing to that never reaches the series, and the
// next bad index sees what was written.
KvColumnItem& KvPlotColumn::At(unsigned int uintIndex)
{
    return Common::At(*this, uintIndex);
}

unsigned int KvPlotColumn::Size()
{
    return m_arrObjPoints.size();
}

void KvPlotColumn::Clear()
{
    m_arrObjPoints.clear();
}

// Rounds m_dblVal alone. A negative digit count is taken as 0, so Round(-2) acts like Round(0).
void KvPlotColumn::Round(int intDigits)
{
    Common::Round(*this, intDigits);
}

} // namespace KvChart
} // namespace KV
