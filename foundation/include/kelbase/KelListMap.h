#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "kelbase/KelContainer.h"
#include "kelbase/KelNodeChain.h"
#include "kelbase/KelListMapNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Unsorted map: entries in insertion order in a doubly linked list between
// two embedded sentinels, found by a linear search with the key's ==.
// Pointer values are not owned.
template <class K, int KT, class V, int VT>
class KELBASE_EXPORT KelListMap : public KelContainer<K, KT, V, VT> {
    using Base = KelContainer<K, KT, V, VT>;

public:
    using Node = KelListMapNode<K, V>;

    KelListMap() : m_ptrCursor(nullptr), m_uintCount(0)
    {
        m_objListPrinter.Set_blnPrintToFile(true);
        m_objListPrinter.Set_blnPrintToStream(false);
        m_objListPrinter.Set_blnPrintToTextEdit(false);
        m_objListPrinter.Set_strFileName(std::string("KelListMap.txt"));
        m_objListPrinter.Disable();
        this->m_strType = "KelListMap";
        linkSentinels();
    }

    // The copy owns nodes of its own holding copies of the keys and values.
    KelListMap(const KelListMap& objSrc)
        : Base(objSrc), m_objListPrinter(objSrc.m_objListPrinter), m_ptrCursor(nullptr), m_uintCount(0)
    {
        this->m_strType = "KelListMap";
        linkSentinels();
        appendAll(objSrc);
    }

    KelListMap& operator=(const KelListMap& objSrc)
    {
        if (this != &objSrc) {
            Base::operator=(objSrc);
            m_objListPrinter = objSrc.m_objListPrinter;
            clear();
            appendAll(objSrc);
        }
        return *this;
    }

    virtual ~KelListMap() { clear(); }

    // An empty map writes its container part only and answers 0.
    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        Base::Save(ptrElement, strName, blnRecursive);
        std::string strNumDim("1");
        SetAttribIntNumDim(ptrElement, strNumDim);
        try {
            if (size() == 0)
                return 0;
            uint32_t i = 0;
            begin();
            for (Node* ptrNode = next(); ptrNode && ptrNode != end(); ptrNode = next())
                Base::SaveMapItem(ptrElement, i++, ptrNode->m_objKey, ptrNode->m_objValue, blnRecursive);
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
        return Base::LoadMapItems(ptrElement, [this](K& objKey, V& objValue) { insert(objKey, objValue); });
    }

    virtual unsigned int size() override { return m_uintCount; }
    virtual unsigned int count() override { return m_uintCount; }

    virtual void recount() override
    {
        m_uintCount = KelNodeChain::Count(m_objHead, m_objTail);
    }

    virtual void clear() override
    {
        KelSpinLockScope objScope(this->m_objLock);
        KelNodeChain::Free(m_objHead, m_objTail);
        // A cursor on a freed node would make next() read freed memory.
        if (m_ptrCursor != &m_objHead && m_ptrCursor != &m_objTail)
            m_ptrCursor = nullptr;
        m_uintCount = 0;
    }

    virtual bool isEmpty() const { return m_uintCount == 0; }

    virtual K& atKey(unsigned int uintPos)
    {
        Base::ZeroKey(this->m_objDefaultKey);
        Node* ptrNode = nodeAt(uintPos);
        return ptrNode ? ptrNode->m_objKey : this->m_objDefaultKey;
    }

    virtual V& at(unsigned int uintPos)
    {
        Node* ptrNode = nodeAt(uintPos);
        return ptrNode ? ptrNode->m_objValue : this->m_objDefaultValue;
    }

    virtual V& operator[](unsigned int uintPos) { return at(uintPos); }

    // 1 a new entry was appended, 2 the value of an equal key was replaced
    // in place, -1 no node could be allocated.
    int insert(const K& objKey, const V& objValue)
    {
        trace("\nKelListMap::insert()\n");
        KelSpinLockScope objScope(this->m_objLock);
        trace("Check to see if already in map.\n");
        if (Node* ptrFound = find(objKey)) {
            ptrFound->m_objValue = objValue;
            return 2;
        }
        if (!appendNode(objKey, objValue))
            return -1;
        trace("Map size %02d\n", static_cast<int>(m_uintCount));
        return 1;
    }

