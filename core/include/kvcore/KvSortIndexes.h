#pragma once

#include "kelbase/Kel1DVector.h"
#include "kelbase/StlVector.h"
#include "kvcore/KvListModelIndex.h"
#include "kvcore/KvTableModelIndex.h"
#include "kvcore/KvTreeModelIndex.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// In-place quicksorts of index pointer vectors, ascending by the records'
// own operators: 1 sorted, 0 for a null vector, -1 when the sort failed
// (an exception inside, or a null entry, which leaves the vector as it was).
// The table and tree orderings are not total, so their results follow the
// algorithm rather than any single order.
KVCORE_EXPORT int SortListIndexes(KEL::Kel1DVector<KvListModelIndex*, -1>* ptrIndexes);
KVCORE_EXPORT int SortTableIndexes(KEL::Kel1DVector<KvTableModelIndex*, -1>* ptrIndexes);
KVCORE_EXPORT int SortTreeIndexes(KEL::StlVector<KvTreeModelIndex*, -1>* ptrIndexes);

} // namespace KvCore
} // namespace KV
