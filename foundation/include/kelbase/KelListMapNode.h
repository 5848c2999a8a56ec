/*
 * Defines the doubly linked key and value node that KelListMap chains between its two sentinels.
 */
#pragma once

#include "kelbase/kelbase_export.h"

namespace KEL {

// One entry of a list map.
template <class K, class V>
struct KELBASE_EXPORT KelListMapNode {
    KelListMapNode() : m_ptrNext(nullptr), m_ptrPrev(nullptr), m_objKey(), m_objValue() {}
    // A copy would hold links to neighbours that do not point back to it.
    KelListMapNode(const KelListMapNode&) = delete;
    KelListMapNode& operator=(const KelListMapNode&) = delete;
    ~KelListMapNode()
    {
        m_ptrNext = nullptr;
        m_ptrPrev = nullptr;
    }

    // Returned by value, so the stored key cannot be changed through it.
    K key() const { return m_objKey; }
    V& value() { return m_objValue; }
    KelListMapNode* setValue(const V& objValue)
    {
        m_objValue = objValue;
        return this;
    }

    KelListMapNode* m_ptrNext;
    KelListMapNode* m_ptrPrev;
    K m_objKey;
    V m_objValue;
};

} // namespace KEL
