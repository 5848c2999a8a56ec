/*
 * Represents one tree node: its position, level and tag, its display data, and unowned links to
 * parent, children and model. GatherChildren rebuilds the child list from the parent pointers of
 * the model's nodes, and ReIndexNode then numbers the nodes by walking those child lists. Child
 * lists must therefore be up to date before numbering, or nodes absent from them keep their old
 * numbers.
 */
#include "kvcore/KvTreeModelIndex.h"

#include <cstdint>

#include "kvcore/KvTreeItemModel.h"

namespace KV {
namespace KvCore {

KvTreeModelIndex::KvTreeModelIndex()
    : m_strText(),
      m_intFlags(0),
      m_blnFlag(false),
      m_blnExpanded(false),
      m_blnVisible(true),
      m_lngRow(-1),
      m_lngColumn(-1),
      m_lngLevel(-1),
      m_lngTag(-1),
      m_objRect(0, 0, 0, 0),
      m_objExpanderRect(0, 0, 0, 0),
      m_ptrData(nullptr),
      m_ptrParent(nullptr),
      m_ptrModel(nullptr)
{
    Clear();
}

// Delegates to the default constructor first, so members that copyKeyMembers leaves out start with
// defaults. Assignment has no such step, and there the target keeps its own values.
KvTreeModelIndex::KvTreeModelIndex(const KvTreeModelIndex& objSrc) : KvTreeModelIndex()
{
    copyKeyMembers(objSrc);
}

KvTreeModelIndex& KvTreeModelIndex::operator=(const KvTreeModelIndex& objSrc)
{
    if (this != &objSrc)
        copyKeyMembers(objSrc);
    return *this;
}

KvTreeModelIndex::~KvTreeModelIndex()
{
    Clear();
}

// Leaves out text, visibility, both rectangles, data, column data and children. A full copy needs
// those added, as KvTreeItemModel does when cloning. The parent and model pointers are taken as
// they are, so the copy refers to the source's tree.
void KvTreeModelIndex::copyKeyMembers(const KvTreeModelIndex& objSrc)
{
    m_intFlags = objSrc.m_intFlags;
    m_blnFlag = objSrc.m_blnFlag;
    m_blnExpanded = objSrc.m_blnExpanded;
    m_lngRow = objSrc.m_lngRow;
    m_lngColumn = objSrc.m_lngColumn;
    m_lngLevel = objSrc.m_lngLevel;
    m_lngTag = objSrc.m_lngTag;
    m_ptrParent = objSrc.m_ptrParent;
    m_ptrModel = objSrc.m_ptrModel;
}

// Position, level and tag identify a node; text, data and links do not count.
bool KvTreeModelIndex::operator==(const KvTreeModelIndex& objOther) const
{
    return m_lngRow == objOther.m_lngRow && m_lngColumn == objOther.m_lngColumn &&
           m_lngLevel == objOther.m_lngLevel && m_lngTag == objOther.m_lngTag;
}

bool KvTreeModelIndex::operator!=(const KvTreeModelIndex& objOther) const
{
    return !operator==(objOther);
}

bool KvTreeModelIndex::operator<(const KvTreeModelIndex& objOther) const
{
    return m_lngRow < objOther.m_lngRow || m_lngColumn < objOther.m_lngColumn || m_lngLevel < objOther.m_lngLevel ||
           m_lngTag < objOther.m_lngTag;
}

bool KvTreeModelIndex::operator<=(const KvTreeModelIndex& objOther) const
{
    return m_lngRow <= objOther.m_lngRow || m_lngColumn <= objOther.m_lngColumn ||
           m_lngLevel <= objOther.m_lngLevel || m_lngTag <= objOther.m_lngTag;
}

bool KvTreeModelIndex::operator>(const KvTreeModelIndex& objOther) const
{
    return m_lngRow > objOther.m_lngRow || m_lngColumn > objOther.m_lngColumn || m_lngLevel > objOther.m_lngLevel ||
           m_lngTag > objOther.m_lngTag;
}

bool KvTreeModelIndex::operator>=(const KvTreeModelIndex& objOther) const
{
    return m_lngRow >= objOther.m_lngRow || m_lngColumn >= objOther.m_lngColumn ||
           m_lngLevel >= objOther.m_lngLevel || m_lngTag >= objOther.m_lngTag;
}

// Resets the numbers, flags and links and empties both lists. Text and the two rectangles keep
// their values.
void KvTreeModelIndex::Clear()
{
    m_intFlags = 0;
    m_blnFlag = false;
    m_blnExpanded = false;
    m_blnVisible = true;
    m_lngRow = -1;
    m_lngColumn = -1;
    m_lngLevel = -1;
    m_lngTag = -1;
    m_ptrData = nullptr;
    m_ptrParent = nullptr;
    m_ptrModel = nullptr;
    m_arrColumnData.clear();
    m_arrChildren.clear();
}

// Numbers a node before its children, depth first. The counter is shared by reference across the
// whole walk, while the level is passed by value. Starting with -1 and -1, the top node gets row 0
// and level 0, its first child row 1 and level 1, a grandchild below that row 2 and level 2, and
// the second child row 3 and level 1.
void KvTreeModelIndex::ReIndexNode(long& lngCounter, long lngParentLevel)
{
    // 32-bit values, as everywhere in the framework.
    lngCounter = static_cast<int32_t>(static_cast<uint32_t>(lngCounter) + 1u);
    m_lngRow = lngCounter;
    // Added as unsigned, so the largest 32-bit value wraps instead of being a signed overflow.
    m_lngLevel = static_cast<int32_t>(static_cast<uint32_t>(lngParentLevel) + 1u);
    m_arrChildren.begin();
    for (ChildList::Node* ptrNode = m_arrChildren.next(); ptrNode && ptrNode != m_arrChildren.end();
         ptrNode = m_arrChildren.next()) {
        if (ptrNode->m_objItem)
            ptrNode->m_objItem->ReIndexNode(lngCounter, m_lngLevel);
    }
}

void KvTreeModelIndex::GatherChildren()
{
    // Cleared before the model is tested, so a node without a model ends up with no children.
    m_arrChildren.clear();
    if (!m_ptrModel)
        return;
    KvTreeItemModel::NodeList* ptrNodes = m_ptrModel->GetModelMapPtr();
    // Moves the cursor of the model's own node list, so this must not be called from inside a walk
    // over that list.
    ptrNodes->begin();
    for (KvTreeItemModel::NodeList::Node* ptrEntry = ptrNodes->next(); ptrEntry && ptrEntry != ptrNodes->end();
         ptrEntry = ptrNodes->next()) {
        if (ptrEntry->m_objItem && ptrEntry->m_objItem->m_ptrParent == this)
            m_arrChildren.push_back(ptrEntry->m_objItem);
    }
    SortChildren();
}

} // namespace KvCore
} // namespace KV
