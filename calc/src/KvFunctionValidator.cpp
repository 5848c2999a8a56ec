/*
 * Checks a token list by looking at the neighbours of single tokens. ValidateExpression goes over
 * the whole list and applies the number and variable rules; the operator and function checks are
 * separate entry points that it does not call. Each check gives its verdict in blnOk, and the
 * return value alone does not replace it.
 */
#include "kvcalc/KvFunctionValidator.h"

namespace KV {
namespace KvCalc {

namespace {

bool IsValueToken(const KvToken& objToken) { return objToken.m_type == NUMBER || objToken.m_type == VAR; }

// A NUMBER or VAR token must have no NUMBER or VAR neighbour.
bool HasValueNeighbour(const std::vector<KvToken>& vecTokens, int32_t intIndex)
{
    // The wider type keeps the steps to index - 1 and index + 1 from overflowing at the ends of
    // the int32_t range. Each side is tested against the list by itself, so the first and last
    // tokens need no special case.
    const int64_t lngIndex = intIndex;
    const int64_t lngSize = static_cast<int64_t>(vecTokens.size());
    if (lngIndex - 1 >= 0 && lngIndex - 1 < lngSize && IsValueToken(vecTokens[static_cast<size_t>(lngIndex - 1)]))
        return true;
    return lngIndex + 1 >= 0 && lngIndex + 1 < lngSize && IsValueToken(vecTokens[static_cast<size_t>(lngIndex + 1)]);
}

bool IsOpener(KvTokenType eType) { return eType == OPENPAREN || eType == OPENBRACKET || eType == OPENBLOCK; }
bool IsCloser(KvTokenType eType) { return eType == CLOSEPAREN || eType == CLOSEBRACKET || eType == CLOSEBLOCK; }

} // namespace

// An empty list is invalid. A single bad token, as in "2 3", makes the whole result false.
bool KvFunctionValidator::ValidateExpression(const std::vector<KvToken>& vecTokens)
{
    if (vecTokens.empty())
        return false;
    bool blnAll = true;
    for (size_t i = 0; i < vecTokens.size(); ++i) {
        bool blnOk = true;
        if (vecTokens[i].m_type == NUMBER)
            ValidateNumber(vecTokens, blnOk, static_cast<int32_t>(i));
        else if (vecTokens[i].m_type == VAR)
            ValidateVariable(vecTokens, blnOk, static_cast<int32_t>(i));
        blnAll = blnAll && blnOk;
    }
    return blnAll;
}

// On an empty list this sets blnOk to true and ValidateVariable sets it to false, though both
// return -1.
int KvFunctionValidator::ValidateNumber(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex)
{
    if (vecTokens.empty()) {
        blnOk = true;
        return -1;
    }
    blnOk = !HasValueNeighbour(vecTokens, intIndex);
    return blnOk ? 1 : -1;
}

int KvFunctionValidator::ValidateVariable(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex)
{
    if (vecTokens.empty()) {
        blnOk = false;
        return -1;
    }
    blnOk = !HasValueNeighbour(vecTokens, intIndex);
    return blnOk ? 1 : -1;
}

// An empty list returns -1 and leaves blnOk as the caller set it. Otherwise 1 only means that a
// following token was there to look at, so the verdict must be read from blnOk.
int KvFunctionValidator::ValidateOperator(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex)
{
    if (vecTokens.empty())
        return -1;
    if (intIndex < 0 || static_cast<size_t>(intIndex) + 1 >= vecTokens.size()) {
        blnOk = false;
        return -1;
    }
    switch (vecTokens[static_cast<size_t>(intIndex) + 1].m_type) {
    case NUMBER:
    case VAR:
    case OPENPAREN:
    case OPENBRACKET:
    case OPENBLOCK:
    case FUNC:
        blnOk = true;
        break;
    default:
        blnOk = false;
        break;
    }
    return 1;
}

// Counts the arguments of the call at intIndex and compares them with intExpected. In
// "f(a,(b,c),d)" the count starts at 1, the comma inside the inner pair is passed over at depth 1,
// and the two outer commas bring it to 3.
int KvFunctionValidator::ValidateFunction(const std::vector<KvToken>& vecTokens, bool& blnOk, int32_t intIndex,
                                          int32_t intExpected)
{
    blnOk = false;
    const size_t uintSize = vecTokens.size();
    if (intIndex < 0 || static_cast<size_t>(intIndex) + 2 >= uintSize ||
        vecTokens[static_cast<size_t>(intIndex) + 1].m_type != OPENPAREN)
        return -1;
    size_t i = static_cast<size_t>(intIndex) + 2;
    // "f()" has no comma to tell it from "f(a)", so the token after the opening parenthesis
    // decides between 0 and 1.
    int32_t intCount = vecTokens[i].m_type == CLOSEPAREN ? 0 : 1;
    int32_t intDepth = 0;
    for (; i < uintSize; ++i) {
        const KvTokenType eType = vecTokens[i].m_type;
        if (IsOpener(eType)) {
            ++intDepth;
        } else if (IsCloser(eType)) {
            if (intDepth > 0)
                --intDepth;
            else if (eType == CLOSEPAREN)
                break;
        } else if (eType == COMMA && intDepth == 0) {
            if (i + 1 >= uintSize)
                return -1;
            // A comma directly before the closing parenthesis adds no argument, so "f(a,)" counts
            // as 1.
            if (vecTokens[i + 1].m_type != CLOSEPAREN)
                ++intCount;
        }
    }
    blnOk = intCount == intExpected;
    return blnOk ? 1 : -1;
}

} // namespace KvCalc
} // namespace KV
