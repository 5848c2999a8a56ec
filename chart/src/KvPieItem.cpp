/*
 * Holds one pie slice: its value and percentage, start and span angles, inner and outer radii,
 * colour, name and rectangle. Nothing here derives one from another; the fields are only stored
 * and archived. Save and Load use the same element names, so a field added to one needs the same
 * name in the other.
 */
#include "kvchart/KvPieItem.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvChart {

KvPieItem::KvPieItem()
    : KelBase(), m_dblVal(0), m_dblPercent(0), m_sngStartDeg(0.0f), m_sngSpanDeg(0.0f), m_sngInRad(0.0f),
      m_sngOutRad(0.0f), m_objColor(255, 0, 0, 255), m_strName(), m_objRect(0, 0, 0, 0)
{
}

KvPieItem::~KvPieItem() = default;

int KvPieItem::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    // Each step runs whatever the earlier ones returned; CombineResult folds their results into
    // the one handed back.
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    fnStep(KEL::SetElementVal(ptrElement, "m_dblVal", m_dblVal, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_dblPercent", m_dblPercent, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_sngStartDeg", m_sngStartDeg, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_sngSpanDeg", m_sngSpanDeg, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_sngInRad", m_sngInRad, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_sngOutRad", m_sngOutRad, blnRecursive));
    // The colour with its content, so that a reloaded pie keeps its colours.
    fnStep(KEL::SetElementVal(ptrElement, "m_objColor", m_objColor, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_strName", m_strName, blnRecursive));
    // The flag is fixed at false, so the caller's blnRecursive has no effect on the rectangle,
    // just as it has none on the colour above.
    fnStep(KEL::SetElementVal(ptrElement, "m_objRect", m_objRect, false));
    return intResult;
}

int KvPieItem::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    // Fields are read straight into this object, so those already loaded keep their new values
    // when a later step fails.
    int intResult = KelBase::Load(ptrElement, strName);
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    fnStep(KEL::GetElementVal(ptrElement, "m_dblVal", m_dblVal));
    fnStep(KEL::GetElementVal(ptrElement, "m_dblPercent", m_dblPercent));
    fnStep(KEL::GetElementVal(ptrElement, "m_sngStartDeg", m_sngStartDeg));
    fnStep(KEL::GetElementVal(ptrElement, "m_sngSpanDeg", m_sngSpanDeg));
    fnStep(KEL::GetElementVal(ptrElement, "m_sngInRad", m_sngInRad));
    fnStep(KEL::GetElementVal(ptrElement, "m_sngOutRad", m_sngOutRad));
    fnStep(KEL::GetElementVal(ptrElement, "m_objColor", m_objColor));
    fnStep(KEL::GetElementVal(ptrElement, "m_strName", m_strName));
    fnStep(KEL::GetElementVal(ptrElement, "m_objRect", m_objRect));
    return intResult;
}

} // namespace KvChart
} // namespace KV
