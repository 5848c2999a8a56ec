#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace KEL {

class KelElement;
class KelNode;
class KelProcess;
struct NodeBlock;
struct NodeTree;

// Memory for the document tree's nodes. While an arena is open on a thread
// (a reader filling a tree), the nodes made there come from its blocks, side
// by side; otherwise a node has heap memory of its own. Each node can be
// freed on its own, by whichever thread uses its tree at the time, and a
// block goes back to the heap with its last node.
//
// A read tree is freed at once when the element it was read into is cleared,
// if no node has changed since the read: the heap blocks of its nodes'
// strings and lists, noted while reading, then its node blocks, with no
// destructor run for each node. Node changes are counted wherever a node's
// text, lists or parent are set, for all nodes together (which node changed
// is not known: most nodes have no mark of where they live); after any
// change, and after a deletion of one of its nodes, a tree is freed node by
// node.
class NodeArena {
public:
    // Opens the arena on this thread for the nodes read into ptrRoot (an
    // arena open before it waits).
    explicit NodeArena(KelElement* ptrRoot);
    ~NodeArena();
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // A node's memory: from the open arena, or from the heap. Throws
    // std::bad_alloc like operator new.
    static void* Allocate(size_t uintSize);
    // uintSize: the size it was allocated with.
    static void Free(void* ptrNode, size_t uintSize) noexcept;

    // The reader hands over each node it made, once the node is complete;
    // a tree with a node it did not hand over is freed node by node.
    void Keep(KelNode* ptrNode) noexcept;
    void Keep(KelElement* ptrElement) noexcept;
    void Keep(KelProcess* ptrProcess) noexcept;
    // The read ended part way (a failed allocation).
    void Abandon() noexcept;

    // Called by every setter of a node's text, lists or parent.
    static void NoteChange() noexcept;
    // Frees at once every unchanged tree read into ptrElement and takes its
    // nodes out of the element's lists; the other nodes stay in them.
    static void FreeReadTrees(KelElement* ptrElement) noexcept;

private:
    void* Take(size_t uintBytes);
    void NewBlock(size_t uintBytes);
    void LeaveBlock() noexcept;
    bool KeepNode(KelNode* ptrNode) noexcept;
    template <class T>
    void KeepList(const std::vector<T*>& arrList) noexcept;
    void KeepBlock(const void* ptrData, size_t uintSize) noexcept;
    void KeepHeap(const std::string& strText) noexcept;
    static NodeTree* TreeOf(const KelNode* ptrNode) noexcept;
    static void FreeTree(NodeTree* ptrTree) noexcept;

    NodeArena* m_ptrOuter;
    NodeTree* m_ptrTree;
    NodeBlock* m_ptrBlock = nullptr;
    char* m_ptrNext = nullptr;
    char* m_ptrEnd = nullptr;
    uint32_t m_uintTaken = 0;
    size_t m_uintBlockSize;
};

} // namespace KEL
