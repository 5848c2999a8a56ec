/*
 * Gives the map a three-coordinate key and its own type name, and routes matrix members through
 * the shared container archive functions.
 */
#pragma once

#include <string>

#include "kelbase/Kel3DIndex.h"
#include "kelbase/KelMap.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Sparse 3-D matrix: a tree map keyed by (x, y, z).
template <class T, int N>
class KELBASE_EXPORT Kel3DMatrix : public KelMap<Kel3DIndex, 20, T, N> {
public:
    Kel3DMatrix() { this->m_strType = "Kel3DMatrix"; }
    virtual ~Kel3DMatrix() { this->clear(); }
};

template <class T, int N>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, Kel3DMatrix<T, N>& objMatrix, bool blnRecursive)
{
    // Without blnRecursive only the type attributes are written, no entries.
    return SetContainerElementVal(ptrParent, strName, objMatrix, "KEL_CONTAINER", blnRecursive);
}

template <class T, int N>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, Kel3DMatrix<T, N>& objMatrix)
{
    // Gives 0 and leaves the matrix untouched when the parent is null or lacks the named element.
    return GetContainerElementVal(ptrParent, strName, objMatrix);
}

} // namespace KEL
