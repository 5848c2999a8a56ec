#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kelbase/kelbase_export.h"

namespace KEL {

// The storage block of a vector: item count and capacity, then the item
// slots. The slots are raw storage; the vector constructs items in them.
template <class T>
struct KELBASE_EXPORT KelVecNode {
    KelVecNode() : m_uintCount(0), m_uintCapacity(0) { std::memset(m_arrItems, 0, sizeof(m_arrItems)); }
    KelVecNode(const KelVecNode&) = delete;
    KelVecNode& operator=(const KelVecNode&) = delete;

    // Bytes of a block with room for the given number of slots (at least one).
    static std::size_t BlockSize(uint32_t uintSlots)
    {
        return offsetof(KelVecNode, m_arrItems) + sizeof(T) * (uintSlots ? uintSlots : 1);
    }

    T* items() { return reinterpret_cast<T*>(m_arrItems); }

    uint32_t m_uintCount;
    uint32_t m_uintCapacity;
    alignas(T) unsigned char m_arrItems[sizeof(T)];
};

} // namespace KEL
