/*
 * Turns the tokens of an expression into postfix order with the shunting-yard method, so that
 * evaluation needs neither parentheses nor precedence. Compile makes the tokens and
 * CompileExistingTokens checks them, then sorts them through the operator stack into the output
 * queue. The finished units replace m_vecRPNQueue only at the very end, so a refused expression
 * leaves the previous queue in place.
 */
#include "kvcalc/KvFunctionEvaluator.h"

#include <utility>

#include "kvcalc/KvFunctionValidator.h"

namespace KV {
namespace KvCalc {

namespace {

size_t CountType(const std::vector<KvToken>& vecTokens, KvTokenType eType)
{
    size_t uintCount = 0;
    for (const KvToken& objToken : vecTokens)
        uintCount += objToken.m_type == eType ? 1 : 0;
    return uintCount;
}

} // namespace

int KvFunctionEvaluator::Compile()
{
    const int intTokens = TokenizeExpression();
    // Runs even when tokenizing failed, so the queue may be rebuilt although the result is -1.
    const int intCompiled = CompileExistingTokens();
    return (intTokens == 1 && intCompiled == 1) ? 1 : -1;
}

bool KvFunctionEvaluator::CheckParenthesisBalanced()
{
    // Compares counts and not order: ")(" counts as balanced here.
    return CountType(m_vecTokens, OPENPAREN) == CountType(m_vecTokens, CLOSEPAREN);
}

bool KvFunctionEvaluator::CheckBracketBalanced()
{
    return CountType(m_vecTokens, OPENBRACKET) == CountType(m_vecTokens, CLOSEBRACKET);
}

bool KvFunctionEvaluator::CheckBlockBalanced()
{
    return CountType(m_vecTokens, OPENBLOCK) == CountType(m_vecTokens, CLOSEBLOCK);
}

int KvFunctionEvaluator::CheckRPNIntegrity() { return 1; }

int KvFunctionEvaluator::ClearRPNQueue()
{
    m_vecRPNQueue.clear();
    return 1;
}

unsigned int KvFunctionEvaluator::Get_RPNCount() const { return static_cast<unsigned int>(m_vecRPNQueue.size()); }

KvRpnUnit* KvFunctionEvaluator::Get_RPNUnit(int intIndex)
{
    if (intIndex < 0 || static_cast<size_t>(intIndex) >= m_vecRPNQueue.size())
        return nullptr;
    // Points into the queue itself, so the pointer is lost when the queue is cleared or compiled
    // anew.
    return &m_vecRPNQueue[static_cast<size_t>(intIndex)];
}

int KvFunctionEvaluator::CompileExistingTokens()
{
    const bool blnParens = CheckParenthesisBalanced();
    const bool blnBlocks = CheckBlockBalanced();
    const bool blnBrackets = CheckBracketBalanced();
    const bool blnValid = KvFunctionValidator().ValidateExpression(m_vecTokens);
    if (!blnParens || !blnBlocks || !blnBrackets || !blnValid)
        return -1;
    try {
        std::vector<KvToken>& vecStack = m_vecOperatorStack;
        std::vector<KvToken>& vecOutput = m_vecOutputQueue;
        vecStack.clear();
        vecOutput.clear();
        auto fnMoveTop = [&]() {
            vecOutput.push_back(std::move(vecStack.back()));
            vecStack.pop_back();
        };
        // Moves tokens out until the opener is on top; false when the stack ran empty.
        auto fnUnwindTo = [&](KvTokenType eOpener) {
            while (!vecStack.empty() && vecStack.back().m_type != eOpener)
                fnMoveTop();
            return !vecStack.empty();
        };
        for (const KvToken& objToken : m_vecTokens) {
            switch (objToken.m_type) {
            case OPENPAREN:
            case OPENBRACKET:
            case OPENBLOCK:
                vecStack.push_back(objToken);
                break;
            case CELL:
            case SHEET:
            case NUMBER:
            case VAR:
                vecOutput.push_back(objToken);
                // A waiting sign takes the operand just written at once: "-a + b" becomes a, NEG,
                // b, +.
                if (!vecStack.empty() && vecStack.back().m_type == NEG)
                    fnMoveTop();
                break;
            case CLOSEPAREN:
                if (vecStack.empty())
                    return -1;
                if (fnUnwindTo(OPENPAREN))
                    vecStack.pop_back();
                // The closed group is the operand of a sign or function waiting below it: "f(1,
                // 2)" becomes 1, 2, f.
                if (!vecStack.empty() && (vecStack.back().m_type == NEG || vecStack.back().m_type == FUNC))
                    fnMoveTop();
                break;
            case CLOSEBRACKET:
            case CLOSEBLOCK:
                if (vecStack.empty())
                    return -1;
                if (fnUnwindTo(objToken.m_type == CLOSEBRACKET ? OPENBRACKET : OPENBLOCK))
                    vecStack.pop_back();
                break;
            case COMMA:
            case RANGE:
                if (vecStack.empty())
                    return -1;
                // Finishes the argument before the separator but keeps the parenthesis for the
                // next one; the separator itself is not output. "f(1 + 2, 3)" becomes 1, 2, +, 3,
                // f.
                fnUnwindTo(OPENPAREN);
                break;
            case NOT:
                // Nothing before a prefix operator can be its operand, so a
                // waiting operator must not be moved out ahead of its own
                // right operand.
                vecStack.push_back(objToken);
                break;
            default:
                if (objToken.m_intAssociativity == 0) {
                    vecStack.push_back(objToken);
                } else if (objToken.m_intAssociativity == 1) {
                    // Equal precedence moves out too, which groups from the left: "a - b - c"
                    // becomes a, b, -, c, -. The loop does not test for openers, so it stops at
                    // one only if the opener's precedence is lower than the operator's.
                    while (!vecStack.empty() && vecStack.back().m_intPrecedence >= objToken.m_intPrecedence)
                        fnMoveTop();
                    vecStack.push_back(objToken);
                } else if (objToken.m_intAssociativity == 2) {
                    // Equal precedence stays on the stack, which groups from the right: two such
                    // operators between a, b and c give a, b, c and then both operators.
                    while (!vecStack.empty() && vecStack.back().m_intPrecedence > objToken.m_intPrecedence)
                        fnMoveTop();
                    vecStack.push_back(objToken);
                } else {
                    return -1;
                }
                break;
            }
        }
        // What still waits belongs after all operands, top first. Operators without any operand
        // are not moved, so the empty output is refused below.
        if (!vecStack.empty() && !vecOutput.empty()) {
            while (!vecStack.empty())
                fnMoveTop();
        }
        if (vecOutput.empty())
            return -1;
        std::vector<KvRpnUnit> vecQueue;
        vecQueue.reserve(vecOutput.size());
        for (const KvToken& objToken : vecOutput) {
            KvRpnUnit& objUnit = vecQueue.emplace_back();
            objUnit.m_type = objToken.m_type;
            // The order of the queue already expresses precedence, so the units do not carry it.
            objUnit.m_intPrecedence = 0;
            objUnit.m_strText = objToken.m_strText;
            objUnit.m_intAssociativity = objToken.m_intAssociativity;
            objUnit.m_dblValue = objToken.m_dblValue;
        }
        m_vecRPNQueue = std::move(vecQueue);
    } catch (...) {
        // An exception, such as a failed allocation, becomes the ordinary error result.
        return -1;
    }
    return 1;
}

} // namespace KvCalc
} // namespace KV
