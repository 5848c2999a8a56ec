#pragma once

#include "kvcore/KvItemSelection.h"
#include "kvcore/KvTableItemModel.h"
#include "kvcore/KvTableModelIndex.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The selected cells of a table view.
class KVCORE_EXPORT KvTableSelection : public KvItemSelection<KvTableModelIndex, KvTableItemModel> {
public:
    explicit KvTableSelection(KvObject* ptrParent = nullptr);
    KvTableSelection(const KvTableSelection& objSrc);
    KvTableSelection& operator=(const KvTableSelection& objSrc);
    virtual ~KvTableSelection();
};

} // namespace KvCore
} // namespace KV
