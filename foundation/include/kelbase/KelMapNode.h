#pragma once

#include <cstdint>

#include "kelbase/kelbase_export.h"

namespace KEL {

// One entry of a tree map: a node of the balanced tree and of the ordered
// chain at once. Heights and balance are those of the last height pass.
template <class K, class V>
struct KELBASE_EXPORT KelMapNode {
    KelMapNode()
        : m_intLeftHeight(0), m_intRightHeight(0), m_intBalance(0), m_ptrParent(nullptr), m_ptrLeft(nullptr),
          m_ptrRight(nullptr), m_ptrNext(nullptr), m_ptrPrev(nullptr), m_objKey(), m_objValue()
    {
    }
    KelMapNode(const KelMapNode&) = delete;
    KelMapNode& operator=(const KelMapNode&) = delete;
    ~KelMapNode() { setNull(); }

    // Clears the links; frees nothing.
    void setNull()
    {
        m_ptrParent = m_ptrLeft = m_ptrRight = m_ptrNext = m_ptrPrev = nullptr;
    }

    K key() const { return m_objKey; }
    V value() const { return m_objValue; }
    bool isLeftChild() const { return m_ptrParent && m_ptrParent->m_ptrLeft == this; }
    bool isRightChild() const { return m_ptrParent && m_ptrParent->m_ptrRight == this; }

    int32_t m_intLeftHeight;
    int32_t m_intRightHeight;
    int32_t m_intBalance;
    KelMapNode* m_ptrParent;
    KelMapNode* m_ptrLeft;
    KelMapNode* m_ptrRight;
    KelMapNode* m_ptrNext;
    KelMapNode* m_ptrPrev;
    K m_objKey;
    V m_objValue;
};

} // namespace KEL
