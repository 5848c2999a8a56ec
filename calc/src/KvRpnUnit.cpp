#include "kvcalc/KvRpnUnit.h"

#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

KvCore::KvObject* KvRpnUnit::SheetObject() const { return m_ptrSheet; }

} // namespace KvCalc
} // namespace KV
