#include "kvcalc/KvFunctionEvaluator.h"

#include <memory>
#include <utility>

#include "KvOpProcedure.h"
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

namespace {

bool IsOperatorUnit(KvTokenType eType) { return (eType >= LT && eType <= ASSIGN) || eType == FUNC; }

} // namespace

// The walk restarts from the left after every step, so an operator unit is
// applied as soon as everything left of it is reduced as far as it goes.
// The working list is therefore filled unit by unit from the queue, as a
// stack: each operator is tried when it arrives on top, its operands stand
// directly below it, and its result replaces the top units without moving
// any other. An operator refused stays on the stack and would be refused
// again: the units left of it never change, as no operator takes an
// operator unit as its operand.
int KvFunctionEvaluator::EvaluateExistingRPN()
{
    if (m_vecRPNQueue.empty())
        return -1;
    KvSheetView* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrSheet);
    std::vector<KvRpnUnit>& vecWork = m_vecWork;
    vecWork.clear();
    // A single unit is the result as it stands: nothing is applied to it.
    if (m_vecRPNQueue.size() > 1) {
        // Nobody reads the texts of the results on the working list.
        const KvResultTextsOff objTextsOff;
        bool blnUnknown = false;
        for (const KvRpnUnit& objQueued : m_vecRPNQueue) {
            vecWork.push_back(objQueued);
            vecWork.back().m_ptrSheet = ptrSheet;
            if (!IsOperatorUnit(objQueued.m_type))
                continue;
            const int intTop = static_cast<int>(vecWork.size()) - 1;
            bool blnApplied = false;
            CalcNextOp(vecWork, blnApplied, intTop);
            if (blnApplied) {
                if (blnUnknown)
                    RetryUnknownOperators();
            } else if (!vecWork[static_cast<size_t>(intTop)].m_ptrOperator) {
                blnUnknown = true;
            }
        }
    } else {
        vecWork.push_back(m_vecRPNQueue.front());
    }
    int intResult = -1;
    if (vecWork.size() == 1) {
        const KvRpnUnit& objLast = vecWork.front();
        if (objLast.m_type == NUMBER) {
            m_dblCurrValue = objLast.m_dblValue;
            intResult = 1;
        } else if (objLast.m_type == VAR && objLast.m_ptrVariable) {
            m_dblCurrValue = *objLast.m_ptrVariable;
            intResult = 1;
        } else {
            m_dblCurrValue = -1.0;
        }
    }
    // Refused operators go with their units; the storage stays for the next run.
    vecWork.clear();
    return intResult;
}

// A walk from the left asks the factory again, on every step taken to their
// right, for the units whose text is no registered name (each asking writes
// the factory's line); the stack does the same.
void KvFunctionEvaluator::RetryUnknownOperators()
{
    for (size_t i = 0; i < m_vecWork.size(); ++i) {
        if (IsOperatorUnit(m_vecWork[i].m_type) && !m_vecWork[i].m_ptrOperator) {
            bool blnApplied = false;
            CalcNextOp(m_vecWork, blnApplied, static_cast<int>(i));
        }
    }
}

int KvFunctionEvaluator::FindNextOp(std::vector<KvRpnUnit>& vecRpn, bool& blnOk)
{
    blnOk = true;
    for (size_t i = 0; i < vecRpn.size(); ++i) {
        if (!IsOperatorUnit(vecRpn[i].m_type))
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
