/*
 * Puts a std::vector behind the container interface, with positions as keys. Each constructor goes
 * through init(), which sets the type code and name. Save() has the base write its part and then
 * writes the items by position; Load() has the base read its part and appends the items through
 * push_back(). push_back() and clear() hold the inherited lock while they change the vector,
 * whereas m_vecItems is public and can be reached without it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelbase/KelContainer.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A standard vector with the container interface, lock and archive. Growth
// is the standard vector's; an out-of-range position raises the standard
// out-of-range exception. Pointer items are not owned.
template <class T, int N>
class KELBASE_EXPORT StlVector : public KelContainer<unsigned int, 5, T, N> {
    using Base = KelContainer<unsigned int, 5, T, N>;

public:
    StlVector() { init(); }

    // init() runs after the base copy, so the type code and name are right whatever that copy
    // carried over.
    StlVector(const StlVector& objSrc) : Base(objSrc), m_vecItems(objSrc.m_vecItems) { init(); }

    StlVector& operator=(const StlVector& objSrc)
    {
        if (this != &objSrc) {
            Base::operator=(objSrc);
            m_vecItems = objSrc.m_vecItems;
        }
        return *this;
    }

    // Frees the slots only; for pointer items the objects pointed to stay alive.
    virtual ~StlVector() { m_vecItems.clear(); }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        Base::Save(ptrElement, strName, blnRecursive);
        std::string strNumDim("1");
        SetAttribIntNumDim(ptrElement, strNumDim);
        try {
            // One slot helper serves the whole loop, and each item is passed to it with its
            // position.
            typename Base::ItemSlots objSlots(ptrElement);
            for (uint32_t i = 0; i < m_vecItems.size(); ++i) {
                // The writer gets a copy, so it cannot replace the stored item. For a pointer type
                // only the pointer is copied, not the object behind it.
                T objCopy = m_vecItems[i];
                Base::SaveItem(objSlots, i, objCopy, blnRecursive);
            }
        } catch (...) {
            return -1;
        }
        return 1;
    }

    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        Base::Load(ptrElement, strName);
        unsigned int uintSubCount = static_cast<unsigned int>(ptrElement->CountSubElements());
        if (size() != uintSubCount)
            resize(uintSubCount);
        // Items go behind whatever the vector already holds: with 2 present and 3 handed over by
        // the base, it ends with 5. Call clear() first to replace the contents. The lock is taken
        // afresh for each item, not for the whole load.
        return Base::LoadPositionalItems(ptrElement, [this](T& objItem) { push_back(objItem); });
    }

    virtual unsigned int size() override { return static_cast<unsigned int>(m_vecItems.size()); }
    virtual unsigned int count() override { return size(); }
    // Nothing to do, since std::vector tracks its own item count.
    virtual void recount() override {}

    virtual void clear() override
    {
        KelSpinLockScope objScope(this->m_objLock);
        m_vecItems.clear();
    }

    // The reference holds only until the vector reallocates, which a later push_back() may cause.
    virtual T& at(unsigned int uintPos) override { return m_vecItems.at(uintPos); }
    virtual T& operator[](unsigned int uintPos) override { return m_vecItems.at(uintPos); }

    virtual bool isEmpty() const { return m_vecItems.empty(); }
    // Gives the item count, not the room allocated: after reserve(100) on an empty vector it is
    // still 0.
    virtual unsigned int capacity() const { return static_cast<unsigned int>(m_vecItems.size()); }
    // Does nothing. Load() calls it before appending, so a version that added default items would
    // leave them in front of the loaded ones.
    virtual void resize(unsigned int) {}
    virtual void reserve(unsigned int uintCount) { m_vecItems.reserve(uintCount); }

    void push_back(const T& objItem)
    {
        KelSpinLockScope objScope(this->m_objLock);
        m_vecItems.push_back(objItem);
    }

    std::vector<T> m_vecItems;

private:
    // The this-> prefix is needed because the base class depends on the template parameters, and
    // unqualified names are not looked up there.
    void init()
    {
        this->m_objType = STL_CONTAINER;
        this->m_strType = "StlVector";
    }
};

template <class T, int N>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, StlVector<T, N>& objVector, bool blnRecursive)
{
    // The type string names the same code that init() stores in m_objType.
    return SetContainerElementVal(ptrParent, strName, objVector, "STL_CONTAINER", blnRecursive);
}

template <class T, int N>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, StlVector<T, N>& objVector)
{
    return GetContainerElementVal(ptrParent, strName, objVector);
}

} // namespace KEL
