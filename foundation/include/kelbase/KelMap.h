/*
 * Implements a map whose nodes sit in two structures at once: a balanced search tree and a doubly
 * linked chain in key order. An insert looks for an equal key in the tree, links a new node into
 * the chain, hangs it in the tree and then rebalances, all under the lock. Walking, positions and
 * saving use the chain alone, and rotations change tree links only, so they never disturb that
 * order. The chain is also what frees the nodes; the tree merely points to them. One cursor,
 * stored in the map, serves begin(), next() and Save().
 */
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <type_traits>

#include "kelbase/KelContainer.h"
#include "kelbase/KelNodeChain.h"
#include "kelbase/KelMapNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Ordered map: every entry is a node of an AVL tree (placing new keys) and of
// a chain in key order between two embedded nodes (iteration, positions,
// saving). Keys are compared only with ==, > and <= of K. Entries leave the
// map only through clear and destruction.
template <class K, int KT, class V, int VT>
class KELBASE_EXPORT KelMap : public KelContainer<K, KT, V, VT> {
    using Base = KelContainer<K, KT, V, VT>;

public:
    using Node = KelMapNode<K, V>;

    KelMap() : m_ptrRoot(nullptr), m_ptrCursor(nullptr), m_uintCount(0)
    {
        // The two sentinels must be joined before the first insert, which starts its walk at the
        // head's next link.
        KelNodeChain::Link(m_objHead, m_objTail);
        this->m_strType = "KelMap";
        this->m_objPrinter.Set_strFileName(std::string("KelMap.txt"));
        this->m_objPrinter.Set_blnPrintToFile(true);
        this->m_objPrinter.Disable();
    }

    // Nodes belong to one map: no copies.
    KelMap(const KelMap&) = delete;
    KelMap& operator=(const KelMap&) = delete;

