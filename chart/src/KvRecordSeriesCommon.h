#pragma once

#include <string>

#include "KvSeriesArchive.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelMath.h"
#include "kvchart/KvPlotItem.h"

// What the bar, column and pie series share: a vector of value records with
// a spare one past the end, copied, rounded and archived the same way.
namespace KV {
namespace KvChart {

template <class S>
class KvRecordSeriesCommon : public KvSeriesArchive<S> {
public:
    static void CopyRecords(S& objTarget, const S& objSource)
    {
        objTarget.m_arrObjPoints.clear();
        for (const auto& objRecord : objSource.m_arrObjPoints.m_vecItems)
            objTarget.m_arrObjPoints.push_back(objRecord);
    }

    static auto& At(S& objSeries, unsigned int uintIndex)
    {
        if (uintIndex >= objSeries.m_arrObjPoints.size())
            return objSeries.m_objSpareRecord;
        return objSeries.m_arrObjPoints.at(uintIndex);
    }

    static void Round(S& objSeries, int intDigits)
    {
        const unsigned int uintDigits = intDigits < 0 ? 0u : static_cast<unsigned int>(intDigits);
        for (auto& objRecord : objSeries.m_arrObjPoints.m_vecItems)
            objRecord.m_dblVal = KEL::Math::hround(objRecord.m_dblVal, uintDigits);
    }
};

} // namespace KvChart
} // namespace KV
