// The library's own instances of the container templates. Compiling every
// member here keeps them building for the item types the library names.
#include "kelbase/Kel1DVector.h"
#include "kelbase/Kel2DArray.h"
#include "kelbase/Kel3DMatrix.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelMap.h"
#include "kelbase/StlMap.h"
#include "kelbase/StlVector.h"

namespace KEL {

template class Kel1DVector<double, 12>;
template class Kel1DVector<KelGUID128, 29>;
template class KelMap<int, 5, double, 12>;
template class Kel2DArray<double, 12>;
template class Kel3DMatrix<double, 12>;
template class StlMap<int, 5, double, 12>;
template class StlVector<double, 12>;
template class StlVector<KelBase, 20>;
template class StlVector<KelBase*, 21>;

} // namespace KEL
