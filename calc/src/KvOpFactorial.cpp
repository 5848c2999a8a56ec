#include "kvcalc/KvOpFactorial.h"

#include "KvOpRegistration.h"

namespace KV {
namespace KvCalc {

namespace {
[[maybe_unused]] const bool s_blnRegistered = RegisterOperator<KvOpFactorial>({"FACT", "fact"});
} // namespace

KvOpFactorial::KvOpFactorial() { m_intNumOperands = 1; }

int KvOpFactorial::Calculate(std::vector<KvRpnUnit>& /*vecRpn*/, bool& blnOk, int32_t /*intOpIndex*/)
{
    blnOk = false;
    return 0;
}

} // namespace KvCalc
} // namespace KV
