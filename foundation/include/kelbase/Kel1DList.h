/*
 * Keeps a sequence in which items are added or removed at either end without moving the others,
 * while access by position walks from the head. Adding always goes through push_back, also when
 * the list is copied, assigned or loaded, so links and count are kept in one place; single items
 * leave through unlinkAndDelete. The calls that change the chain take the lock of the container,
 * whereas reading and moving the cursor do not. To walk the items, call begin() and then next()
 * until it gives end() or null.
 */
#pragma once

#include <cstdint>
#include <string>

#include "kelbase/KelContainer.h"
#include "kelbase/KelNodeChain.h"
#include "kelbase/KelListNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Doubly linked list between two embedded sentinels, walked with a cursor
// kept in the list. Items are held by value; pointer items are not owned.
template <class T, int N>
class KELBASE_EXPORT Kel1DList : public KelContainer<unsigned int, 5, T, N> {
    using Base = KelContainer<unsigned int, 5, T, N>;

public:
    using Node = KelListNode<T>;

    Kel1DList() : m_ptrCursor(nullptr), m_uintCount(0)
    {
        this->m_strType = "Kel1DList";
        linkSentinels();
    }

    // The copy builds nodes of its own holding copies of the items.
    Kel1DList(const Kel1DList& objSrc) : Base(objSrc), m_ptrCursor(nullptr), m_uintCount(0)
    {
        // The cursor of the source is not taken over, since it points into the other list.
        this->m_strType = "Kel1DList";
        linkSentinels();
        appendAll(objSrc);
    }

    Kel1DList& operator=(const Kel1DList& objSrc)
    {
        // Assigning a list to itself must stop here, because clear() would free the very nodes
        // that are to be copied.
        if (this != &objSrc) {
            Base::operator=(objSrc);
            // The old items have to go first; appendAll only adds at the end.
            clear();
            appendAll(objSrc);
        }
        return *this;
    }

    // Only the item nodes need freeing, as the sentinels are members and go with the list.
    virtual ~Kel1DList() { clear(); }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        // The result is 0 without an element, 1 when done and -1 when writing an item throws.
        if (!ptrElement)
            return 0;
        Base::Save(ptrElement, strName, blnRecursive);
        std::string strNumDim("1");
        SetAttribIntNumDim(ptrElement, strNumDim);
        try {
            // Items are saved from head to tail under the positions 0, 1, 2 and so on.
            typename Base::ItemSlots objSlots(ptrElement);
            uint32_t i = 0;
            for (Node* ptrNode = m_objHead.m_ptrNext; ptrNode && ptrNode != &m_objTail; ptrNode = ptrNode->m_ptrNext)
                Base::SaveItem(objSlots, i++, ptrNode->m_objItem, blnRecursive);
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
        // Each item read is appended by push_back, so it ends up behind those already in the list.
        return Base::LoadPositionalItems(ptrElement, [this](T& objItem) { push_back(objItem); });
    }

    virtual unsigned int size() override { return m_uintCount; }
    virtual unsigned int count() override { return m_uintCount; }

    virtual void recount() override
    {
        // Replaces the kept count with the number of nodes found by walking the chain.
        m_uintCount = KelNodeChain::Count(m_objHead, m_objTail);
    }

    virtual void clear() override
    {
        KelSpinLockScope objScope(this->m_objLock);
        KelNodeChain::Free(m_objHead, m_objTail);
        // A cursor on a freed node would make next() read freed memory.
        if (m_ptrCursor != &m_objHead && m_ptrCursor != &m_objTail)
            m_ptrCursor = nullptr;
        // A count of 0 also makes the next push_back link the sentinels to each other again.
        m_uintCount = 0;
    }

    virtual T& at(unsigned int uintPos) override
    {
        // Every call walks from the head, so a loop over positions costs quadratic time. Out of
        // range gives a reference to the default value held by the list, and writing through it
        // would show up in later misses.
        Node* ptrNode = nodeAt(uintPos);
        return ptrNode ? ptrNode->m_objItem : this->m_objDefaultValue;
    }

    virtual T& operator[](unsigned int uintPos) override { return at(uintPos); }

    virtual bool isEmpty() const { return m_uintCount == 0; }

    Node* begin()
    {
        // This is the sentinel before the first item and carries no item. With items 7 and 8,
        // next() gives 7, then 8, then end().
        m_ptrCursor = &m_objHead;
        return m_ptrCursor;
    }

    Node* next()
    {
        // The cursor is null before the first begin() and after its own node was removed, so the
        // walk ends until begin() is called again.
        if (!m_ptrCursor)
            return nullptr;
        m_ptrCursor = m_ptrCursor->m_ptrNext;
        return m_ptrCursor;
    }

    Node* end() { return &m_objTail; }

