#pragma once

#include "kvcore/KvItemSelection.h"
#include "kvcore/KvTreeItemModel.h"
#include "kvcore/KvTreeModelIndex.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The selected nodes of a tree view.
class KVCORE_EXPORT KvTreeSelection : public KvItemSelection<KvTreeModelIndex, KvTreeItemModel> {
public:
    explicit KvTreeSelection(KvObject* ptrParent = nullptr);
    KvTreeSelection(const KvTreeSelection& objSrc);
    KvTreeSelection& operator=(const KvTreeSelection& objSrc);
    virtual ~KvTreeSelection();
};

} // namespace KvCore
} // namespace KV
