#pragma once

#include "kvcore/KvItemSelection.h"
#include "kvcore/KvListItemModel.h"
#include "kvcore/KvListModelIndex.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The selected items of a list view.
class KVCORE_EXPORT KvListSelection : public KvItemSelection<KvListModelIndex, KvListItemModel> {
public:
    explicit KvListSelection(KvObject* ptrParent = nullptr);
    KvListSelection(const KvListSelection& objSrc);
    KvListSelection& operator=(const KvListSelection& objSrc);
    virtual ~KvListSelection();
};

} // namespace KvCore
} // namespace KV
