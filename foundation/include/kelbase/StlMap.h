/*
 * Wraps std::map so that it can be saved and loaded through the container interface. Save() lets
 * the base write its part, records a dimension count of 1 and then writes the entries in key
 * order. Load() lets the base read its part and inserts the pairs that LoadMapItems() hands to its
 * callback. The free functions at the end pass a map that is a named member of another object to
 * the shared container helpers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/Kel2DIndex.h"
#include "kelbase/Kel3DIndex.h"
#include "kelbase/KelContainer.h"
#include "kelbase/KelString.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A standard ordered map with the container interface and the map archive.
// Owners work on m_objMap directly. Unlike the vector it keeps the code
// KEL_CONTAINER that the container part sets. K needs a true ordering: the
// index types and KelString compare in ways that order nothing.
template <class K, int KT, class V, int VT>
class KELBASE_EXPORT StlMap : public KelContainer<K, KT, V, VT> {
    using Base = KelContainer<K, KT, V, VT>;

    // std::map needs a strict weak ordering. With the two-coordinate index, for example, (1,5) and
    // (2,3) each compare less than the other, so a tree built on that test could neither place nor
    // find keys reliably. Such a key is refused at compile time.
    static_assert(!std::is_same_v<K, Kel1DIndex> && !std::is_same_v<K, Kel2DIndex> && !std::is_same_v<K, Kel3DIndex> &&
                      !std::is_same_v<K, KelString>,
                  "the standard map needs a strict order; use KelMap or KelListMap for this key");

public:
    StlMap() { this->m_strType = "StlMap"; }

    // The type name is set again after the base copy, so it does not depend on what that copy
    // carries over.
    StlMap(const StlMap& objSrc) : Base(objSrc), m_objMap(objSrc.m_objMap) { this->m_strType = "StlMap"; }

    StlMap& operator=(const StlMap& objSrc)
    {
        if (this != &objSrc) {
            Base::operator=(objSrc);
            m_objMap = objSrc.m_objMap;
        }
        return *this;
    }

    // Only the map's own nodes are freed; when V is a pointer type, the objects pointed to stay
    // alive.
    virtual ~StlMap() { m_objMap.clear(); }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        Base::Save(ptrElement, strName, blnRecursive);
        std::string strNumDim("1");
        SetAttribIntNumDim(ptrElement, strNumDim);
        try {
            uint32_t i = 0;
            for (auto& entry : m_objMap) {
                // The key inside a map entry is const, so a modifiable copy is passed on and the
                // map's ordering cannot be disturbed. The running number follows key order: keys 3
                // and 7 are written as items 0 and 1.
                K objKey = entry.first;
                Base::SaveMapItem(ptrElement, i++, objKey, entry.second, blnRecursive);
            }
        } catch (...) {
            // An exception ends the loop with -1; nothing here takes back the items already
            // written.
            return -1;
        }
        return 1;
    }

    // A loaded key that is present keeps its present value.
    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        Base::Load(ptrElement, strName);
        // The map is not emptied first, so loading merges into the present entries. If the archive
        // repeats a key, the first one read wins.
        return Base::LoadMapItems(ptrElement, [this](K& objKey, V& objValue) { m_objMap.insert({objKey, objValue}); });
    }

    virtual unsigned int size() override { return static_cast<unsigned int>(m_objMap.size()); }
    virtual unsigned int count() override { return size(); }

    virtual void clear() override
    {
        KelSpinLockScope objScope(this->m_objLock);
        if (!m_objMap.empty())
            m_objMap.clear();
    }

    virtual bool isEmpty() const { return m_objMap.empty(); }

    std::map<K, V> m_objMap;
};

template <class K, int KT, class V, int VT>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, StlMap<K, KT, V, VT>& objMap, bool blnRecursive)
{
    // The type string names the same code that the class keeps from its container part.
    return SetContainerElementVal(ptrParent, strName, objMap, "KEL_CONTAINER", blnRecursive);
}

template <class K, int KT, class V, int VT>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, StlMap<K, KT, V, VT>& objMap)
{
    return GetContainerElementVal(ptrParent, strName, objMap);
}

} // namespace KEL
