#include "kvcalc/KvOpRange.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpRange>({"RG", "rg"});
} // namespace

KvOpRange::KvOpRange() { m_intNumOperands = 2; }

// Computes nothing and leaves ok as it came, so the unit never applies.
int KvOpRange::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& /*blnOk*/, int32_t /*intOpIndex*/) { return 0; }

} // namespace KvCalc
} // namespace KV
