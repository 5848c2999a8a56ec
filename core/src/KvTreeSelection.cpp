/*
 * Forwards the parent to KvItemSelection; copying, assignment and destruction are the defaults,
 * with no behaviour added here.
 */
#include "kvcore/KvTreeSelection.h"

namespace KV {
namespace KvCore {

KvTreeSelection::KvTreeSelection(KvObject* ptrParent) : KvItemSelection(ptrParent) {}

KvTreeSelection::KvTreeSelection(const KvTreeSelection& objSrc) = default;

KvTreeSelection& KvTreeSelection::operator=(const KvTreeSelection& objSrc) = default;

KvTreeSelection::~KvTreeSelection() = default;

} // namespace KvCore
} // namespace KV
