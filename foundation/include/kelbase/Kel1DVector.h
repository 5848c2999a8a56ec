#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "kelbase/KelContainer.h"
#include "kelbase/KelMemory.h"
#include "kelbase/KelVecNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Dynamic array in one block whose capacity always equals its count: every
// append grows the block by one slot, every erase shrinks it again. An empty
// vector points at the block embedded in itself and owns no memory.
template <class T, int N>
class KELBASE_EXPORT Kel1DVector : public KelContainer<unsigned int, 5, T, N> {
    using Base = KelContainer<unsigned int, 5, T, N>;
    using Block = KelVecNode<T>;

    static_assert(alignof(T) <= alignof(std::max_align_t), "vector blocks come from the plain heap functions");

public:
    class iterator {
    public:
        iterator() : m_ptrItem(nullptr) {}
        explicit iterator(T* ptrItem) : m_ptrItem(ptrItem) {}
        bool operator!=(const iterator& objOther) const { return m_ptrItem != objOther.m_ptrItem; }
        bool operator==(const iterator& objOther) const { return m_ptrItem == objOther.m_ptrItem; }
        T& operator*() const { return *m_ptrItem; }
        iterator& operator++()
        {
            ++m_ptrItem;
            return *this;
        }
        std::ptrdiff_t operator-(const iterator& objOther) const { return m_ptrItem - objOther.m_ptrItem; }

    private:
        T* m_ptrItem;
    };

    Kel1DVector() : m_ptrData(&m_objEmpty) { this->m_strType = "Kel1DVector"; }

    // The copy owns a block of its own.
    Kel1DVector(const Kel1DVector& objSrc) : Base(objSrc), m_ptrData(&m_objEmpty)
    {
        this->m_strType = "Kel1DVector";
        appendAll(objSrc);
    }

    Kel1DVector& operator=(const Kel1DVector& objSrc)
    {
        if (this != &objSrc) {
            Base::operator=(objSrc);
            clear();
            appendAll(objSrc);
        }
        return *this;
    }

    virtual ~Kel1DVector() { clear(); }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        Base::Save(ptrElement, strName, blnRecursive);
        std::string strNumDim("1");
        SetAttribIntNumDim(ptrElement, strNumDim);
        try {
            typename Base::ItemSlots objSlots(ptrElement);
            uint32_t i = 0;
            for (iterator it = begin(); it != end(); ++it) {
                T objCopy = *it;
                Base::SaveItem(objSlots, i++, objCopy, blnRecursive);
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
        return Base::LoadPositionalItems(ptrElement, [this](T& objItem) { push_back(objItem); });
    }

    virtual unsigned int size() override { return m_ptrData->m_uintCount; }
    virtual unsigned int count() override { return m_ptrData->m_uintCount; }
    virtual void recount() override {}

    virtual void clear() override
    {
        KelSpinLockScope objScope(this->m_objLock);
        if (m_ptrData == &m_objEmpty)
            return;
        destroyItems(0, m_ptrData->m_uintCount);
        qMemFree(m_ptrData);
        m_ptrData = &m_objEmpty;
    }

    virtual void* Get_ptrData() override { return nullptr; }

    virtual T& at(unsigned int uintPos) override
    {
        return uintPos < m_ptrData->m_uintCount ? m_ptrData->items()[uintPos] : this->m_objDefaultValue;
    }

    virtual T& operator[](unsigned int uintPos) override { return at(uintPos); }

    virtual bool isEmpty() const { return m_ptrData->m_uintCount == 0; }
    virtual unsigned int capacity() const { return m_ptrData->m_uintCapacity; }
    virtual void resize(unsigned int) {}
    virtual void reserve(unsigned int) {}

    virtual const T& at(unsigned int uintPos) const
    {
        return uintPos < m_ptrData->m_uintCount ? m_ptrData->items()[uintPos] : this->m_objDefaultValue;
    }

    virtual const T& operator[](unsigned int uintPos) const { return at(uintPos); }

    void append(T objItem)
    {
        KelSpinLockScope objScope(this->m_objLock);
        if (m_ptrData == &m_objEmpty) {
            void* ptrRaw = qMemAlloc(static_cast<unsigned int>(Block::BlockSize(1)));
            if (!ptrRaw)
                return;
            m_ptrData = new (ptrRaw) Block();
        }
        uint32_t uintOld = m_ptrData->m_uintCount;
        if (uintOld != 0 && !moveToBlock(uintOld + 1))
            return;
        new (m_ptrData->items() + uintOld) T(std::move(objItem));
        m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintOld + 1;
    }

    void push_back(T objItem) { append(std::move(objItem)); }

    iterator begin() { return iterator(m_ptrData->items()); }
    iterator end() { return iterator(m_ptrData->items() + m_ptrData->m_uintCount); }

    // An empty vector answers with the default value: its block holds no item.
    T& front() { return m_ptrData->m_uintCount ? m_ptrData->items()[0] : this->m_objDefaultValue; }

    T& back()
    {
        uint32_t uintCount = m_ptrData->m_uintCount;
        return uintCount ? m_ptrData->items()[uintCount - 1] : this->m_objDefaultValue;
    }

    // Removes the item at the iterator; the items behind it move down one
    // place. Returns an iterator at the same position of the new block. An
    // iterator outside the items changes nothing and gives end().
    iterator erase(iterator it)
    {
        KelSpinLockScope objScope(this->m_objLock);
        std::ptrdiff_t intIndex = it - begin();
        if (intIndex < 0 || static_cast<std::size_t>(intIndex) >= m_ptrData->m_uintCount)
            return end();
        eraseAt(static_cast<uint32_t>(intIndex));
        return iterator(m_ptrData->items() + intIndex);
    }

    // The first position is found under the lock: an append on another
    // thread may move the block between reading begin() and erasing.
    void pop_front()
    {
        KelSpinLockScope objScope(this->m_objLock);
        if (m_ptrData->m_uintCount != 0)
            eraseAt(0);
    }

private:
    void appendAll(const Kel1DVector& objSrc)
    {
        for (unsigned int i = 0; i < objSrc.m_ptrData->m_uintCount; ++i)
            push_back(objSrc.at(i));
    }

    void destroyItems(uint32_t uintFrom, uint32_t uintTo)
    {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            T* ptrItems = m_ptrData->items();
            for (uint32_t i = uintTo; i > uintFrom; --i)
                ptrItems[i - 1].~T();
        }
    }

