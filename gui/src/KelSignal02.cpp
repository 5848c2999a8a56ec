/*
 * Explicitly instantiates the two-argument signal and its connection list for two ints.
 */
#include "kvgui/KelSignal02.h"

namespace KEL {

template class KelSignalList<KelConnection02Base<int, int>>;
template class KelSignal02<int, int>;

} // namespace KEL
