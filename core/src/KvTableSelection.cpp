/*
 * Forwards the parent to KvItemSelection and otherwise relies on the default copy, assignment and
 * destruction, adding no behaviour here.
 */
#include "kvcore/KvTableSelection.h"

namespace KV {
namespace KvCore {

KvTableSelection::KvTableSelection(KvObject* ptrParent) : KvItemSelection(ptrParent) {}

KvTableSelection::KvTableSelection(const KvTableSelection& objSrc) = default;

KvTableSelection& KvTableSelection::operator=(const KvTableSelection& objSrc) = default;

KvTableSelection::~KvTableSelection() = default;

} // namespace KvCore
} // namespace KV
