#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvTreeModelIndex.h"
#include "kvcore/KvVariant.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Abstract data side of a tree: the model owns every node made by
// CreateIndex (in creation order) and an embedded root "ROOT"; the
// application links the nodes under the root and numbers them with the
// root's ReIndexNode. Lookups by row and column find only nodes not yet
// numbered (level and tag still -1).
class KVCORE_EXPORT KvTreeItemModel : public KvObject {
public:
    using NodeList = KEL::Kel1DList<KvTreeModelIndex*, -1>;
    using HeaderList = KEL::Kel1DList<std::string, 31>;

    explicit KvTreeItemModel(KvObject* ptrParent = nullptr);
    // The copy owns copies of the source's nodes, linked to one another and
    // to its own root as the source's are.
    KvTreeItemModel(const KvTreeItemModel& objSrc);
    KvTreeItemModel& operator=(const KvTreeItemModel& objSrc);
    virtual ~KvTreeItemModel();

    virtual int Size() { return static_cast<int>(m_arrModelMap.size()); }
    virtual int CountRows() { return static_cast<int>(m_arrModelMap.size()); }
    virtual int CountCols() = 0;
    virtual KvVariant GetData(unsigned int uintRow, unsigned int uintColumn) = 0;
    virtual void UpdateModel() = 0;
    virtual void UpdateSyncNode(unsigned int uintNode) = 0;

    virtual KvTreeModelIndex* GetIndex(unsigned int uintRow, unsigned int uintColumn);
    virtual void* GetDataPtr(unsigned int uintRow, unsigned int uintColumn);
    virtual int Getflags(unsigned int uintRow, unsigned int uintColumn);
    // A tree has no headers: always empty, setting does nothing.
    virtual std::string GetColumnHeader(unsigned int uintColumn);
    virtual void SetColumnHeader(unsigned int uintColumn, std::string strText);
    virtual std::string GetRowHeader(unsigned int uintRow);
    virtual void SetRowHeader(unsigned int uintRow, std::string strText);
    virtual int SetItemDataPtr(unsigned int uintRow, unsigned int uintColumn, void* ptrData);

    bool HasIndex(unsigned int uintRow, unsigned int uintColumn);
    // A new node owned by the model, appended to the node list; text,
    // parent, model and place in the tree are the caller's to set.
    KvTreeModelIndex* CreateIndex(unsigned int uintRow, unsigned int uintColumn, void* ptrData);
    // In creation order; null beyond the count.
    KvTreeModelIndex* AtIndex(unsigned int uintPosition);
    KvTreeModelIndex* GetRootNodePtr() { return &m_objRootNode; }
    NodeList* GetModelMapPtr() { return &m_arrModelMap; }
    // Deletes every node and empties the list; the root's child list loses
    // the deleted nodes, so it never points at freed memory.
    void DeleteAllIndexes();

protected:
    NodeList::Node* FindNodeByIndex(KvTreeModelIndex* ptrIndex);
    NodeList::Node* FindNodeByData(void* ptrData);

    KvTreeModelIndex m_objRootNode;
    NodeList m_arrModelMap;
    HeaderList m_arrRowHeaders;
    HeaderList m_arrColumnHeaders;

private:
    void initRoot();
    NodeList::Node* findCell(unsigned int uintRow, unsigned int uintColumn);
    void copyNodesFrom(const KvTreeItemModel& objSrc);
};

} // namespace KvCore
} // namespace KV
