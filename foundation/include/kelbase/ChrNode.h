#pragma once

#include <cstdint>

#include "kelbase/kelbase_export.h"

namespace KEL {

// The block of a KelString: two counters and the characters, allocated with
// room for exactly count characters and the terminator.
struct KELBASE_EXPORT ChrNode {
    constexpr ChrNode() : m_uintCount(0), m_uintCapacity(0), m_arrChars{0} {}
    ChrNode(const ChrNode& objSrc) = default;
    ChrNode(ChrNode&& objSrc) = default;
    // Member-wise: the counters and the first character cell, never a text.
    ChrNode& operator=(const ChrNode& objSrc) = default;
    ChrNode& operator=(ChrNode&& objSrc) = default;

    uint32_t m_uintCount;
    uint32_t m_uintCapacity;
    char m_arrChars[1];
};

} // namespace KEL
