#pragma once

#include <type_traits>

#include "kelbase/kelbase_export.h"

namespace KEL {

// One node of a linked list; it holds a copy of its item and never deletes
// what a pointer item points to.
template <class T>
class KELBASE_EXPORT KelListNode {
public:
    KelListNode() : m_ptrNext(nullptr), m_ptrPrev(nullptr), m_objItem() {}
    explicit KelListNode(const T& objItem) : m_ptrNext(nullptr), m_ptrPrev(nullptr), m_objItem(objItem) {}
    KelListNode(const KelListNode&) = delete;
    KelListNode& operator=(const KelListNode&) = delete;

    virtual ~KelListNode()
    {
        m_ptrNext = nullptr;
        m_ptrPrev = nullptr;
        if constexpr (std::is_scalar_v<T>)
            m_objItem = T();
    }

    T& getItem() { return m_objItem; }

    KelListNode* m_ptrNext;
    KelListNode* m_ptrPrev;
    T m_objItem;
};

} // namespace KEL
