#pragma once

#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kvchart/KvPlotItem.h"

// Every series archives its item part, then its points or value records
// under one name.
namespace KV {
namespace KvChart {

template <class S>
class KvSeriesArchive {
public:
    static int Save(S& objSeries, KEL::KelElement* ptrElement, const std::string& strName, bool blnRecursive)
    {
        const int intResult = objSeries.KvPlotItem::Save(ptrElement, strName, blnRecursive);
        return KEL::CombineResult(
            intResult, KEL::SetElementVal(ptrElement, "m_arrObjPoints", objSeries.m_arrObjPoints, blnRecursive));
    }

    static int Load(S& objSeries, KEL::KelElement* ptrElement, const std::string& strName)
    {
        const int intResult = objSeries.KvPlotItem::Load(ptrElement, strName);
        return KEL::CombineResult(intResult,
                                  KEL::GetElementVal(ptrElement, "m_arrObjPoints", objSeries.m_arrObjPoints));
    }
};

} // namespace KvChart
} // namespace KV
