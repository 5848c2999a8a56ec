#include "kvcalc/KvFunctionEvaluator.h"

#include <memory>
#include <utility>

#include "kvcalc/KvOpBase.h"
#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

KvFunctionEvaluator::KvFunctionEvaluator(const KvFunctionEvaluator& objSrc)
    : m_ptrParent(objSrc.m_ptrParent), m_ptrSheet(objSrc.m_ptrSheet), m_strExpression(objSrc.m_strExpression),
      m_dblCurrValue(objSrc.m_dblCurrValue), m_vecVariables(objSrc.m_vecVariables), m_vecTokens(objSrc.m_vecTokens),
      m_vecRPNQueue(objSrc.m_vecRPNQueue), m_vecOperatorStack(objSrc.m_vecOperatorStack),
      m_vecOutputQueue(objSrc.m_vecOutputQueue)
{
    RelinkOwnVariables();
}

KvFunctionEvaluator& KvFunctionEvaluator::operator=(const KvFunctionEvaluator& objSrc)
{
    if (this != &objSrc) {
        m_ptrParent = objSrc.m_ptrParent;
        m_ptrSheet = objSrc.m_ptrSheet;
        m_strExpression = objSrc.m_strExpression;
        m_dblCurrValue = objSrc.m_dblCurrValue;
        m_vecVariables = objSrc.m_vecVariables;
        m_vecTokens = objSrc.m_vecTokens;
        m_vecRPNQueue = objSrc.m_vecRPNQueue;
        m_vecOperatorStack = objSrc.m_vecOperatorStack;
        m_vecOutputQueue = objSrc.m_vecOutputQueue;
        RelinkOwnVariables();
    }
    return *this;
}

int KvFunctionEvaluator::Evaluate()
{
    const int intCompiled = Compile();
    LinkRPNVariables();
    const int intEvaluated = EvaluateExistingRPN();
    return (intCompiled == 1 && intEvaluated == 1) ? 1 : -1;
}

int KvFunctionEvaluator::EvaluateExistingRPN()
{
    // The one copy of the queue; its units make their operators as they are applied.
    std::vector<KvRpnUnit> vecWork(m_vecRPNQueue);
    KvSheetView* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrSheet);
    for (KvRpnUnit& objUnit : vecWork)
        objUnit.m_ptrSheet = ptrSheet;
    while (true) {
        if (vecWork.empty())
            return -1;
        if (vecWork.size() == 1) {
            const KvRpnUnit& objLast = vecWork.front();
            if (objLast.m_type == NUMBER) {
                m_dblCurrValue = objLast.m_dblValue;
                return 1;
            }
            if (objLast.m_type == VAR && objLast.m_ptrVariable) {
                m_dblCurrValue = *objLast.m_ptrVariable;
                return 1;
            }
            m_dblCurrValue = -1.0;
            return -1;
        }
        bool blnOk = false;
        FindNextOp(vecWork, blnOk);
        if (!blnOk)
            return -1;
    }
}

int KvFunctionEvaluator::FindNextOp(std::vector<KvRpnUnit>& vecRpn, bool& blnOk)
{
    blnOk = true;
    for (size_t i = 0; i < vecRpn.size(); ++i) {
        const KvTokenType eType = vecRpn[i].m_type;
        if (!((eType >= LT && eType <= ASSIGN) || eType == FUNC))
            continue;
        bool blnApplied = false;
        CalcNextOp(vecRpn, blnApplied, static_cast<int>(i));
        if (blnApplied) {
            blnOk = true;
            return 1;
        }
    }
    blnOk = false;
    return -1;
}

int KvFunctionEvaluator::CalcNextOp(std::vector<KvRpnUnit>& vecRpn, bool& blnOk, int intIndex)
{
    if (intIndex < 0 || static_cast<size_t>(intIndex) >= vecRpn.size()) {
        blnOk = false;
        return -1;
    }
    KvRpnUnit& objUnit = vecRpn[static_cast<size_t>(intIndex)];
    if (!objUnit.m_ptrOperator)
        objUnit.LinkOperator();
    if (!objUnit.m_ptrOperator) {
        blnOk = false;
        return 0;
    }
    // A successful operator replaces its own unit, so it is held here until
    // it has returned; a refused one goes back to its unit for the next try.
    std::unique_ptr<KvOpBase> ptrOperator(std::exchange(objUnit.m_ptrOperator, nullptr));
    bool blnApplied = false;
    ptrOperator->Calculate(vecRpn, blnApplied, intIndex);
    if (!blnApplied) {
        if (static_cast<size_t>(intIndex) < vecRpn.size() && !vecRpn[static_cast<size_t>(intIndex)].m_ptrOperator)
            vecRpn[static_cast<size_t>(intIndex)].m_ptrOperator = ptrOperator.release();
        blnOk = false;
        return 0;
    }
    blnOk = true;
    return 1;
}

