/*
 * Keeps a tree of tests: a node owns its sub-nodes, runs them inside its own test steps, and gives
 * access to them by name, index or a position the caller holds. Children come from the shared test
 * factory and are deleted with their node, so a pointer handed out here goes stale once the child
 * is deleted. The parent pointer is only a reference and is not deleted.
 */
#include "kelbase/KelTestNode.h"

#include <cstddef>
#include <cstdio>
#include <utility>

#include "KelGuardedCall.h"
#include "kelbase/KelString.h"
#include "kelbase/KelTestFactory.h"

namespace KEL {

namespace {

constexpr unsigned int kNoPosition = static_cast<unsigned int>(-1);

// KelString's < is not a strict order (equal names satisfy it), so it only
// ever decides whether a node moves in front of its neighbour.
bool GoesBefore(const KelTestNode* ptrNode, const KelTestNode* ptrOther)
{
    // A null node never moves left and any other node moves past it, so nulls end up last.
    if (!ptrNode)
        return false;
    if (!ptrOther)
        return true;
    return KelString(ptrNode->Get_strTestName()) < KelString(ptrOther->Get_strTestName());
}

} // namespace

KelTestNode::KelTestNode() : KelTestNode(nullptr) {}

KelTestNode::KelTestNode(KelTestNode* ptrParent) : m_ptrParentNode(ptrParent), m_intResultsCode(0) {}

KelTestNode::KelTestNode(const KelTestNode& objSrc) : m_ptrParentNode(nullptr), m_intResultsCode(0)
{
    copyValues(objSrc);
}

KelTestNode& KelTestNode::operator=(const KelTestNode& objSrc)
{
    if (this != &objSrc) {
        deleteAllNodes();
        copyValues(objSrc);
    }
    return *this;
}

KelTestNode::~KelTestNode()
{
    deleteAllNodes();
}

// Leaves the sub-nodes out: otherwise both nodes would own the same children and delete them
// twice.
void KelTestNode::copyValues(const KelTestNode& objSrc)
{
    m_ptrParentNode = objSrc.m_ptrParentNode;
    m_strTestName = objSrc.m_strTestName;
    m_strTestDescription = objSrc.m_strTestDescription;
    m_strResults = objSrc.m_strResults;
    m_intResultsCode = objSrc.m_intResultsCode;
}

int KelTestNode::PerformTest()
{
    return GuardedCall("KelTestNode::PerformTest", [&] {
        std::printf("Performing Test...%s\n", m_strTestName.c_str());
        SetupTest();
        PreProcessTest();
        RunTest();
        // Children run after RunTest and before PostProcessTest. Only this node's ClearTest result
        // is returned, not the children's.
        unsigned int uintCount = countNodes();
        for (unsigned int i = 0; i < uintCount; ++i) {
            std::printf("\tSubNode...\n");
            if (KelTestNode* ptrChild = atNode(i))
                ptrChild->PerformTest();
        }
        PostProcessTest();
        return ClearTest();
    });
}

KelTestNode* KelTestNode::addNode(const std::string& strTestName)
{
    try {
        KelTestNode* ptrChild = CreateTestNode(strTestName);
        m_vecSubNodes.push_back(ptrChild);
        return ptrChild;
    } catch (...) {
        return nullptr;
    }
}

KelTestNode* KelTestNode::atNode(unsigned int uintPos) const
{
    return uintPos < countNodes() ? m_vecSubNodes[uintPos] : nullptr;
}

KelTestNode* KelTestNode::getNode(const std::string& strName) const
{
    for (KelTestNode* ptrChild : m_vecSubNodes)
        if (ptrChild && ptrChild->m_strTestName == strName)
            return ptrChild;
    return nullptr;
}

KelTestNode* KelTestNode::firstNode(unsigned int& uintPos) const
{
    if (!hasNodes()) {
        uintPos = kNoPosition;
        return nullptr;
    }
    uintPos = 0;
    return m_vecSubNodes.front();
}

KelTestNode* KelTestNode::lastNode(unsigned int& uintPos) const
{
    if (!hasNodes()) {
        uintPos = kNoPosition;
        return nullptr;
    }
    uintPos = countNodes() - 1;
    return m_vecSubNodes.back();
}

// Moves uintPos on and returns the node there; kNoPosition starts at the first node. With 2 nodes,
// 0 becomes 1 and gives the second; the next call reaches 2, resets uintPos to 0 and returns null,
// which ends the walk.
KelTestNode* KelTestNode::nextNode(unsigned int& uintPos) const
{
    if (!hasNodes())
        return nullptr;
    if (uintPos == kNoPosition)
        return firstNode(uintPos);
    if (uintPos >= countNodes() || ++uintPos >= countNodes()) {
        uintPos = 0;
        return nullptr;
    }
    return m_vecSubNodes[uintPos];
}

KelTestNode* KelTestNode::previousNode(unsigned int& uintPos) const
{
    if (!hasNodes())
        return nullptr;
    if (uintPos == kNoPosition)
        return firstNode(uintPos);
    if (uintPos >= countNodes() || uintPos == 0) {
        uintPos = 0;
        return nullptr;
    }
    // Decremented before use; the test above has ruled out 0, so it cannot wrap.
    return m_vecSubNodes[--uintPos];
}

// Deletes only the first direct child with this name. erase invalidates the iterator, so the loop
// must be left at once.
int KelTestNode::deleteNode(const std::string& strName)
{
    return GuardedCall("KelTestNode::deleteNode", [&] {
        for (auto it = m_vecSubNodes.begin(); it != m_vecSubNodes.end(); ++it) {
            if (*it && (*it)->m_strTestName == strName) {
                delete *it;
                m_vecSubNodes.erase(it);
                return 1;
            }
        }
        return 0;
    });
}

int KelTestNode::deleteNode(unsigned int uintPos)
{
    return GuardedCall("KelTestNode::deleteNode", [&] {
        if (uintPos >= countNodes())
            return 0;
        delete m_vecSubNodes[uintPos];
        m_vecSubNodes.erase(m_vecSubNodes.begin() + uintPos);
        return 1;
    });
}

// Deleting a child runs its destructor, which deletes its own children in turn, so the whole
// subtree goes. Gives 0 when there was nothing to delete.
int KelTestNode::deleteAllNodes()
{
    return GuardedCall("KelTestNode::deleteAllNodes", [&] {
        if (m_vecSubNodes.empty())
            return 0;
        for (KelTestNode* ptrChild : m_vecSubNodes)
            delete ptrChild;
        m_vecSubNodes.clear();
        return 1;
    });
}

// Equal names count as smaller, so they trade places: three nodes 1, 2, 3 of the same name end as
// 3, 2, 1.
int KelTestNode::sortNodes()
{
    return GuardedCall("KelTestNode::sortNodes", [&] {
        // Insertion sort: each node moves left only while the comparison
        // says so, so it ends after at most n*(n-1)/2 swaps whatever the
        // comparison answers.
        for (size_t i = 1; i < m_vecSubNodes.size(); ++i)
            for (size_t j = i; j > 0 && GoesBefore(m_vecSubNodes[j], m_vecSubNodes[j - 1]); --j)
                std::swap(m_vecSubNodes[j], m_vecSubNodes[j - 1]);
        return 1;
    });
}

} // namespace KEL
