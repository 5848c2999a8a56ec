#pragma once

#include "kvcore/KvItemSelection.h"
#include "kvcore/KvListItemModel.h"
#include "kvcore/KvListModelIndex.h"

namespace KV {
namespace KvCore {

// The selected items of a list view.
class KvListSelection : public KvItemSelection<KvListModelIndex, KvListItemModel> {
public:
    explicit KvListSelection(KvObject* ptrParent = nullptr);
    KvListSelection(const KvListSelection& objSrc);
    KvListSelection& operator=(const KvListSelection& objSrc);
    virtual ~KvListSelection();
};

} // namespace KvCore
} // namespace KV
