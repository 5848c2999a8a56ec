#include "text/NodeArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KEL_POISON(ptr, size) ASAN_POISON_MEMORY_REGION(ptr, size)
#define KEL_UNPOISON(ptr, size) ASAN_UNPOISON_MEMORY_REGION(ptr, size)
#else
#define KEL_POISON(ptr, size) ((void)(ptr), (void)(size))
#define KEL_UNPOISON(ptr, size) ((void)(ptr), (void)(size))
#endif

namespace KEL {

// A block starts with its count; every node is preceded by the block it
// lives in (null for a node on the heap), and nodes keep the heap's 16-byte
// alignment. While the arena fills a block the count carries a bias that no
// number of frees reaches, so the block cannot go while nodes are still
// handed out from it; leaving the block takes off the bias less the nodes
// handed out, and the count is then the nodes still alive.
//
// The count is plain: a block's nodes all belong to the tree its reader
// filled (no node leaves a tree but by being freed), and a tree is used by
// one thread at a time.
struct NodeBlock {
    uint32_t m_uintLive;
    uint32_t m_uintSize;
};

namespace {

constexpr size_t s_uintAlign = 16;
constexpr size_t s_uintHeader = sizeof(NodeBlock*);
constexpr size_t s_uintFirstBlock = 4 * 1024;
// Below the sizes at which the allocator maps blocks of their own or sweeps
// its free lists on each free.
constexpr size_t s_uintLastBlock = 32 * 1024;
// Larger nodes are rare (derived elements); they go to the heap.
constexpr size_t s_uintLargestSlot = 1024;
constexpr uint32_t s_uintBias = 1u << 30;

static_assert(sizeof(NodeBlock) == s_uintHeader, "the first slot follows the count");

// Read on every node made: the direct form of thread-local access.
__attribute__((tls_model("initial-exec"))) thread_local NodeArena* t_ptrArena = nullptr;

size_t SlotSize(size_t uintSize)
{
    return (uintSize + s_uintHeader + s_uintAlign - 1) & ~(s_uintAlign - 1);
}

void Release(NodeBlock* ptrBlock, uint32_t uintCount) noexcept
{
    ptrBlock->m_uintLive -= uintCount;
    if (ptrBlock->m_uintLive == 0) {
        KEL_UNPOISON(ptrBlock, ptrBlock->m_uintSize);
        std::free(ptrBlock);
    }
}

} // namespace

NodeArena::NodeArena() : m_ptrOuter(t_ptrArena), m_uintBlockSize(s_uintFirstBlock)
{
    t_ptrArena = this;
}

NodeArena::~NodeArena()
{
    t_ptrArena = m_ptrOuter;
    LeaveBlock();
}

void NodeArena::LeaveBlock() noexcept
{
    if (m_ptrBlock)
        Release(m_ptrBlock, s_uintBias - m_uintTaken);
    m_ptrBlock = nullptr;
    m_uintTaken = 0;
}

void NodeArena::NewBlock(size_t uintSlot)
{
    size_t uintSize = m_uintBlockSize;
    while (uintSize < uintSlot + s_uintHeader)
        uintSize *= 2;
    auto* ptrBlock = static_cast<NodeBlock*>(std::malloc(uintSize));
    if (!ptrBlock)
        throw std::bad_alloc();
    ptrBlock->m_uintLive = s_uintBias;
    ptrBlock->m_uintSize = static_cast<uint32_t>(uintSize);
    LeaveBlock();
    m_ptrBlock = ptrBlock;
    m_ptrNext = reinterpret_cast<char*>(ptrBlock) + sizeof(NodeBlock);
    m_ptrEnd = reinterpret_cast<char*>(ptrBlock) + uintSize;
    KEL_POISON(m_ptrNext, static_cast<size_t>(m_ptrEnd - m_ptrNext));
    if (m_uintBlockSize < s_uintLastBlock)
        m_uintBlockSize *= 2;
}

void* NodeArena::Take(size_t uintSlot)
{
    if (static_cast<size_t>(m_ptrEnd - m_ptrNext) < uintSlot)
        NewBlock(uintSlot);
    char* ptrSlot = m_ptrNext;
    m_ptrNext += uintSlot;
    KEL_UNPOISON(ptrSlot, uintSlot);
    ++m_uintTaken;
    *reinterpret_cast<NodeBlock**>(ptrSlot) = m_ptrBlock;
    return ptrSlot + s_uintHeader;
}

void* NodeArena::Allocate(size_t uintSize)
{
    const size_t uintSlot = SlotSize(uintSize);
    if (t_ptrArena && uintSlot <= s_uintLargestSlot)
        return t_ptrArena->Take(uintSlot);
    // The heap's block gives 16 bytes before the node, the last 8 for the mark.
    char* ptrMemory = static_cast<char*>(::operator new(uintSize + s_uintAlign));
    *reinterpret_cast<NodeBlock**>(ptrMemory + s_uintAlign - s_uintHeader) = nullptr;
    return ptrMemory + s_uintAlign;
}

void NodeArena::Free(void* ptrNode, size_t uintSize) noexcept
{
    if (!ptrNode)
        return;
    char* ptrSlot = static_cast<char*>(ptrNode) - s_uintHeader;
    NodeBlock* ptrBlock = *reinterpret_cast<NodeBlock**>(ptrSlot);
    if (!ptrBlock) {
        ::operator delete(static_cast<char*>(ptrNode) - s_uintAlign, uintSize + s_uintAlign);
        return;
    }
    KEL_POISON(ptrSlot, SlotSize(uintSize));
    Release(ptrBlock, 1);
}

} // namespace KEL
