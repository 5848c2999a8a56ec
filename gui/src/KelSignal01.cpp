/*
 * Explicitly instantiates the one-argument signal and its connection list for int and bool.
 */
#include "kvgui/KelSignal01.h"

namespace KEL {

template class KelSignalList<KelConnection01Base<int>>;
template class KelSignalList<KelConnection01Base<bool>>;
template class KelSignal01<int>;
template class KelSignal01<bool>;

} // namespace KEL
