/*
 * Carries the properties that plot items have in common and archives them under fixed element
 * names. Setters store a value and mark the item modified, even when the value is unchanged. Save
 * and Load run the object part first and then fold each member's result into one. The axis
 * pointers and m_ptrObj are not archived here, so they have to be set again on a reloaded item.
 */
#include "kvchart/KvPlotItem.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvChart {

// A new item is visible, at the origin, with both colours at 255 in all four parts. Its axes are
// null, and the curve and point set draw nothing until both are set.
KvPlotItem::KvPlotItem(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_blnVisible(true), m_objPos(0, 0, 0), m_intZOrder(0), m_strText(), m_ptrObj(nullptr),
      m_objForeColor(255, 255, 255, 255), m_objBackColor(255, 255, 255, 255), m_ptrXAxis(nullptr), m_ptrYAxis(nullptr),
      m_objSymbol(), m_strPlotXSeries(), m_strPlotYSeries(), m_objModelRect(0, 0, 0, 0), m_objCanvasRect(0, 0, 0, 0)
{
}

// The axes and m_ptrObj are plain pointers and are not deleted here: whoever set them stays
// responsible for them.
KvPlotItem::~KvPlotItem() = default;

// The base has no extent of its own, so it answers with zeros. The result refers to the member, so
// a later call overwrites what the caller sees; copy it to keep it.
KvCore::KvRectI& KvPlotItem::BoundingModelRect()
{
    m_objModelRect.Zero();
    return m_objModelRect;
}

KvCore::KvRectI& KvPlotItem::BoundingCanvasRect()
{
    m_objCanvasRect.Zero();
    return m_objCanvasRect;
}

int KvPlotItem::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Save(ptrElement, strName, blnRecursive);
    // Each step is folded into intResult without an early return, so one failing member does not
    // keep the others from being written.
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    // The element names must match those in Load; renaming one on one side only loses that member
    // on reload.
    fnStep(KEL::SetElementVal(ptrElement, "m_strName", m_strName, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_strType", m_strType, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_strText", m_strText, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_blnVisible", m_blnVisible, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_intZOrder", m_intZOrder, blnRecursive));
    // The object members always go with their content.
    fnStep(KEL::SetElementVal(ptrElement, "m_objPos", m_objPos, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_objForeColor", m_objForeColor, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_objBackColor", m_objBackColor, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_objSymbol", m_objSymbol, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_strPlotXSeries", m_strPlotXSeries, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_strPlotYSeries", m_strPlotYSeries, blnRecursive));
    return intResult;
}

// Members are filled directly rather than through the setters, so these reads do not call
// SetModified.
int KvPlotItem::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Load(ptrElement, strName);
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    fnStep(KEL::GetElementVal(ptrElement, "m_strName", m_strName));
    fnStep(KEL::GetElementVal(ptrElement, "m_strType", m_strType));
    fnStep(KEL::GetElementVal(ptrElement, "m_strText", m_strText));
    fnStep(KEL::GetElementVal(ptrElement, "m_blnVisible", m_blnVisible));
    fnStep(KEL::GetElementVal(ptrElement, "m_intZOrder", m_intZOrder));
    fnStep(KEL::GetElementVal(ptrElement, "m_objPos", m_objPos));
    fnStep(KEL::GetElementVal(ptrElement, "m_objForeColor", m_objForeColor));
    fnStep(KEL::GetElementVal(ptrElement, "m_objBackColor", m_objBackColor));
    fnStep(KEL::GetElementVal(ptrElement, "m_objSymbol", m_objSymbol));
    fnStep(KEL::GetElementVal(ptrElement, "m_strPlotXSeries", m_strPlotXSeries));
    fnStep(KEL::GetElementVal(ptrElement, "m_strPlotYSeries", m_strPlotYSeries));
    return intResult;
}

// The Draw of the curve, point set and pie does not test this flag, so hiding such an item rests
// with the caller of Draw.
void KvPlotItem::Set_blnVisible(bool blnVisible)
{
    m_blnVisible = blnVisible;
    SetModified(true);
}

void KvPlotItem::Set_objPos(const KvCore::KvPoint3DI& objPos)
{
    m_objPos = objPos;
    SetModified(true);
}

void KvPlotItem::Set_intZOrder(int intZOrder)
{
    m_intZOrder = intZOrder;
    SetModified(true);
}

void KvPlotItem::Set_strText(const std::string& strText)
{
    m_strText = strText;
    SetModified(true);
}

void KvPlotItem::Set_ptrObj(void* ptrObj)
{
    m_ptrObj = ptrObj;
    SetModified(true);
}

void KvPlotItem::Set_objForeColor(const KvCore::KvColor& objColor)
{
    m_objForeColor = objColor;
    SetModified(true);
}

void KvPlotItem::Set_objBackColor(const KvCore::KvColor& objColor)
{
    m_objBackColor = objColor;
    SetModified(true);
}

// Only the pointer is stored. The axis has to outlive its use here, since drawing a curve or point
// set calls into it.
void KvPlotItem::Set_ptrXAxis(KvAxisHorizontal* const& ptrAxis)
{
    m_ptrXAxis = ptrAxis;
    SetModified(true);
}

void KvPlotItem::Set_ptrYAxis(KvAxisVertical* const& ptrAxis)
{
    m_ptrYAxis = ptrAxis;
    SetModified(true);
}

// Copies size, shape and both positions into the item's own symbol; later changes to the caller's
// symbol have no effect here.
void KvPlotItem::Set_objSymbol(const KvPlotSymbol& objSymbol)
{
    m_objSymbol = objSymbol;
    SetModified(true);
}

void KvPlotItem::Set_strPlotXSeries(const std::string& strSeries)
{
    m_strPlotXSeries = strSeries;
    SetModified(true);
}

void KvPlotItem::Set_strPlotYSeries(const std::string& strSeries)
{
    m_strPlotYSeries = strSeries;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
