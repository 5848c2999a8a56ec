#pragma once

#include <cstddef>
#include <cstdint>

namespace KEL {

struct NodeBlock;

// Memory for the document tree's nodes. While an arena is open on a thread,
// the nodes made there come from its blocks, side by side, and a block goes
// back to the heap with its last node; otherwise a node has heap memory of
// its own. Either way each node is freed on its own, by whichever thread
// uses its tree at the time.
class NodeArena {
public:
    // Opens the arena on this thread (an arena open before it waits).
    NodeArena();
    ~NodeArena();
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // A node's memory: from the open arena, or from the heap. Throws
    // std::bad_alloc like operator new.
    static void* Allocate(size_t uintSize);
    // uintSize: the size it was allocated with.
    static void Free(void* ptrNode, size_t uintSize) noexcept;

private:
    void* Take(size_t uintBytes);
    void NewBlock(size_t uintBytes);
    void LeaveBlock() noexcept;

    NodeArena* m_ptrOuter;
    NodeBlock* m_ptrBlock = nullptr;
    char* m_ptrNext = nullptr;
    char* m_ptrEnd = nullptr;
    uint32_t m_uintTaken = 0;
    size_t m_uintBlockSize;
};

} // namespace KEL