double* KvFunctionEvaluator::FindOwnValue(const std::string& strName)
{
    for (auto it = m_vecVariables.rbegin(); it != m_vecVariables.rend(); ++it) {
        if (it->m_strName == strName)
            return &it->m_dblValue;
    }
    return nullptr;
}

void KvFunctionEvaluator::RelinkOwnVariables()
{
    for (KvRpnUnit& objUnit : m_vecRPNQueue) {
        if (objUnit.m_type == VAR && !objUnit.m_blnExternalLink && objUnit.m_ptrVariable)
            objUnit.m_ptrVariable = FindOwnValue(objUnit.m_strText);
    }
}

int KvFunctionEvaluator::AddVariable(KvVariable objVariable)
{
    if (UpdateVariable(objVariable.m_strName, objVariable.m_dblValue) == 0) {
        m_vecVariables.push_back(std::move(objVariable));
        RelinkOwnVariables();
    }
    return 1;
}

int KvFunctionEvaluator::UpdateVariable(std::string strName, double dblValue)
{
    try {
        return Set_VariableData(std::move(strName), dblValue);
    } catch (...) {
        return -1;
    }
}

int KvFunctionEvaluator::Set_VariableData(std::string strName, double dblValue)
{
    for (KvVariable& objVariable : m_vecVariables) {
        if (objVariable.m_strName == strName) {
            objVariable.m_dblValue = dblValue;
            return 1;
        }
    }
    return 0;
}

int KvFunctionEvaluator::DeleteVariable(int intIndex)
{
    if (intIndex < 0 || static_cast<size_t>(intIndex) >= m_vecVariables.size())
        return -1;
    m_vecVariables.erase(m_vecVariables.begin() + intIndex);
    RelinkOwnVariables();
    return 1;
}

int KvFunctionEvaluator::DeleteVariable(std::string strName)
{
    try {
        for (size_t i = 0; i < m_vecVariables.size(); ++i) {
            if (m_vecVariables[i].m_strName == strName)
                return DeleteVariable(static_cast<int>(i));
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

int KvFunctionEvaluator::DeleteAllVariables()
{
    m_vecVariables.clear();
    RelinkOwnVariables();
    return 1;
}

KvVariable* KvFunctionEvaluator::Get_Variable(int intIndex)
{
    if (intIndex < 0 || static_cast<size_t>(intIndex) >= m_vecVariables.size())
        return nullptr;
    return &m_vecVariables[static_cast<size_t>(intIndex)];
}

KvVariable* KvFunctionEvaluator::Get_Variable(std::string strName)
{
    for (KvVariable& objVariable : m_vecVariables) {
        if (objVariable.m_strName == strName)
            return &objVariable;
    }
    return nullptr;
}

unsigned int KvFunctionEvaluator::Get_VariableCount() const
{
    return static_cast<unsigned int>(m_vecVariables.size());
}

int KvFunctionEvaluator::LinkRPNVariables()
{
    int intResult = 1;
    for (KvRpnUnit& objUnit : m_vecRPNQueue) {
        if (objUnit.m_type != VAR || objUnit.m_blnExternalLink)
            continue;
        objUnit.m_ptrVariable = FindOwnValue(objUnit.m_strText);
        if (!objUnit.m_ptrVariable)
            intResult = -1;
    }
    return intResult;
}

int KvFunctionEvaluator::Set_VariableLink(std::string strName, double* ptrTarget, bool blnExternal)
{
    int intResult = 0;
    for (KvRpnUnit& objUnit : m_vecRPNQueue) {
        if (objUnit.m_type == VAR && objUnit.m_strText == strName) {
            objUnit.m_ptrVariable = ptrTarget;
            objUnit.m_blnExternalLink = blnExternal;
            intResult = 1;
        }
    }
    return intResult;
}

bool KvFunctionEvaluator::CheckVariablesLinked()
{
    for (const KvRpnUnit& objUnit : m_vecRPNQueue) {
        if (objUnit.m_type == VAR && !objUnit.m_ptrVariable)
            return false;
    }
    return true;
}

} // namespace KvCalc
} // namespace KV
