// The library's own instances of the pointer managers.
#include "kelbase/KelAggregateManager.h"
#include "kelbase/KelCompositeManager.h"

namespace KEL {

template class KelAggregateManager<KelObject, 20>;
template class KelCompositeManager<KelObject, 20>;

} // namespace KEL
