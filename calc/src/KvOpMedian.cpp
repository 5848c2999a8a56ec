#include "kvcalc/KvOpMedian.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpMedian>({"MEDIAN", "median"});
} // namespace

KvOpMedian::KvOpMedian() { m_intNumOperands = 2; }

int KvOpMedian::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