    T& front()
    {
        Node* ptrFirst = m_objHead.m_ptrNext;
        // An empty list gives the default value, as at() does for a position out of range.
        if (!ptrFirst || ptrFirst == &m_objTail)
            return this->m_objDefaultValue;
        return ptrFirst->m_objItem;
    }

    T& back()
    {
        Node* ptrLast = m_objTail.m_ptrPrev;
        if (!ptrLast || ptrLast == &m_objHead)
            return this->m_objDefaultValue;
        return ptrLast->m_objItem;
    }

    void push_back(T objItem)
    {
        KelSpinLockScope objScope(this->m_objLock);
        // Sets the links up before they are read below, since the tail must have a node before it.
        if (m_uintCount == 0)
            linkSentinels();
        Node* ptrNode = new Node(objItem);
        // In an empty list this is the head sentinel, so the first item needs no case of its own.
        Node* ptrLast = m_objTail.m_ptrPrev;
        ptrLast->m_ptrNext = ptrNode;
        ptrNode->m_ptrPrev = ptrLast;
        ptrNode->m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev = ptrNode;
        ++m_uintCount;
    }

    void pop_front()
    {
        KelSpinLockScope objScope(this->m_objLock);
        Node* ptrFirst = m_objHead.m_ptrNext;
        // Popping an empty list does nothing.
        if (!ptrFirst || ptrFirst == &m_objTail || !ptrFirst->m_ptrNext)
            return;
        unlinkAndDelete(ptrFirst);
    }

    void pop_back()
    {
        KelSpinLockScope objScope(this->m_objLock);
        Node* ptrLast = m_objTail.m_ptrPrev;
        if (!ptrLast || ptrLast == &m_objHead || !ptrLast->m_ptrPrev)
            return;
        unlinkAndDelete(ptrLast);
    }

    // 1 done, -1 out of range.
    int erase(unsigned int uintPos)
    {
        // The lock covers both the search and the unlinking, so no other locked change can move
        // the position in between. nodeAt takes no lock itself.
        KelSpinLockScope objScope(this->m_objLock);
        Node* ptrNode = nodeAt(uintPos);
        if (!ptrNode || !ptrNode->m_ptrPrev || !ptrNode->m_ptrNext)
            return -1;
        unlinkAndDelete(ptrNode);
        return 1;
    }

    int removeAt(unsigned int uintPos) { return erase(uintPos); }

private:
    void linkSentinels() { KelNodeChain::Link(m_objHead, m_objTail); }

    // The item node at a 0-based position, walking from the head; null when
    // out of range.
    Node* nodeAt(unsigned int uintPos)
    {
        // The position is unsigned, so this one comparison also covers the empty list.
        if (!m_objHead.m_ptrNext || uintPos >= m_uintCount)
            return nullptr;
        Node* ptrNode = &m_objHead;
        // The walk starts on the head sentinel and so takes one step more than the position: one
        // for 0, three for 2.
        for (uint32_t i = 0; i <= uintPos; ++i) {
            if (!ptrNode)
                return nullptr;
            ptrNode = ptrNode->m_ptrNext;
        }
        if (ptrNode == &m_objTail)
            return nullptr;
        return ptrNode;
    }

    // Called under the lock with an item node whose both links are set.
    void unlinkAndDelete(Node* ptrNode)
    {
        // Both neighbours exist even for the first and the last item, because the sentinels stand
        // at the ends.
        ptrNode->m_ptrPrev->m_ptrNext = ptrNode->m_ptrNext;
        ptrNode->m_ptrNext->m_ptrPrev = ptrNode->m_ptrPrev;
        // The cursor is cleared and not moved on, so erasing the current item ends a running walk.
        if (m_ptrCursor == ptrNode)
            m_ptrCursor = nullptr;
        delete ptrNode;
        --m_uintCount;
    }

    void appendAll(const Kel1DList& objSrc)
    {
        // Each push_back locks this list for one item. The source is not locked, so it must not
        // change meanwhile.
        for (const Node* ptrNode = objSrc.m_objHead.m_ptrNext; ptrNode && ptrNode != &objSrc.m_objTail;
             ptrNode = ptrNode->m_ptrNext)
            push_back(ptrNode->m_objItem);
    }

    Node* m_ptrCursor;
    uint32_t m_uintCount;
    // The first and last nodes point at these members, so their links are valid for this object
    // alone and a copy has to link its own.
    Node m_objTail;
    Node m_objHead;
};

template <class T, int N>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, Kel1DList<T, N>& objList, bool blnRecursive)
{
    return SetContainerElementVal(ptrParent, strName, objList, "KEL_CONTAINER", blnRecursive);
}

template <class T, int N>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, Kel1DList<T, N>& objList)
{
    return GetContainerElementVal(ptrParent, strName, objList);
}

} // namespace KEL
