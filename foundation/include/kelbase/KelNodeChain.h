#pragma once

#include <cstdint>

#include "kelbase/kelbase_export.h"

namespace KEL {

// The doubly linked chain between a head and a tail sentinel in which the
// list, the list map and the tree map keep their nodes.
class KELBASE_EXPORT KelNodeChain {
public:
    // An empty chain: the sentinels point at each other.
    template <class N>
    static void Link(N& objHead, N& objTail)
    {
        objHead.m_ptrNext = &objTail;
        objHead.m_ptrPrev = nullptr;
        objTail.m_ptrPrev = &objHead;
        objTail.m_ptrNext = nullptr;
    }

    // The nodes between the sentinels, counted by walking the chain.
    template <class N>
    static uint32_t Count(const N& objHead, const N& objTail)
    {
        uint32_t uintCount = 0;
        for (const N* ptrNode = objHead.m_ptrNext; ptrNode && ptrNode != &objTail; ptrNode = ptrNode->m_ptrNext)
            ++uintCount;
        return uintCount;
    }

    // Deletes every node between the sentinels and leaves the chain empty.
    template <class N>
    static void Free(N& objHead, N& objTail)
    {
        N* ptrNode = objHead.m_ptrNext;
        while (ptrNode && ptrNode != &objTail) {
            N* ptrNext = ptrNode->m_ptrNext;
            delete ptrNode;
            ptrNode = ptrNext;
        }
        Link(objHead, objTail);
    }
};

} // namespace KEL
