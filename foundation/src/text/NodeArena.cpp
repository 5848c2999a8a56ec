#include "text/NodeArena.h"

#include "kelbase/KelAttribute.h"
#include "kelbase/KelComment.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelProcess.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <typeinfo>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KEL_POISON(ptr, size) ASAN_POISON_MEMORY_REGION(ptr, size)
#define KEL_UNPOISON(ptr, size) ASAN_UNPOISON_MEMORY_REGION(ptr, size)
#else
#define KEL_POISON(ptr, size) ((void)(ptr), (void)(size))
#define KEL_UNPOISON(ptr, size) ((void)(ptr), (void)(size))
#endif

namespace KEL {

// The nodes of one read. While it is unchanged, every block it took is in
// its chain (a block goes only with its last node, and a freed node changes
// the tree).
//
// The counts are plain: a tree's nodes all belong to the tree its reader
// filled (no node leaves a tree but by being freed), and a tree is used by
// one thread at a time.
struct NodeTree {
    KelElement* m_ptrRoot = nullptr;
    NodeBlock* m_ptrBlocks = nullptr;
    uint32_t m_uintBlocks = 0;
    bool m_blnOpen = true;
    bool m_blnUnchanged = true;
    uint64_t m_uintTaken = 0;
    uint64_t m_uintKept = 0;
    // The node changes counted when the read ended.
    uint64_t m_uintChanges = 0;
    // The heap blocks of the kept nodes' strings and lists; the low bit
    // marks a large one.
    std::vector<uintptr_t> m_arrHeap;
};

// A block starts with its count; every node is preceded by the block it
// lives in (null for a node on the heap). While the arena fills a block the
// count carries a bias that no number of frees reaches, so the block cannot
// go while nodes are still handed out from it; leaving the block takes off
// the bias less the nodes handed out, and the count is then the nodes still
// alive.
struct NodeBlock {
    uint32_t m_uintLive;
    uint32_t m_uintSize;
    NodeTree* m_ptrTree;
    NodeBlock* m_ptrNext;
};

namespace {

// Heap nodes keep the heap's alignment; the nodes a reader makes need no
// more than a pointer's.
constexpr size_t s_uintHeapAlign = 16;
constexpr size_t s_uintSlotAlign = alignof(void*);
constexpr size_t s_uintHeader = sizeof(NodeBlock*);
constexpr size_t s_uintFirstBlock = 4 * 1024;
// Below the sizes at which the allocator maps blocks of their own or sweeps
// its free lists on each free.
constexpr size_t s_uintLastBlock = 32 * 1024;
// Larger nodes are rare (derived elements); they go to the heap.
constexpr size_t s_uintLargestSlot = 1024;
constexpr uint32_t s_uintBias = 1u << 30;
// The allocator keeps freed blocks of up to this size apart, unmerged; a
// larger block freed after them makes it merge them all at once, which is
// why the large ones go first.
constexpr size_t s_uintSmallBlock = 120;
constexpr uintptr_t s_uintLargeMark = 1;
constexpr size_t s_uintFetchAhead = 16;
// The largest list of heap blocks kept for the next read (8 MB).
constexpr size_t s_uintLargestSpareList = size_t(1) << 20;

static_assert(alignof(KelElement) <= s_uintSlotAlign && alignof(KelAttribute) <= s_uintSlotAlign &&
                  alignof(KelComment) <= s_uintSlotAlign && alignof(KelProcess) <= s_uintSlotAlign,
              "a reader's nodes fit the slot alignment");
static_assert(sizeof(NodeBlock) % s_uintSlotAlign == 0, "the first slot follows the block's header");

// Read on every node made: the direct form of thread-local access.
__attribute__((tls_model("initial-exec"))) thread_local NodeArena* t_ptrArena = nullptr;

// Every node change of the process while a read tree lives (none needs
// counting while none does). Relaxed is enough: a change of a tree's node
// happens after its read and before it is freed, on its thread or before it
// is handed on.
std::atomic<uint64_t> s_uintChanges{0};
std::atomic<uint32_t> s_uintTrees{0};

// A tree record that went, kept with its list's room for the next read: the
// list freed after the small blocks it held would make the allocator merge
// them all at once, and the next read would grow a list again.
std::atomic<NodeTree*> s_ptrSpareTree{nullptr};

NodeTree* NewTree()
{
    s_uintTrees.fetch_add(1, std::memory_order_relaxed);
    NodeTree* ptrTree = s_ptrSpareTree.exchange(nullptr, std::memory_order_acq_rel);
    if (!ptrTree)
        return new NodeTree();
    std::vector<uintptr_t> arrHeap;
    arrHeap.swap(ptrTree->m_arrHeap);
    *ptrTree = NodeTree();
    ptrTree->m_arrHeap.swap(arrHeap);
    return ptrTree;
}

void DropTree(NodeTree* ptrTree) noexcept
{
    s_uintTrees.fetch_sub(1, std::memory_order_relaxed);
    if (ptrTree->m_arrHeap.capacity() > s_uintLargestSpareList) {
        delete ptrTree;
        return;
    }
    ptrTree->m_arrHeap.clear();
    delete s_ptrSpareTree.exchange(ptrTree, std::memory_order_acq_rel);
}

size_t SlotSize(size_t uintSize)
{
    return (uintSize + s_uintHeader + s_uintSlotAlign - 1) & ~(s_uintSlotAlign - 1);
}

NodeBlock* BlockOf(const void* ptrNode)
{
    return *reinterpret_cast<NodeBlock* const*>(static_cast<const char*>(ptrNode) - s_uintHeader);
}

void Release(NodeBlock* ptrBlock, uint32_t uintCount) noexcept
{
    ptrBlock->m_uintLive -= uintCount;
    if (ptrBlock->m_uintLive != 0)
        return;
    NodeTree* ptrTree = ptrBlock->m_ptrTree;
    KEL_UNPOISON(ptrBlock, ptrBlock->m_uintSize);
    std::free(ptrBlock);
    if (--ptrTree->m_uintBlocks == 0 && !ptrTree->m_blnOpen)
        DropTree(ptrTree);
}

// Whether the text lies outside the string (in a heap block of its own).
bool OnHeap(const std::string& strText)
{
    const auto uintData = reinterpret_cast<uintptr_t>(strText.data());
    const auto uintObject = reinterpret_cast<uintptr_t>(&strText);
    return uintData < uintObject || uintData >= uintObject + sizeof(strText);
}

} // namespace

NodeArena::NodeArena(KelElement* ptrRoot)
    : m_ptrOuter(t_ptrArena), m_ptrTree(NewTree()), m_uintBlockSize(s_uintFirstBlock)
{
    m_ptrTree->m_ptrRoot = ptrRoot;
    // Reading into an element that has a parent may change a read tree.
    if (ptrRoot && ptrRoot->Get_ptrParentNode())
        NoteChange();
    t_ptrArena = this;
}

NodeArena::~NodeArena()
{
    t_ptrArena = m_ptrOuter;
    NodeTree* ptrTree = m_ptrTree;
    ptrTree->m_uintTaken += m_uintTaken;
    LeaveBlock();
    ptrTree->m_blnOpen = false;
    ptrTree->m_uintChanges = s_uintChanges.load(std::memory_order_relaxed);
    if (ptrTree->m_uintKept != ptrTree->m_uintTaken)
        ptrTree->m_blnUnchanged = false;
    if (!ptrTree->m_blnUnchanged)
        std::vector<uintptr_t>().swap(ptrTree->m_arrHeap);
    if (ptrTree->m_uintBlocks == 0)
        DropTree(ptrTree);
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
    while (uintSize < uintSlot + sizeof(NodeBlock))
        uintSize *= 2;
    auto* ptrBlock = static_cast<NodeBlock*>(std::malloc(uintSize));
    if (!ptrBlock)
        throw std::bad_alloc();
    ptrBlock->m_uintLive = s_uintBias;
    ptrBlock->m_uintSize = static_cast<uint32_t>(uintSize);
    ptrBlock->m_ptrTree = m_ptrTree;
    ptrBlock->m_ptrNext = m_ptrTree->m_ptrBlocks;
    m_ptrTree->m_ptrBlocks = ptrBlock;
    ++m_ptrTree->m_uintBlocks;
    m_ptrTree->m_uintTaken += m_uintTaken;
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
    char* ptrMemory = static_cast<char*>(::operator new(uintSize + s_uintHeapAlign));
    *reinterpret_cast<NodeBlock**>(ptrMemory + s_uintHeapAlign - s_uintHeader) = nullptr;
    return ptrMemory + s_uintHeapAlign;
}

void NodeArena::Free(void* ptrNode, size_t uintSize) noexcept
{
    if (!ptrNode)
        return;
    NodeBlock* ptrBlock = BlockOf(ptrNode);
    if (!ptrBlock) {
        ::operator delete(static_cast<char*>(ptrNode) - s_uintHeapAlign, uintSize + s_uintHeapAlign);
        return;
    }
    ptrBlock->m_ptrTree->m_blnUnchanged = false;
    KEL_POISON(static_cast<char*>(ptrNode) - s_uintHeader, SlotSize(uintSize));
    Release(ptrBlock, 1);
}

void NodeArena::NoteChange() noexcept
{
    if (s_uintTrees.load(std::memory_order_relaxed) != 0)
        s_uintChanges.fetch_add(1, std::memory_order_relaxed);
}

void NodeArena::Abandon() noexcept
{
    m_ptrTree->m_blnUnchanged = false;
}

bool NodeArena::KeepNode(KelNode* ptrNode) noexcept
{
    NodeTree* ptrTree = m_ptrTree;
    if (!ptrTree->m_blnUnchanged)
        return false;
    NodeBlock* ptrBlock = BlockOf(ptrNode);
    if (!ptrBlock || ptrBlock->m_ptrTree != ptrTree) {
        ptrTree->m_blnUnchanged = false;
        return false;
    }
    ++ptrTree->m_uintKept;
    // The index's own type name is never set for a node.
    KeepHeap(ptrNode->m_strName);
    KeepHeap(ptrNode->m_strValue);
    return true;
}

void NodeArena::KeepHeap(const std::string& strText) noexcept
{
    if (OnHeap(strText))
        KeepBlock(strText.data(), strText.capacity() + 1);
}

template <class T>
void NodeArena::KeepList(const std::vector<T*>& arrList) noexcept
{
    KeepBlock(arrList.data(), arrList.capacity() * sizeof(T*));
}

void NodeArena::KeepBlock(const void* ptrData, size_t uintSize) noexcept
{
    if (!ptrData)
        return;
    try {
        m_ptrTree->m_arrHeap.push_back(reinterpret_cast<uintptr_t>(ptrData) |
                                       (uintSize > s_uintSmallBlock ? s_uintLargeMark : 0));
    } catch (...) {
        m_ptrTree->m_blnUnchanged = false;
    }
}

void NodeArena::Keep(KelNode* ptrNode) noexcept
{
    KeepNode(ptrNode);
}

void NodeArena::Keep(KelElement* ptrElement) noexcept
{
    if (!KeepNode(ptrElement))
        return;
    KeepList(ptrElement->m_arrAttributes);
    KeepList(ptrElement->m_arrComments);
    KeepList(ptrElement->m_arrProcesses);
    KeepList(ptrElement->m_arrSubElements);
}

void NodeArena::Keep(KelProcess* ptrProcess) noexcept
{
    if (KeepNode(ptrProcess))
        KeepList(ptrProcess->m_arrAttributes);
}

// Only the reader's own node classes live in blocks: any other class may
// have memory of its own making, without the block mark before it.
NodeTree* NodeArena::TreeOf(const KelNode* ptrNode) noexcept
{
    const std::type_info& objType = typeid(*ptrNode);
    if (objType != typeid(KelElement) && objType != typeid(KelAttribute) && objType != typeid(KelComment) &&
        objType != typeid(KelProcess))
        return nullptr;
    NodeBlock* ptrBlock = BlockOf(ptrNode);
    return ptrBlock ? ptrBlock->m_ptrTree : nullptr;
}

// Large blocks go first (see s_uintSmallBlock).
void NodeArena::FreeTree(NodeTree* ptrTree) noexcept
{
    for (NodeBlock* ptrBlock = ptrTree->m_ptrBlocks; ptrBlock;) {
        NodeBlock* ptrNext = ptrBlock->m_ptrNext;
        KEL_UNPOISON(ptrBlock, ptrBlock->m_uintSize);
        std::free(ptrBlock);
        ptrBlock = ptrNext;
    }
    for (uintptr_t uintHeap : ptrTree->m_arrHeap) {
        if (uintHeap & s_uintLargeMark)
            ::operator delete(reinterpret_cast<void*>(uintHeap & ~s_uintLargeMark));
    }
    // The allocator reads the word before each block: fetched ahead, the
    // blocks go at the pace of the list.
    const std::vector<uintptr_t>& arrHeap = ptrTree->m_arrHeap;
    for (size_t i = 0; i < arrHeap.size(); ++i) {
        if (i + s_uintFetchAhead < arrHeap.size())
            __builtin_prefetch(reinterpret_cast<const char*>(arrHeap[i + s_uintFetchAhead] & ~s_uintLargeMark) - sizeof(size_t));
        if (!(arrHeap[i] & s_uintLargeMark))
            ::operator delete(reinterpret_cast<void*>(arrHeap[i]));
    }
    DropTree(ptrTree);
}

namespace {

// Takes out of the list the nodes for which fnGoes holds, keeping the order
// of the others.
template <class T, class Goes>
void TakeOut(std::vector<T*>& arrList, Goes fnGoes)
{
    size_t uintKept = 0;
    for (T* ptrNode : arrList) {
        if (!fnGoes(ptrNode))
            arrList[uintKept++] = ptrNode;
    }
    arrList.resize(uintKept);
}

} // namespace

void NodeArena::FreeReadTrees(KelElement* ptrElement) noexcept
{
    const uint64_t uintChanges = s_uintChanges.load(std::memory_order_relaxed);
    auto fnFreesAtOnce = [&](const KelNode* ptrNode) {
        NodeTree* ptrTree = TreeOf(ptrNode);
        return ptrTree && ptrTree->m_ptrRoot == ptrElement && ptrTree->m_blnUnchanged && !ptrTree->m_blnOpen &&
               ptrTree->m_uintChanges == uintChanges;
    };
    // Most elements are not the root of a read: their first nodes tell.
    const KelNode* arrFirst[] = {
        ptrElement->m_arrAttributes.empty() ? nullptr : ptrElement->m_arrAttributes.front(),
        ptrElement->m_arrComments.empty() ? nullptr : ptrElement->m_arrComments.front(),
        ptrElement->m_arrProcesses.empty() ? nullptr : ptrElement->m_arrProcesses.front(),
        ptrElement->m_arrSubElements.empty() ? nullptr : ptrElement->m_arrSubElements.front(),
    };
    bool blnAny = false;
    for (const KelNode* ptrNode : arrFirst)
        blnAny |= ptrNode && fnFreesAtOnce(ptrNode);
    if (!blnAny)
        return;
    // Several reads into one element give several trees.
    std::vector<NodeTree*> arrTrees;
    auto fnCollect = [&](const auto& arrList) {
        for (const KelNode* ptrNode : arrList) {
            if (!fnFreesAtOnce(ptrNode))
                continue;
            NodeTree* ptrTree = TreeOf(ptrNode);
            if (std::find(arrTrees.begin(), arrTrees.end(), ptrTree) == arrTrees.end())
                arrTrees.push_back(ptrTree);
        }
    };
    try {
        fnCollect(ptrElement->m_arrAttributes);
        fnCollect(ptrElement->m_arrComments);
        fnCollect(ptrElement->m_arrProcesses);
        fnCollect(ptrElement->m_arrSubElements);
    } catch (...) {
        // Without room to list the trees, they are freed node by node.
        return;
    }
    auto fnGoes = [&](const KelNode* ptrNode) {
        return std::find(arrTrees.begin(), arrTrees.end(), TreeOf(ptrNode)) != arrTrees.end();
    };
    TakeOut(ptrElement->m_arrAttributes, fnGoes);
    TakeOut(ptrElement->m_arrComments, fnGoes);
    TakeOut(ptrElement->m_arrProcesses, fnGoes);
    TakeOut(ptrElement->m_arrSubElements, fnGoes);
    for (NodeTree* ptrTree : arrTrees)
        FreeTree(ptrTree);
}

} // namespace KEL