    virtual ~KelMap() { clear(); }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        Base::Save(ptrElement, strName, blnRecursive);
        std::string strNumDim("1");
        SetAttribIntNumDim(ptrElement, strNumDim);
        try {
            uint32_t i = 0;
            // Saving walks with the map's own cursor, so a walk the caller had in progress loses
            // its place.
            begin();
            for (Node* ptrNode = next(); ptrNode && ptrNode != end(); ptrNode = next())
                Base::SaveMapItem(ptrElement, i++, ptrNode->m_objKey, ptrNode->m_objValue, blnRecursive);
        } catch (...) {
            // Items written before the exception are not taken back out of the element.
            return -1;
        }
        return 1;
    }

    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        Base::Load(ptrElement, strName);
        // Each item goes through insert(), so the tree and the chain are rebuilt together and a
        // repeated key keeps the value read last.
        return Base::LoadMapItems(ptrElement, [this](K& objKey, V& objValue) { insert(objKey, objValue); });
    }

    virtual unsigned int size() override { return m_ptrRoot ? m_uintCount : 0; }
    virtual unsigned int count() override { return size(); }

    virtual void recount() override
    {
        // Without a root the stored count is left alone, since size() answers 0 in that case
        // anyway.
        if (!m_ptrRoot)
            return;
        m_uintCount = KelNodeChain::Count(m_objHead, m_objTail);
    }

    virtual void clear() override
    {
        KelSpinLockScope objScope(this->m_objLock);
        KelNodeChain::Free(m_objHead, m_objTail);
        // A cursor on a freed node would make next() read freed memory.
        if (m_ptrCursor != &m_objHead && m_ptrCursor != &m_objTail)
            m_ptrCursor = nullptr;
        // The tree shares its nodes with the chain just freed, so the root has to be dropped with
        // them or the next insert would search freed memory.
        m_ptrRoot = nullptr;
        m_uintCount = 0;
    }

    virtual bool isEmpty() const { return !m_ptrRoot || m_uintCount == 0; }

    // Positions count from 0 in key order. A position at or past the count yields a reference to
    // the map's shared default value, and each call walks the chain from its start.
    virtual V& at(unsigned int uintPos)
    {
        Node* ptrNode = nodeAt(uintPos);
        return ptrNode ? ptrNode->m_objValue : this->m_objDefaultValue;
    }

    // The default key is zeroed on every call, so an out-of-range answer is
    // always the zero key.
    virtual K& atKey(unsigned int uintPos)
    {
        Base::ZeroKey(this->m_objDefaultKey);
        Node* ptrNode = nodeAt(uintPos);
        return ptrNode ? ptrNode->m_objKey : this->m_objDefaultKey;
    }

    virtual V& operator[](unsigned int uintPos) { return at(uintPos); }

    // 1 a node was added, 2 the key was present and its value replaced,
    // -1 no node could be allocated.
    int insert(const K& objKey, const V& objValue)
    {
        trace("\nKelMap::insert()\n");
        KelSpinLockScope objScope(this->m_objLock);
        if (m_ptrRoot) {
            if (Node* ptrFound = findNode(m_ptrRoot, objKey)) {
                trace("existing node, updating item\n");
                // Only the value changes: the node keeps its place in chain and tree, and the
                // count stays the same.
                ptrFound->m_objValue = objValue;
                return 2;
            }
        }
        trace("Insert into the Linked List\n");
        // Stops at the first entry whose key is not smaller than the new one. With 10, 20, 30 in
        // the chain, 25 stops at 30 and is linked between 20 and 30; 40 stops at the tail and goes
        // last. The tail is tested first, so its key is never compared.
        Node* ptrStop = m_objHead.m_ptrNext;
        while (ptrStop != &m_objTail && objKey > ptrStop->m_objKey)
            ptrStop = ptrStop->m_ptrNext;
        trace("Insert point found ptrCursor %p\n", static_cast<void*>(ptrStop));
        trace("ptrHead %p ptrEnd %p\n", static_cast<void*>(&m_objHead), static_cast<void*>(&m_objTail));
        trace("keyHead %d keyEnd %d\n", traceKey(m_objHead.m_objKey), traceKey(m_objTail.m_objKey));

        Node* ptrNew = new (std::nothrow) Node();
        // Nothing has been linked yet, so a failed allocation leaves the map as it was.
        if (!ptrNew)
            return -1;
        ptrNew->m_objKey = objKey;
        ptrNew->m_objValue = objValue;
        trace("NEW Node Created %p\n", static_cast<void*>(ptrNew));

        // The head sentinel guarantees a predecessor even when the new key is the smallest.
        Node* ptrPrev = ptrStop->m_ptrPrev;
        trace("step01: ptrBegin %p \n", static_cast<void*>(ptrPrev));
        ptrPrev->m_ptrNext = ptrNew;
        ptrNew->m_ptrPrev = ptrPrev;
        trace("step02 ptrCursor %p\n", static_cast<void*>(ptrStop));
        ptrNew->m_ptrNext = ptrStop;
        ptrStop->m_ptrPrev = ptrNew;
        trace("step03\n");
        ++m_uintCount;

        trace("Insert it into the tree\n");
        if (!m_ptrRoot) {
            m_ptrRoot = ptrNew;
        } else if (insertNode(m_ptrRoot, ptrNew)) {
            trace("update sync tree\n");
            updateSyncTree();
        }
        return 1;
    }

    // Places the cursor before the first entry, so next() has to be called to reach it. With keys
    // 5 and 9 the calls to next() give 5, then 9, then end().
    Node* begin()
    {
        m_ptrCursor = &m_objHead;
        return m_ptrCursor;
    }

    Node* next()
    {
        if (!m_ptrCursor)
            return nullptr;
        m_ptrCursor = m_ptrCursor->m_ptrNext;
        return m_ptrCursor;
    }

    Node* end() { return &m_objTail; }

    Node* Get_ptrRoot() { return m_ptrRoot; }

