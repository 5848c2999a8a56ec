#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvcalc/KvRpnUnit.h"
#include "kvcalc/KvToken.h"
#include "kvcalc/KvVariable.h"

namespace KV {
namespace KvCore {
class KvObject;
}
namespace KvCalc {

// The formula engine's working object: one formula text, its tokens and
// its compiled queue in reverse Polish notation. Texts of any length are
// handled; a failed compilation keeps the previous queue.
class KvFunctionEvaluator {
public:
    explicit KvFunctionEvaluator(KvCore::KvObject* ptrParent = nullptr, KvCore::KvObject* ptrSheet = nullptr);
    KvFunctionEvaluator(const KvFunctionEvaluator& objSrc) = default;
    KvFunctionEvaluator& operator=(const KvFunctionEvaluator& objSrc) = default;
    // Not virtual: evaluators are held by value.
    ~KvFunctionEvaluator() = default;

    int Set_strExpression(std::string strExpression);
    std::string Get_strExpression() const { return m_strExpression; }
    void Set_ptrParent(KvCore::KvObject* ptrParent) { m_ptrParent = ptrParent; }
    KvCore::KvObject* Get_ptrParent() const { return m_ptrParent; }
    void Set_ptrSheet(KvCore::KvObject* ptrSheet) { m_ptrSheet = ptrSheet; }
    KvCore::KvObject* Get_ptrSheet() const { return m_ptrSheet; }

    // Tokens.
    int TokenizeExpression();
    unsigned int Get_TokenCount() const;
    KvToken* Get_Token(int intIndex);
    int ClearTokenCollection();

    // Compilation.
    int Compile();
    int CompileExistingTokens();
    bool CheckParenthesisBalanced();
    bool CheckBracketBalanced();
    bool CheckBlockBalanced();
    int CheckRPNIntegrity();
    int ClearRPNQueue();
    unsigned int Get_RPNCount() const;
    KvRpnUnit* Get_RPNUnit(int intIndex);

protected:
    int GetNextToken(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken,
                     bool& blnBlank);
    virtual bool GetNextControl(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    virtual bool GetNextOperator(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    virtual bool GetNextFunction(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    virtual bool GetNextSheet(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    virtual bool GetNextCell(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    virtual bool GetNextNumber(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    virtual bool GetNextVariable(const std::string& strText, int32_t intPos, int32_t& intLength, KvToken& objToken);
    bool CheckNegToSubract();
    bool CheckSubractToNeg();

    KvCore::KvObject* m_ptrParent;
    KvCore::KvObject* m_ptrSheet;
    std::string m_strExpression;
    double m_dblCurrValue;
    std::vector<KvVariable> m_vecVariables;
    std::vector<KvToken> m_vecTokens;
    std::vector<KvRpnUnit> m_vecRPNQueue;
    std::vector<KvToken> m_vecOperatorStack;
    std::vector<KvToken> m_vecOutputQueue;
};

} // namespace KvCalc
} // namespace KV
