/*
 * Owns tree nodes in a flat list, while the tree's shape lies in the parent pointers and child
 * lists that link them. The root is a member of the model and is not in that list. Lookups scan
 * the list from the front using a cursor kept in the list itself, so two walks of one list must
 * not be nested. CreateIndex allocates nodes and DeleteAllIndexes frees them. Copying a model
 * clones each node first and then redirects the links to the clones.
 */
#include "kvcore/KvTreeItemModel.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace KV {
namespace KvCore {

namespace {

using NodeMap = std::unordered_map<const KvTreeModelIndex*, KvTreeModelIndex*>;

// Every member of a node, apart from the links, which the caller remaps.
void CopyNodeContents(const KvTreeModelIndex& objSrc, KvTreeModelIndex& objDst)
{
    // Assigning a node copies just its flags, position, level, tag and links, so text, visibility,
    // rectangles and data have to be copied one by one below.
    objDst = objSrc;
    objDst.m_strText = objSrc.m_strText;
    objDst.m_blnVisible = objSrc.m_blnVisible;
    objDst.m_objRect = objSrc.m_objRect;
    objDst.m_objExpanderRect = objSrc.m_objExpanderRect;
    objDst.m_ptrData = objSrc.m_ptrData;
    objDst.m_arrColumnData = objSrc.m_arrColumnData;
}

// A pointer without an entry comes back unchanged: null stays null, and a link to a node outside
// the copied model still points to that same node.
KvTreeModelIndex* Remapped(const NodeMap& mapNodes, KvTreeModelIndex* ptrNode)
{
    auto it = mapNodes.find(ptrNode);
    return it != mapNodes.end() ? it->second : ptrNode;
}

// The first entry comes from next(), not from begin(), which only resets the cursor. The visitor
// must not walk the same list, or this loop would lose its place.
template <class F>
void ForEachNode(KvTreeItemModel::NodeList& arrNodes, F&& fnVisit)
{
    arrNodes.begin();
    for (KvTreeItemModel::NodeList::Node* ptrEntry = arrNodes.next(); ptrEntry && ptrEntry != arrNodes.end();
         ptrEntry = arrNodes.next())
        fnVisit(ptrEntry);
}

// The children of the source node, remapped, as the target's children.
void RelinkChildren(const NodeMap& mapNodes, KvTreeModelIndex& objSrc, KvTreeModelIndex& objDst)
{
    // Emptied first, since the target may be a root that still holds children from before an
    // assignment. The source's child order is kept.
    objDst.m_arrChildren.clear();
    ForEachNode(objSrc.m_arrChildren, [&](KvTreeItemModel::NodeList::Node* ptrEntry) {
        objDst.m_arrChildren.push_back(Remapped(mapNodes, ptrEntry->m_objItem));
    });
}

} // namespace

KvTreeItemModel::KvTreeItemModel(KvObject* ptrParent) : KvObject(ptrParent)
{
    m_strType = "KvTreeItemModel";
    initRoot();
}

KvTreeItemModel::KvTreeItemModel(const KvTreeItemModel& objSrc)
    : KvObject(objSrc), m_arrRowHeaders(objSrc.m_arrRowHeaders), m_arrColumnHeaders(objSrc.m_arrColumnHeaders)
{
    m_strType = "KvTreeItemModel";
    initRoot();
    // Runs after initRoot, so the source root's text, position and expanded state replace the
    // defaults set there.
    copyNodesFrom(objSrc);
}

KvTreeItemModel& KvTreeItemModel::operator=(const KvTreeItemModel& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        // The old nodes must go before the clones arrive, because both live in the same list and
        // this call deletes everything in it. The self-assignment check above matters for the same
        // reason: without it the source would be emptied before being copied.
        DeleteAllIndexes();
        copyNodesFrom(objSrc);
        m_arrRowHeaders = objSrc.m_arrRowHeaders;
        m_arrColumnHeaders = objSrc.m_arrColumnHeaders;
    }
    return *this;
}

KvTreeItemModel::~KvTreeItemModel()
{
    DeleteAllIndexes();
    m_arrRowHeaders.clear();
    m_arrColumnHeaders.clear();
}