protected:
    // Pre-order search of the whole tree for a key equal to the given one.
    Node* findNode(Node* ptrNode, const K& objKey)
    {
        if (!ptrNode)
            return nullptr;
        if (objKey == ptrNode->m_objKey)
            return ptrNode;
        // The order of the keys is not used to rule out a branch, so an absent key costs a visit
        // to every node.
        if (Node* ptrFound = findNode(ptrNode->m_ptrLeft, objKey))
            return ptrFound;
        return findNode(ptrNode->m_ptrRight, objKey);
    }

    // Plain search-tree descent: left when the new key <= the node's key.
    int insertNode(Node* ptrNode, Node* ptrNew)
    {
        while (ptrNode) {
            // A reference to the parent's own link, so assigning to it below hangs the new node in
            // the tree.
            Node*& ptrChild = (ptrNew->m_objKey <= ptrNode->m_objKey) ? ptrNode->m_ptrLeft : ptrNode->m_ptrRight;
            if (!ptrChild) {
                ptrChild = ptrNew;
                ptrNew->m_ptrParent = ptrNode;
                return 1;
            }
            ptrNode = ptrChild;
        }
        return 0;
    }

    void updateSyncTree()
    {
        if (!m_ptrRoot)
            return;
        trace("calc node height...\n");
        // Heights come first because rebalance() decides from the stored balances and does not
        // compute them.
        recalcHeights(m_ptrRoot);
        trace("tree rebalancing...\n");
        rebalance(m_ptrRoot);
    }

    int recalcHeights(Node* ptrNode)
    {
        if (!ptrNode)
            return 0;
        trace("node height before...\n");
        getNodeHeight(ptrNode);
        trace("node height after...\n");
        return ptrNode->m_intBalance;
    }

    // Rotates at the first unbalanced node met in pre-order and starts over
    // from the root after each rotation.
    void rebalance(Node* ptrNode)
    {
        trace("ptrCurrent->m_intBalance... %d\n", ptrNode->m_intBalance);
        // Balance is left height minus right height; -1, 0 and 1 are accepted and the search moves
        // on to the children.
        if (ptrNode->m_intBalance >= -1 && ptrNode->m_intBalance <= 1) {
            if (ptrNode->m_ptrLeft) {
                trace("Recursive LEFT...\n");
                rebalance(ptrNode->m_ptrLeft);
            }
            if (ptrNode->m_ptrRight) {
                trace("Recursive RIGHT...\n");
                rebalance(ptrNode->m_ptrRight);
            }
            return;
        }
        if (ptrNode->m_intBalance >= 2) {
            trace("Left m_intBalance... %d\n", ptrNode->m_ptrLeft->m_intBalance);
            // Adding 30, 20, 10 gives 30 a balance of 2 and 20 a balance of 1, so one rotation is
            // enough. Adding 30, 10, 20 gives 10 a balance of -1 and needs the double one. There
            // the left child surely has a right child: its height is at least 2 and its left side
            // is not the taller.
            if (ptrNode->m_ptrLeft->m_intBalance > 0) {
                trace("rotateLeftLeft...\n");
                rotateLeftLeft(ptrNode);
            } else {
                trace("rotateLeftRight...\n");
                rotateLeftRight(ptrNode);
            }
        } else {
            trace("Right m_intBalance... %d\n", ptrNode->m_ptrRight->m_intBalance);
            // Mirror case: 10, 20, 30 leaves 20 at -1 and takes the single rotation, while 10, 30,
            // 20 leaves 30 at 1 and takes the double one.
            if (ptrNode->m_ptrRight->m_intBalance < 0) {
                trace("rotateRightRight...\n");
                rotateRightRight(ptrNode);
            } else {
                trace("rotateRightLeft...\n");
                rotateRightLeft(ptrNode);
            }
        }
        trace("rotation success, recalc heights...\n");
        // Rotations move links but leave the stored heights stale, so they are computed again for
        // the whole tree before the next decision.
        recalcHeights(m_ptrRoot);
        rebalance(m_ptrRoot);
    }

    void rotateLeftLeft(Node* ptrA)
    {
        trace("KelMap::rotateLeftLeft()\n");
        Node* ptrB = ptrA->m_ptrLeft;
        // Must come first, since it reads A's parent, which the last step overwrites. B's right
        // subtree, with keys between B and A, then moves under A before A takes its slot; the
        // other order would lose it. For 30, 20, 10 the result is 20 above 10 and 30.
        takePlace(ptrA, ptrB);
        setLeft(ptrA, ptrB->m_ptrRight);
        setRight(ptrB, ptrA);
    }

    void rotateRightRight(Node* ptrA)
    {
        trace("KelMap::rotateRightRight()\n");
        Node* ptrB = ptrA->m_ptrRight;
        takePlace(ptrA, ptrB);
        setRight(ptrA, ptrB->m_ptrLeft);
        setLeft(ptrB, ptrA);
    }

    void rotateLeftRight(Node* ptrA)
    {
        trace("KelMap::rotateLeftRight()\n");
        Node* ptrB = ptrA->m_ptrLeft;
        Node* ptrC = ptrB->m_ptrRight;
        // C rises above both others. Its left subtree holds keys between B and C and goes to B's
        // right; its right subtree holds keys between C and A and goes to A's left. Both are moved
        // before C's own links are overwritten. With A 30, B 10 and C 20, the result is 20 above
        // 10 and 30.
        takePlace(ptrA, ptrC);
        setRight(ptrB, ptrC->m_ptrLeft);
        setLeft(ptrA, ptrC->m_ptrRight);
        setLeft(ptrC, ptrB);
        setRight(ptrC, ptrA);
    }

    void rotateRightLeft(Node* ptrA)
    {
        trace("KelMap::rotateRightLeft()\n");
        Node* ptrB = ptrA->m_ptrRight;
        Node* ptrC = ptrB->m_ptrLeft;
        // The mirror image: with A 10, B 30 and C 20, C ends up above A on its left and B on its
        // right.
        takePlace(ptrA, ptrC);
        setRight(ptrA, ptrC->m_ptrLeft);
        setLeft(ptrB, ptrC->m_ptrRight);
        setLeft(ptrC, ptrA);
        setRight(ptrC, ptrB);
    }

    Node* m_ptrRoot;
    Node* m_ptrCursor;
    uint32_t m_uintCount;
    // Both sentinels are members rather than heap nodes, so their addresses hold as long as the
    // map does and they are not counted as entries.
    Node m_objTail;
    Node m_objHead;

