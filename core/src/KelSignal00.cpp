/*
 * Instantiates the connection list for KelConnection00Base and emits through it.
 */
#include "kvcore/KelSignal00.h"

namespace KEL {

template class KelSignalList<KelConnection00Base>;

void KelSignal00::Emit()
{
    emitAll();
}

} // namespace KEL