    // Puts the current items into a block of the given number of slots.
    // Byte-copyable items move with the reallocation itself; class items are
    // moved into a new block by their own move operations. On failure the
    // old block and its items stay.
    bool moveToBlock(uint32_t uintSlots)
    {
        unsigned int uintBytes = static_cast<unsigned int>(Block::BlockSize(uintSlots));
        if constexpr (std::is_trivially_copyable_v<T>) {
            void* ptrRaw = qMemReAlloc(m_ptrData, uintBytes);
            if (!ptrRaw)
                return false;
            m_ptrData = static_cast<Block*>(ptrRaw);
        } else {
            void* ptrRaw = qMemAlloc(uintBytes);
            if (!ptrRaw)
                return false;
            Block* ptrNew = new (ptrRaw) Block();
            uint32_t uintCount = m_ptrData->m_uintCount;
            T* ptrOld = m_ptrData->items();
            T* ptrTo = ptrNew->items();
            for (uint32_t i = 0; i < uintCount; ++i) {
                new (ptrTo + i) T(std::move(ptrOld[i]));
                ptrOld[i].~T();
            }
            ptrNew->m_uintCount = uintCount;
            ptrNew->m_uintCapacity = m_ptrData->m_uintCapacity;
            qMemFree(m_ptrData);
            m_ptrData = ptrNew;
        }
        return true;
    }

    // Called under the lock with a position holding an item.
    void eraseAt(uint32_t uintIndex)
    {
        uint32_t uintCount = m_ptrData->m_uintCount;
        T* ptrItems = m_ptrData->items();
        for (uint32_t i = uintIndex + 1; i < uintCount; ++i) {
            ptrItems[i - 1].~T();
            new (ptrItems + i - 1) T(std::move(ptrItems[i]));
        }
        shrink(1);
    }

    // Called under the lock: destroys the last n items and keeps one spare
    // slot beyond the rest, zero-filled.
    void shrink(uint32_t uintRemove)
    {
        uint32_t uintRest = m_ptrData->m_uintCount - uintRemove;
        destroyItems(uintRest, m_ptrData->m_uintCount);
        m_ptrData->m_uintCount = uintRest;
        moveToBlock(uintRest + 1);
        m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintRest;
        std::memset(static_cast<void*>(m_ptrData->items() + uintRest), 0, sizeof(T));
    }

    Block m_objEmpty;
    Block* m_ptrData;
};

template <class T, int N>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, Kel1DVector<T, N>& objVector, bool blnRecursive)
{
    return SetContainerElementVal(ptrParent, strName, objVector, "KEL_CONTAINER", blnRecursive);
}

template <class T, int N>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, Kel1DVector<T, N>& objVector)
{
    return GetContainerElementVal(ptrParent, strName, objVector);
}

} // namespace KEL