private:
    template <class... Args>
    void trace(const char* szFormat, Args... args)
    {
        this->m_objPrinter.DebugPrint(1, szFormat, args...);
    }

    // Only integral keys can go through "%d"; others print 0.
    static int traceKey(const K& objKey)
    {
        if constexpr (std::is_integral_v<K>)
            return static_cast<int>(objKey);
        else
            return 0;
    }

    // Sets heights and balance of every node under the given one; returns
    // its height (a leaf has 1).
    static int32_t getNodeHeight(Node* ptrNode)
    {
        if (!ptrNode)
            return 0;
        // Children are measured before their parent. In the chain 30, 20, 10 leaning left, 10 has
        // height 1, 20 has height 2 and balance 1, and 30 has height 3 and balance 2.
        ptrNode->m_intLeftHeight = getNodeHeight(ptrNode->m_ptrLeft);
        ptrNode->m_intRightHeight = getNodeHeight(ptrNode->m_ptrRight);
        ptrNode->m_intBalance = ptrNode->m_intLeftHeight - ptrNode->m_intRightHeight;
        return (ptrNode->m_intLeftHeight > ptrNode->m_intRightHeight ? ptrNode->m_intLeftHeight
                                                                      : ptrNode->m_intRightHeight) +
               1;
    }

    // Puts X where A hangs in the tree (the root when A has no parent).
    void takePlace(Node* ptrA, Node* ptrX)
    {
        Node* ptrParent = ptrA->m_ptrParent;
        if (!ptrParent)
            m_ptrRoot = ptrX;
        else if (ptrA->isLeftChild())
            ptrParent->m_ptrLeft = ptrX;
        else if (ptrA->isRightChild())
            ptrParent->m_ptrRight = ptrX;
        // A still names its old parent here; the rotation's later steps give it the new one.
        ptrX->m_ptrParent = ptrParent;
    }

    // Sets the link in both directions, so parent pointers stay in step with child pointers; a
    // null child just empties the slot.
    static void setLeft(Node* ptrNode, Node* ptrChild)
    {
        ptrNode->m_ptrLeft = ptrChild;
        if (ptrChild)
            ptrChild->m_ptrParent = ptrNode;
    }

    static void setRight(Node* ptrNode, Node* ptrChild)
    {
        ptrNode->m_ptrRight = ptrChild;
        if (ptrChild)
            ptrChild->m_ptrParent = ptrNode;
    }

    Node* nodeAt(unsigned int uintPos)
    {
        if (uintPos >= m_uintCount)
            return nullptr;
        Node* ptrNode = &m_objHead;
        // The head is not an entry, so position 0 takes one step and position 2 takes three.
        for (uint32_t i = 0; i <= uintPos && ptrNode; ++i)
            ptrNode = ptrNode->m_ptrNext;
        return (ptrNode == &m_objTail) ? nullptr : ptrNode;
    }
};

// Uses the same container form and type string as the KelListMap overload; GetElementVal() below
// is the reading side.
template <class K, int KT, class V, int VT>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, KelMap<K, KT, V, VT>& objMap, bool blnRecursive)
{
    return SetContainerElementVal(ptrParent, strName, objMap, "KEL_CONTAINER", blnRecursive);
}

template <class K, int KT, class V, int VT>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, KelMap<K, KT, V, VT>& objMap)
{
    return GetContainerElementVal(ptrParent, strName, objMap);
}

} // namespace KEL