// Since the root is outside the node list, FindNodeByIndex, AtIndex and the other list lookups
// never return it.
void KvTreeItemModel::initRoot()
{
    m_objRootNode.m_strText = "ROOT";
    m_objRootNode.m_lngRow = -1;
    m_objRootNode.m_lngColumn = -1;
    m_objRootNode.m_blnExpanded = true;
}

// Works in two passes, because a node can link to one that comes later in the list and has no
// clone yet. With A the parent of B, the first pass maps A to A2 and B to B2; the second sets B2's
// parent to A2 and puts B2 into A2's children.
void KvTreeItemModel::copyNodesFrom(const KvTreeItemModel& objSrc)
{
    // The walk moves the source list's cursor, which is no part of its value.
    KvTreeItemModel& objSource = const_cast<KvTreeItemModel&>(objSrc);
    NodeMap mapNodes;
    // Maps root to root, so that top-level clones get this model's root as parent instead of the
    // source's.
    mapNodes[&objSource.m_objRootNode] = &m_objRootNode;
    ForEachNode(objSource.m_arrModelMap, [&](NodeList::Node* ptrEntry) {
        if (!ptrEntry->m_objItem)
            return;
        KvTreeModelIndex* ptrCopy = new KvTreeModelIndex();
        CopyNodeContents(*ptrEntry->m_objItem, *ptrCopy);
        mapNodes[ptrEntry->m_objItem] = ptrCopy;
        m_arrModelMap.push_back(ptrCopy);
    });
    // The root already exists as a member, so it is filled in place rather than allocated.
    CopyNodeContents(objSource.m_objRootNode, m_objRootNode);
    // The map's order is unspecified, which does no harm: each step writes only to its own copy,
    // and all copies exist by now.
    for (auto& [ptrOriginal, ptrCopy] : mapNodes) {
        KvTreeModelIndex& objOriginal = const_cast<KvTreeModelIndex&>(*ptrOriginal);
        // Until this line the copy's parent is still the source's pointer, taken over with the
        // contents.
        ptrCopy->m_ptrParent = Remapped(mapNodes, objOriginal.m_ptrParent);
        // A node that belongs to another model, or to none, keeps that pointer as copied.
        if (objOriginal.m_ptrModel == &objSource)
            ptrCopy->m_ptrModel = this;
        RelinkChildren(mapNodes, objOriginal, *ptrCopy);
    }
}

// Compares by value, so the argument can be a temporary key rather than a node of this model. The
// first node equal in row, column, level and tag wins.
KvTreeItemModel::NodeList::Node* KvTreeItemModel::FindNodeByIndex(KvTreeModelIndex* ptrIndex)
{
    if (!ptrIndex || m_arrModelMap.size() == 0)
        return nullptr;
    NodeList::Node* ptrFound = nullptr;
    m_arrModelMap.begin();
    for (NodeList::Node* ptrEntry = m_arrModelMap.next(); ptrEntry && ptrEntry != m_arrModelMap.end();
         ptrEntry = m_arrModelMap.next()) {
        if (ptrEntry->m_objItem && *ptrEntry->m_objItem == *ptrIndex) {
            ptrFound = ptrEntry;
            break;
        }
    }
    return ptrFound;
}

// Null is a valid search value and finds the first node that has no data.
KvTreeItemModel::NodeList::Node* KvTreeItemModel::FindNodeByData(void* ptrData)
{
    if (m_arrModelMap.size() == 0)
        return nullptr;
    NodeList::Node* ptrFound = nullptr;
    m_arrModelMap.begin();
    for (NodeList::Node* ptrEntry = m_arrModelMap.next(); ptrEntry && ptrEntry != m_arrModelMap.end();
         ptrEntry = m_arrModelMap.next()) {
        if (ptrEntry->m_objItem && ptrEntry->m_objItem->m_ptrData == ptrData) {
            ptrFound = ptrEntry;
            break;
        }
    }
    return ptrFound;
}

