#pragma once

#include <string>

#include "kelbase/KelElementVal.h"

// The archive form shared by the bar and the column record. The colour goes
// with its content so that a reloaded chart keeps its colours; the rectangle
// without, as Draw rewrites it.
namespace KV {
namespace KvChart {

template <class R>
int SaveValueRecord(R& objRecord, KEL::KelElement* ptrElement, const std::string& strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = objRecord.KelBase::Save(ptrElement, strName, blnRecursive);
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    fnStep(KEL::SetElementVal(ptrElement, "m_dblVal", objRecord.m_dblVal, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_sngPos", objRecord.m_sngPos, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_objColor", objRecord.m_objColor, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_strName", objRecord.m_strName, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_objRect", objRecord.m_objRect, false));
    return intResult;
}

template <class R>
int LoadValueRecord(R& objRecord, KEL::KelElement* ptrElement, const std::string& strName)
{
    if (!ptrElement)
        return 0;
    int intResult = objRecord.KelBase::Load(ptrElement, strName);
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    fnStep(KEL::GetElementVal(ptrElement, "m_dblVal", objRecord.m_dblVal));
    fnStep(KEL::GetElementVal(ptrElement, "m_sngPos", objRecord.m_sngPos));
    fnStep(KEL::GetElementVal(ptrElement, "m_objColor", objRecord.m_objColor));
    fnStep(KEL::GetElementVal(ptrElement, "m_strName", objRecord.m_strName));
    fnStep(KEL::GetElementVal(ptrElement, "m_objRect", objRecord.m_objRect));
    return intResult;
}

} // namespace KvChart
} // namespace KV
