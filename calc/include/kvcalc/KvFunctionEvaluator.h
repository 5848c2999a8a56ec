#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvcalc/KvRpnUnit.h"
#include "kvcalc/KvToken.h"
#include "kvcalc/KvVariable.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCore {
class KvObject;
}
namespace KvCalc {

// The formula engine's working object: one formula text, its tokens, its
// compiled queue in reverse Polish notation and its named variables. Texts
// of any length are handled; a failed compilation keeps the previous queue.
//
// Queue units linked to the evaluator's own variables always point at the
// current variable of their name: every change of the variable list, and
// every copy, points them again (or unlinks them when the name is gone).
// Links set by the caller as external stay as they were set.
class KVCALC_EXPORT KvFunctionEvaluator {
public:
    explicit KvFunctionEvaluator(KvCore::KvObject* ptrParent = nullptr, KvCore::KvObject* ptrSheet = nullptr);
    // Memberwise but for the working list (storage only), then the copied
    // queue's own links point at the copy's variables.
    KvFunctionEvaluator(const KvFunctionEvaluator& objSrc);
    KvFunctionEvaluator& operator=(const KvFunctionEvaluator& objSrc);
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

    // Evaluation.
    int Evaluate();
    // The results it makes on its working list carry no text: only their
    // values are read. FindNextOp and CalcNextOp called directly give texts.
    int EvaluateExistingRPN();
    int FindNextOp(std::vector<KvRpnUnit>& vecRpn, bool& blnOk);
    double Get_dblCurrValue() const { return m_dblCurrValue; }

    // Variables.
    int AddVariable(KvVariable objVariable);
    int UpdateVariable(std::string strName, double dblValue);
    int Set_VariableData(std::string strName, double dblValue);
    int DeleteVariable(int intIndex);
    int DeleteVariable(std::string strName);
    int DeleteAllVariables();
    KvVariable* Get_Variable(int intIndex);
    KvVariable* Get_Variable(std::string strName);
    unsigned int Get_VariableCount() const;
    int LinkRPNVariables();
    int Set_VariableLink(std::string strName, double* ptrTarget, bool blnExternal);
    bool CheckVariablesLinked();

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

public:
    // Declared after the recognisers: it is the last virtual operation.
    // Applies the operator unit at the index; an index outside the list gives ok false.
    virtual int CalcNextOp(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int intIndex);

protected:
    bool CheckNegToSubract();
    bool CheckSubractToNeg();

private:
    // The own variable a unit of that name links to (the last of the name), or null.
    double* FindOwnValue(const std::string& strName);
    void RelinkOwnVariables();
    // Units whose text names no operator are tried again after every step.
    void RetryUnknownOperators();

protected:

    KvCore::KvObject* m_ptrParent;
    KvCore::KvObject* m_ptrSheet;
    std::string m_strExpression;
    double m_dblCurrValue;
    std::vector<KvVariable> m_vecVariables;
    std::vector<KvToken> m_vecTokens;
    std::vector<KvRpnUnit> m_vecRPNQueue;
    std::vector<KvToken> m_vecOperatorStack;
    std::vector<KvToken> m_vecOutputQueue;

private:
    // The working list of an evaluation, empty between evaluations; kept
    // only for its storage, so copies of the evaluator do not take it.
    std::vector<KvRpnUnit> m_vecWork;
};

} // namespace KvCalc
} // namespace KV
