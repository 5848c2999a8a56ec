#pragma once

#include <cstdint>
#include <vector>

#include "kvcalc/KvToken.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// Stateless checks on neighbouring tokens of a formula.
class KVCALC_EXPORT KvFunctionValidator {
public:
    // False for no tokens, or when a NUMBER or VAR token has a NUMBER or VAR
    // neighbour; every token is looked at.
    bool ValidateExpression(const std::vector<KvToken>& vecTokens);
    int ValidateNumber(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex);
    int ValidateVariable(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex);
    int ValidateOperator(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex);
    // Counts the arguments of the call whose FUNC token is at the index.
    int ValidateFunction(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex, int32_t intExpected);
};

} // namespace KvCalc
} // namespace KV
