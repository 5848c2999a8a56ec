/*
 * Builds a list selection purely on KvItemSelection, passing the parent on and adding no behaviour
 * of its own here.
 */
#include "kvcore/KvListSelection.h"

namespace KV {
namespace KvCore {

KvListSelection::KvListSelection(KvObject* ptrParent) : KvItemSelection(ptrParent) {}

KvListSelection::KvListSelection(const KvListSelection& objSrc) = default;

KvListSelection& KvListSelection::operator=(const KvListSelection& objSrc) = default;

KvListSelection::~KvListSelection() = default;

} // namespace KvCore
} // namespace KV