// The key keeps level and tag at -1, and node equality compares those as well. A match therefore
// needs -1 in both, as CreateIndex leaves them; a node at the same row and column with level 1 is
// not found.
KvTreeItemModel::NodeList::Node* KvTreeItemModel::findCell(unsigned int uintRow, unsigned int uintColumn)
{
    KvTreeModelIndex objKey;
    objKey.m_lngRow = static_cast<int32_t>(uintRow);
    objKey.m_lngColumn = static_cast<int32_t>(uintColumn);
    return FindNodeByIndex(&objKey);
}

KvTreeModelIndex* KvTreeItemModel::GetIndex(unsigned int uintRow, unsigned int uintColumn)
{
    NodeList::Node* ptrEntry = findCell(uintRow, uintColumn);
    return ptrEntry ? ptrEntry->m_objItem : nullptr;
}

void* KvTreeItemModel::GetDataPtr(unsigned int uintRow, unsigned int uintColumn)
{
    NodeList::Node* ptrEntry = findCell(uintRow, uintColumn);
    // No null test is needed on the item, because FindNodeByIndex skips entries without one.
    return ptrEntry ? ptrEntry->m_objItem->m_ptrData : nullptr;
}

int KvTreeItemModel::Getflags(unsigned int uintRow, unsigned int uintColumn)
{
    NodeList::Node* ptrEntry = findCell(uintRow, uintColumn);
    return ptrEntry ? static_cast<int>(ptrEntry->m_objItem->m_intFlags) : 0;
}

std::string KvTreeItemModel::GetColumnHeader(unsigned int)
{
    return std::string();
}

void KvTreeItemModel::SetColumnHeader(unsigned int, std::string) {}

std::string KvTreeItemModel::GetRowHeader(unsigned int)
{
    return std::string();
}

void KvTreeItemModel::SetRowHeader(unsigned int, std::string) {}

int KvTreeItemModel::SetItemDataPtr(unsigned int uintRow, unsigned int uintColumn, void* ptrData)
{
    NodeList::Node* ptrEntry = findCell(uintRow, uintColumn);
    if (!ptrEntry)
        return 0;
    ptrEntry->m_objItem->m_ptrData = ptrData;
    return 1;
}

bool KvTreeItemModel::HasIndex(unsigned int uintRow, unsigned int uintColumn)
{
    return findCell(uintRow, uintColumn) != nullptr;
}

// The model owns the new node, and the pointer is good until DeleteAllIndexes. Positions are not
// checked for duplicates: a second node at the same place is appended, and lookups keep finding
// the earlier one. Parent and model stay null, and KvTreeModelIndex::GatherChildren needs both set
// to connect the node.
KvTreeModelIndex* KvTreeItemModel::CreateIndex(unsigned int uintRow, unsigned int uintColumn, void* ptrData)
{
    KvTreeModelIndex* ptrNode = new KvTreeModelIndex();
    ptrNode->m_lngRow = static_cast<int32_t>(uintRow);
    ptrNode->m_lngColumn = static_cast<int32_t>(uintColumn);
    ptrNode->m_ptrData = ptrData;
    m_arrModelMap.push_back(ptrNode);
    return ptrNode;
}

KvTreeModelIndex* KvTreeItemModel::AtIndex(unsigned int uintPosition)
{
    return uintPosition < m_arrModelMap.size() ? m_arrModelMap.at(uintPosition) : nullptr;
}

void KvTreeItemModel::DeleteAllIndexes()
{
    // A set, so that a node listed twice is deleted once.
    std::unordered_set<KvTreeModelIndex*> setNodes;
    ForEachNode(m_arrModelMap, [&](NodeList::Node* ptrEntry) { setNodes.insert(ptrEntry->m_objItem); });
    // Takes the doomed nodes out of the root's children before they are freed, and keeps children
    // this model does not list. With root children A and X and a node list of A and B, only X
    // remains.
    if (m_objRootNode.HasChildren()) {
        NodeList arrKept;
        ForEachNode(m_objRootNode.m_arrChildren, [&](NodeList::Node* ptrEntry) {
            if (setNodes.count(ptrEntry->m_objItem) == 0)
                arrKept.push_back(ptrEntry->m_objItem);
        });
        m_objRootNode.m_arrChildren = arrKept;
    }
    for (KvTreeModelIndex* ptrNode : setNodes)
        delete ptrNode;
    m_arrModelMap.clear();
}

} // namespace KvCore
} // namespace KV
