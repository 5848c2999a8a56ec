#pragma once

#include <algorithm>
#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kvchart/KvScaleBase.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvchart/KvScalePower.h"

// What the two axes share: the members they archive the same way and the
// scales they own.
namespace KV {
namespace KvChart {

// A power scale is ticked and gridded by the linear rules.
inline bool TicksLinear(KvScaleType objType)
{
    return objType == ScaleLinear || objType == ScalePower;
}

template <class A>
class KvAxisCommon {
public:
    // Keeps the scale among the axis's own when the axis is its parent.
    static void Adopt(A& objAxis, KvScaleBase* ptrScale)
    {
        if (!ptrScale || ptrScale->Get_ptrParent() != &objAxis)
            return;
        std::vector<KvScaleBase*>& arrOwn = objAxis.m_arrOwnScales;
        if (std::find(arrOwn.begin(), arrOwn.end(), ptrScale) == arrOwn.end())
            arrOwn.push_back(ptrScale);
    }

    static void ReleaseScales(A& objAxis)
    {
        for (KvScaleBase* ptrScale : objAxis.m_arrOwnScales)
            delete ptrScale;
        objAxis.m_arrOwnScales.clear();
        objAxis.m_ptrScale = nullptr;
    }

    static int Save(A& objAxis, KEL::KelElement* ptrElement, const std::string& strName, bool blnRecursive)
    {
        int intResult = objAxis.KvPlotItem::Save(ptrElement, strName, blnRecursive);
        auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
        fnStep(KEL::SetElementVal(ptrElement, "m_sngLB", objAxis.m_sngLB, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_sngUB", objAxis.m_sngUB, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_sngMajor", objAxis.m_sngMajor, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_sngMinor", objAxis.m_sngMinor, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_objFrame", objAxis.m_objFrame, true));
        fnStep(KEL::SetElementVal(ptrElement, "m_strFormat", objAxis.m_strFormat, blnRecursive));
        fnStep(KEL::SetElementVal(ptrElement, "m_strLabel", objAxis.m_strLabel, blnRecursive));
        // An axis without a scale writes none.
        if (objAxis.m_ptrScale)
            fnStep(KEL::SetElementVal(ptrElement, "m_ptrScale", objAxis.m_ptrScale, true));
        return intResult;
    }

    static int Load(A& objAxis, KEL::KelElement* ptrElement, const std::string& strName)
    {
        int intResult = objAxis.KvPlotItem::Load(ptrElement, strName);
        auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
        fnStep(KEL::GetElementVal(ptrElement, "m_sngLB", objAxis.m_sngLB));
        fnStep(KEL::GetElementVal(ptrElement, "m_sngUB", objAxis.m_sngUB));
        fnStep(KEL::GetElementVal(ptrElement, "m_sngMajor", objAxis.m_sngMajor));
        fnStep(KEL::GetElementVal(ptrElement, "m_sngMinor", objAxis.m_sngMinor));
        fnStep(KEL::GetElementVal(ptrElement, "m_objFrame", objAxis.m_objFrame));
        fnStep(KEL::GetElementVal(ptrElement, "m_strFormat", objAxis.m_strFormat));
        fnStep(KEL::GetElementVal(ptrElement, "m_strLabel", objAxis.m_strLabel));
        try {
            KEL::KelElement* ptrScaleElement = ptrElement->GetSubElement(std::string("m_ptrScale"));
            std::string strScaleType;
            if (ptrScaleElement && KEL::GetElementVal(ptrScaleElement, "m_objScaleType", strScaleType) == 1) {
                KvScaleBase* ptrScale = nullptr;
                if (strScaleType == "ScaleLogarithm")
                    ptrScale = new KvScaleLogarithm(&objAxis);
                else if (strScaleType == "ScalePower")
                    ptrScale = new KvScalePower(&objAxis);
                else
                    ptrScale = new KvScaleBase(&objAxis);
                Adopt(objAxis, ptrScale);
                objAxis.m_ptrScale = ptrScale;
            }
        } catch (...) {
            return -1;
        }
        fnStep(KEL::GetElementVal(ptrElement, "m_ptrScale", objAxis.m_ptrScale));
        return intResult;
    }
};

} // namespace KvChart
} // namespace KV
