#pragma once

#include <string>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/Kel1DList.h"
#include "kelbase/KelListMap.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvTreeData.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvTreeItemModel;

// One node of a tree model, keyed by row, column, level and tag. The
// orderings hold when any of the four numbers holds the relation; only ==
// and != are exact. Parent, model and children are set by the application
// and not owned.
class KVCORE_EXPORT KvTreeModelIndex {
public:
    using ColumnDataMap = KEL::KelListMap<KEL::Kel1DIndex, -1, KvTreeData, -1>;
    using ChildList = KEL::Kel1DList<KvTreeModelIndex*, -1>;

    KvTreeModelIndex();
    // Numbers, flags, parent and model; no text, data pointer, column data
    // or children; visible.
    KvTreeModelIndex(const KvTreeModelIndex& objSrc);
    // The same members; this node keeps its others.
    KvTreeModelIndex& operator=(const KvTreeModelIndex& objSrc);
    // Children are not deleted.
    ~KvTreeModelIndex();

    bool operator==(const KvTreeModelIndex& objOther) const;
    bool operator!=(const KvTreeModelIndex& objOther) const;
    bool operator<(const KvTreeModelIndex& objOther) const;
    bool operator<=(const KvTreeModelIndex& objOther) const;
    bool operator>(const KvTreeModelIndex& objOther) const;
    bool operator>=(const KvTreeModelIndex& objOther) const;

    // Everything but text and rectangles back to its default.
    void Clear();

    bool HasChildren() { return m_arrChildren.size() != 0; }
    // Numbers this node and its descendants in pre-order: the counter grows
    // by one per node and gives its row; the level is one below the parent's.
    void ReIndexNode(long& lngCounter, long lngParentLevel);
    // Rebuilds the child list from the parent pointers of the model's nodes,
    // in creation order; empty without a model.
    void GatherChildren();
    void SortChildren() {}

    std::string m_strText;
    unsigned int m_intFlags;
    bool m_blnFlag;
    bool m_blnExpanded;
    bool m_blnVisible;
    long m_lngRow;
    long m_lngColumn;
    long m_lngLevel;
    long m_lngTag;
    KvRectI m_objRect;
    KvRectI m_objExpanderRect;
    void* m_ptrData;
    KvTreeModelIndex* m_ptrParent;
    KvTreeItemModel* m_ptrModel;
    ColumnDataMap m_arrColumnData;
    ChildList m_arrChildren;

private:
    void copyKeyMembers(const KvTreeModelIndex& objSrc);
};

} // namespace KvCore
} // namespace KV