    // Appends without looking for an equal key, for a caller that knows the
    // key is new: a search per insert costs N*N/2 comparisons for N keys.
    // 1 appended, -1 no node could be allocated.
    int append(const K& objKey, const V& objValue)
    {
        KelSpinLockScope objScope(this->m_objLock);
        return appendNode(objKey, objValue) ? 1 : -1;
    }

    Node* find(const K& objKey)
    {
        trace("KelListMap::find()\n");
        if (m_objHead.m_ptrNext == &m_objTail || m_uintCount == 0)
            return nullptr;
        trace("ListMap Contents\n");
        for (Node* ptrNode = m_objHead.m_ptrNext; ptrNode && ptrNode != &m_objTail; ptrNode = ptrNode->m_ptrNext) {
            if (objKey == ptrNode->m_objKey) {
                trace("MATCH FOUND!!!\n");
                return ptrNode;
            }
        }
        trace("KelListMap::end find()\n");
        return nullptr;
    }

    // 1 removed, 0 no entry has that key. The search, the unlinking and the
    // release all happen under the lock, so no other thread sees the node
    // half gone.
    int erase(const K& objKey)
    {
        KelSpinLockScope objScope(this->m_objLock);
        Node* ptrNode = find(objKey);
        if (!ptrNode)
            return 0;
        ptrNode->m_ptrPrev->m_ptrNext = ptrNode->m_ptrNext;
        ptrNode->m_ptrNext->m_ptrPrev = ptrNode->m_ptrPrev;
        if (m_ptrCursor == ptrNode)
            m_ptrCursor = nullptr;
        delete ptrNode;
        --m_uintCount;
        return 1;
    }

    Node* begin()
    {
        m_ptrCursor = &m_objHead;
        return m_ptrCursor;
    }

    // The end sentinel when the walk is over or the cursor is unset.
    Node* next()
    {
        if (!m_ptrCursor)
            return &m_objTail;
        m_ptrCursor = m_ptrCursor->m_ptrNext;
        return m_ptrCursor ? m_ptrCursor : &m_objTail;
    }

    Node* end() { return &m_objTail; }

    KelDebugPrinter& Get_objListPrinter() { return m_objListPrinter; }

private:
    template <class... Args>
    void trace(const char* szFormat, Args... args)
    {
        m_objListPrinter.DebugPrint(1, szFormat, args...);
    }

    void linkSentinels() { KelNodeChain::Link(m_objHead, m_objTail); }

    // A default key assigned from the given one, linked before the end
    // sentinel. Called under the lock.
    bool appendNode(const K& objKey, const V& objValue)
    {
        Node* ptrNew = new (std::nothrow) Node();
        if (!ptrNew)
            return false;
        ptrNew->m_objKey = objKey;
        ptrNew->m_objValue = objValue;
        ptrNew->m_ptrPrev = m_objTail.m_ptrPrev;
        m_objTail.m_ptrPrev->m_ptrNext = ptrNew;
        ptrNew->m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev = ptrNew;
        ++m_uintCount;
        return true;
    }

    void appendAll(const KelListMap& objSrc)
    {
        KelSpinLockScope objScope(this->m_objLock);
        for (const Node* ptrNode = objSrc.m_objHead.m_ptrNext; ptrNode && ptrNode != &objSrc.m_objTail;
             ptrNode = ptrNode->m_ptrNext)
            appendNode(ptrNode->m_objKey, ptrNode->m_objValue);
    }

    Node* nodeAt(unsigned int uintPos)
    {
        if (uintPos >= m_uintCount)
            return nullptr;
        Node* ptrNode = &m_objHead;
        for (uint32_t i = 0; i <= uintPos && ptrNode; ++i)
            ptrNode = ptrNode->m_ptrNext;
        return (ptrNode == &m_objTail) ? nullptr : ptrNode;
    }

    KelDebugPrinter m_objListPrinter;
    Node* m_ptrCursor;
    uint32_t m_uintCount;
    Node m_objTail;
    Node m_objHead;
};

template <class K, int KT, class V, int VT>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, KelListMap<K, KT, V, VT>& objMap,
                  bool blnRecursive)
{
    return SetContainerElementVal(ptrParent, strName, objMap, "KEL_CONTAINER", blnRecursive);
}

template <class K, int KT, class V, int VT>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, KelListMap<K, KT, V, VT>& objMap)
{
    return GetContainerElementVal(ptrParent, strName, objMap);
}

} // namespace KEL
