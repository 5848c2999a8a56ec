#pragma once

#include <cstdint>
#include <string>

#include "kelbase/Kel2DIndex.h"
#include "kelbase/KelMap.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Sparse 2-D array: a tree map keyed by (x, y).
template <class T, int N>
class KELBASE_EXPORT Kel2DArray : public KelMap<Kel2DIndex, 20, T, N> {
public:
    Kel2DArray() { this->m_strType = "Kel2DArray"; }
    virtual ~Kel2DArray() { this->clear(); }

    // Smallest and largest x of the keys; 0 and 0 when empty.
    void GetXRange(long& lngMin, long& lngMax) { range(&Kel2DIndex::m_lngX, lngMin, lngMax); }
    void GetYRange(long& lngMin, long& lngMax) { range(&Kel2DIndex::m_lngY, lngMin, lngMax); }

private:
    // Every position is reached through atKey, as the table models expect.
    void range(long Kel2DIndex::*ptrCoord, long& lngMin, long& lngMax)
    {
        if (this->size() == 0)
            lngMin = lngMax = 0;
        lngMin = lngMax = this->atKey(0).*ptrCoord;
        for (uint32_t i = 0; i < this->m_uintCount; ++i) {
            long lngValue = this->atKey(i).*ptrCoord;
            if (lngValue < lngMin)
                lngMin = lngValue;
            if (lngValue > lngMax)
                lngMax = lngValue;
        }
    }
};

template <class T, int N>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, Kel2DArray<T, N>& objArray, bool blnRecursive)
{
    return SetContainerElementVal(ptrParent, strName, objArray, "KEL_CONTAINER", blnRecursive);
}

template <class T, int N>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, Kel2DArray<T, N>& objArray)
{
    return GetContainerElementVal(ptrParent, strName, objArray);
}

} // namespace KEL
