/*
 * Splits the text of a formula into typed tokens, each with a precedence and an associativity.
 * TokenizeExpression walks the text from left to right and asks GetNextToken at each position,
 * which passes over a space or tries the recognisers in a fixed order. The recogniser that accepts
 * fills the token and reports how many characters it took, and the walk moves on by that length.
 * Two closing passes then settle each minus sign as SUB or NEG by the token before it.
 * Set_strExpression and TokenizeExpression must run, in that order, before Get_Token has anything
 * to return.
 */
#include "kvcalc/KvFunctionEvaluator.h"

#include <cstdlib>
#include <utility>

#include "KvCellReference.h"
#include "KvCharClass.h"
#include "KvFormatFixed.h"
#include "kvcalc/KvOpBaseFactory.h"
#include "kvcalc/KvSheetServer.h"

namespace KV {
namespace KvCalc {

namespace {

void SetToken(KvToken& objToken, KvTokenType eType, const char* szText, int32_t intPrecedence,
              int32_t intAssociativity)
{
    objToken.m_type = eType;
    objToken.m_strText = szText;
    objToken.m_intPrecedence = intPrecedence;
    objToken.m_intAssociativity = intAssociativity;
}

// Tells whether a minus sign after this token has a left operand. In "A1-3" the CELL answers true,
// in "2*-3" the MULT answers false. Both minus passes rely on this one list.
bool EndsOperand(const KvToken& objToken)
{
    switch (objToken.m_type) {
    case CLOSEPAREN:
    case CLOSEBRACKET:
    case CLOSEBLOCK:
    case NUMBER:
    case VAR:
    case CELL:
        return true;
    default:
        return false;
    }
}

// The end of the run of characters the class accepts, from the position.
template <class Pred>
int32_t RunEnd(const std::string& strText, int32_t intPos, Pred fnAccepts)
{
    // With no accepted character the start position comes back. GetNextFunction tests for that,
    // the other callers check the first character beforehand.
    const int32_t intSize = static_cast<int32_t>(strText.size());
    while (intPos < intSize && fnAccepts(strText[intPos]))
        ++intPos;
    return intPos;
}

} // namespace

KvFunctionEvaluator::KvFunctionEvaluator(KvCore::KvObject* ptrParent, KvCore::KvObject* ptrSheet)
    : m_ptrParent(ptrParent), m_ptrSheet(ptrSheet), m_dblCurrValue(0.0)
{
}

// Stores the text only; tokens of an earlier expression stay until TokenizeExpression or
// ClearTokenCollection runs.
int KvFunctionEvaluator::Set_strExpression(std::string strExpression)
{
    m_strExpression = std::move(strExpression);
    return 1;
}

// Returns 1 with the new tokens in place, or -1 for an empty text or a position no recogniser
// accepts. The old tokens go first and the new ones gather in a local list, so a failure leaves
// the collection empty: "2+#" gives no tokens rather than two.
int KvFunctionEvaluator::TokenizeExpression()
{
    const std::string strText = m_strExpression;
    m_vecTokens.clear();
    if (strText.empty())
        return -1;
    std::vector<KvToken> vecTokens;
    const int32_t intSize = static_cast<int32_t>(strText.size());
    int32_t intPos = 0;
    while (intPos < intSize) {
        int32_t intLength = 0;
        KvToken objToken;
        bool blnBlank = false;
        const int intResult = GetNextToken(strText, intPos, intLength, objToken, blnBlank);
        if (intResult == -1)
            return -1;
        if (intResult == 1) {
            vecTokens.push_back(std::move(objToken));
            intPos += intLength;
        } else {
            // The remaining result is 2, a blank, which adds no token.
            ++intPos;
        }
    }
    m_vecTokens = std::move(vecTokens);
    // GetNextOperator types a minus sign by the character after it alone, so it is corrected once
    // its left neighbour is known. "5 -3" is first read as NUMBER, NEG, NUMBER and ends as NUMBER,
    // SUB, NUMBER.
    CheckNegToSubract();
    CheckSubractToNeg();
    return 1;
}

unsigned int KvFunctionEvaluator::Get_TokenCount() const { return static_cast<unsigned int>(m_vecTokens.size()); }

// The pointer leads into m_vecTokens, so it must not be kept across the next TokenizeExpression or
// ClearTokenCollection. An index out of range gives null.
KvToken* KvFunctionEvaluator::Get_Token(int intIndex)
{
    if (intIndex < 0 || static_cast<size_t>(intIndex) >= m_vecTokens.size())
        return nullptr;
    return &m_vecTokens[static_cast<size_t>(intIndex)];
}

int KvFunctionEvaluator::ClearTokenCollection()
{
    m_vecTokens.clear();
    return 1;
}

// Returns 1 for a token, 2 for a blank and -1 when nothing matches; only the space character
// counts as blank. intPos must lie inside the text.
int KvFunctionEvaluator::GetNextToken(const std::string& strText, int32_t intPos, int32_t& intLength,
                                      KvToken& objToken, bool& blnBlank)
{
    if (strText[intPos] == ' ') {
        intLength = 1;
        blnBlank = true;
        return 2;
    }
    using Recogniser = bool (KvFunctionEvaluator::*)(const std::string&, int32_t, int32_t&, KvToken&);
    // The order decides between recognisers that accept the same text. GetNextVariable comes last
    // because its run of letters and digits would also take "abs", "A1" or "12" and turn a
    // function, cell or number into a VAR.
    static const Recogniser s_arrRecognisers[] = {
        &KvFunctionEvaluator::GetNextControl, &KvFunctionEvaluator::GetNextOperator,
        &KvFunctionEvaluator::GetNextFunction, &KvFunctionEvaluator::GetNextSheet,
        &KvFunctionEvaluator::GetNextCell,    &KvFunctionEvaluator::GetNextNumber,
        &KvFunctionEvaluator::GetNextVariable};
    for (Recogniser fnRecognise : s_arrRecognisers) {
        // A fresh candidate for each attempt keeps out what a refusing recogniser wrote, such as
        // the length 1 that GetNextOperator leaves for a single "&".
        KvToken objCandidate;
        int32_t intCandidateLength = 0;
        if ((this->*fnRecognise)(strText, intPos, intCandidateLength, objCandidate)) {
            objToken = std::move(objCandidate);
            objToken.m_lngRow = objCandidate.m_lngRow;
            objToken.m_lngColumn = objCandidate.m_lngColumn;
            intLength = intCandidateLength;
            blnBlank = false;
            return 1;
        }
    }
    return -1;
}

bool KvFunctionEvaluator::GetNextControl(const std::string& strText, int32_t intPos, int32_t& intLength,
                                         KvToken& objToken)
{
    // The position in this string is cast straight to KvTokenType, so it must keep the order of
    // the first eight enum values: "(" is 0 and ")" is 3. The loop stops at 8 to leave out the
    // terminating zero.
    static const char s_szControls[] = "([{)]},:";
    const char ch = strText[intPos];
    for (int32_t i = 0; i < 8; ++i) {
        if (ch == s_szControls[i]) {
            const char szText[2] = {ch, '\0'};
            SetToken(objToken, static_cast<KvTokenType>(i), szText, 1, 0);
            intLength = 1;
            return true;
        }
    }
    return false;
}

bool KvFunctionEvaluator::GetNextOperator(const std::string& strText, int32_t intPos, int32_t& intLength,
                                          KvToken& objToken)
{
    // The character past the end reads as the terminating zero.
    const char ch = strText[intPos];
    const char chNext = strText[static_cast<size_t>(intPos) + 1];
    intLength = 1;
    // The second character is looked at before the short form is chosen; otherwise "<=" would come
    // out as LT followed by ASSIGN.
    switch (ch) {
    case '!':
        if (chNext == '=') {
            SetToken(objToken, NEQ, "!=", 4, 1);
            intLength = 2;
        } else {
            SetToken(objToken, NOT, "!", 4, 1);
        }
        return true;
    case '&':
    case '|':
        if (chNext != ch)
            return false;
        SetToken(objToken, ch == '&' ? AND : OR, ch == '&' ? "&&" : "||", 4, 1);
        intLength = 2;
        return true;
    case '*':
        SetToken(objToken, MULT, "*", 8, 1);
        return true;
    case '+':
        SetToken(objToken, ADD, "+", 6, 1);
        return true;
    case '/':
        SetToken(objToken, DIV, "/", 8, 1);
        return true;
    case '^':
        SetToken(objToken, POW, "^", 9, 1);
        return true;
    // Provisional choice: "- 3" at the start gives SUB here, and CheckSubractToNeg later makes it
    // NEG.
    case '-':
        if (chNext == ' ')
            SetToken(objToken, SUB, " - ", 6, 1);
        else
            SetToken(objToken, NEG, "-", 10, 2);
        return true;
    case '<':
        if (chNext == '=') {
            SetToken(objToken, LTE, "<=", 4, 1);
            intLength = 2;
        } else if (chNext == '>') {
            // Both "<>" and "><" are stored with the text "!=", so later code meets one spelling
            // of NEQ.
            SetToken(objToken, NEQ, "!=", 4, 1);
            intLength = 2;
        } else {
            SetToken(objToken, LT, "<", 4, 1);
        }
        return true;
    case '>':
        if (chNext == '=') {
            SetToken(objToken, GTE, ">=", 4, 1);
            intLength = 2;
        } else if (chNext == '<') {
            SetToken(objToken, NEQ, "!=", 4, 1);
            intLength = 2;
        } else {
            SetToken(objToken, GT, ">", 4, 1);
        }
        return true;
    case '=':
        if (chNext == '=') {
            SetToken(objToken, EQ, "==", 4, 1);
            intLength = 2;
        } else {
            SetToken(objToken, ASSIGN, "=", 2, 1);
        }
        return true;
    default:
        intLength = 0;
        return false;
    }
}

// The name must run right up to the "(", so a space between them leaves it to the later
// recognisers. The parenthesis is not counted in the length and becomes the next token, where
// ValidateFunction expects it.
bool KvFunctionEvaluator::GetNextFunction(const std::string& strText, int32_t intPos, int32_t& intLength,
                                          KvToken& objToken)
{
    if (strText.size() - static_cast<size_t>(intPos) < 2)
        return false;
    // Every registered name this recogniser can meet is letters and digits,
    // so the scan for "(" stops at the first other character: a name holding
    // it could not be registered.
    const int32_t intEnd = RunEnd(strText, intPos, IsAlnum);
    if (intEnd == intPos || static_cast<size_t>(intEnd) >= strText.size() || strText[intEnd] != '(')
        return false;
    std::string strName = strText.substr(static_cast<size_t>(intPos), static_cast<size_t>(intEnd - intPos));
    if (!GetOpBaseFactoryPtr()->DoesClassExist(strName))
        return false;
    objToken.m_type = FUNC;
    objToken.m_strText = std::move(strName);
    objToken.m_intPrecedence = 16;
    objToken.m_intAssociativity = 2;
    intLength = intEnd - intPos;
    return true;
}

// Takes everything up to the next colon as the name, provided it holds no space and the sheet
// server knows it. The colon stays for GetNextControl: "Data:B2" gives SHEET, the colon and the
// cell if a sheet named Data exists.
bool KvFunctionEvaluator::GetNextSheet(const std::string& strText, int32_t intPos, int32_t& intLength,
                                       KvToken& objToken)
{
    if (strText.size() - static_cast<size_t>(intPos) < 2)
        return false;
    const size_t uintEnd = strText.find(':', static_cast<size_t>(intPos));
    // When no space follows, find returns npos, which is never below uintEnd, so the name is not
    // refused.
    if (uintEnd == std::string::npos || uintEnd == static_cast<size_t>(intPos) ||
        strText.find(' ', static_cast<size_t>(intPos)) < uintEnd)
        return false;
    std::string strName = strText.substr(static_cast<size_t>(intPos), uintEnd - static_cast<size_t>(intPos));
    if (!KvSheetServer::GetServerPtr()->DoesSheetExist(strName))
        return false;
    objToken.m_type = SHEET;
    objToken.m_strText = std::move(strName);
    objToken.m_intPrecedence = 14;
    objToken.m_intAssociativity = 2;
    intLength = static_cast<int32_t>(uintEnd) - intPos;
    return true;
}

// The whole run of letters and digits must parse as a reference. Only the position is recorded;
// m_dblValue stays 0.0, as no sheet is read here.
bool KvFunctionEvaluator::GetNextCell(const std::string& strText, int32_t intPos, int32_t& intLength,
                                      KvToken& objToken)
{
    if (!IsAlnum(strText[intPos]) || strText.size() <= 1)
        return false;
    const int32_t intEnd = RunEnd(strText, intPos, IsAlnum);
    std::string strRun = strText.substr(static_cast<size_t>(intPos), static_cast<size_t>(intEnd - intPos));
    int32_t intRow = -1;
    int32_t intColumn = -1;
    if (!ParseCellReference(strRun, intRow, intColumn))
        return false;
    objToken.m_type = CELL;
    objToken.m_strText = std::move(strRun);
    objToken.m_intPrecedence = 14;
    objToken.m_intAssociativity = 0;
    objToken.m_dblValue = 0.0;
    objToken.m_lngRow = intRow;
    objToken.m_lngColumn = intColumn;
    intLength = intEnd - intPos;
    return true;
}

bool KvFunctionEvaluator::GetNextNumber(const std::string& strText, int32_t intPos, int32_t& intLength,
                                        KvToken& objToken)
{
    if (!IsDigitOrPoint(strText[intPos]))
        return false;
    const int32_t intEnd = RunEnd(strText, intPos, IsDigitOrPoint);
    const std::string strRun = strText.substr(static_cast<size_t>(intPos), static_cast<size_t>(intEnd - intPos));
    objToken.m_type = NUMBER;
    objToken.m_dblValue = std::atof(strRun.c_str());
    // The text is rebuilt from the value and may differ from what was typed, while intLength still
    // counts the typed characters.
    objToken.m_strText = FormatFixed(objToken.m_dblValue);
    objToken.m_intPrecedence = 14;
    objToken.m_intAssociativity = 0;
    intLength = intEnd - intPos;
    return true;
}

bool KvFunctionEvaluator::GetNextVariable(const std::string& strText, int32_t intPos, int32_t& intLength,
                                          KvToken& objToken)
{
    if (!IsAlnum(strText[intPos]))
        return false;
    // An underscore may follow but not open a name, because of the check above: "total_1" is one
    // VAR.
    const int32_t intEnd = RunEnd(strText, intPos, [](char ch) { return IsAlnum(ch) || ch == '_'; });
    objToken.m_type = VAR;
    objToken.m_strText = strText.substr(static_cast<size_t>(intPos), static_cast<size_t>(intEnd - intPos));
    objToken.m_intPrecedence = 14;
    objToken.m_intAssociativity = 0;
    objToken.m_dblValue = 0.0;
    intLength = intEnd - intPos;
    return true;
}

bool KvFunctionEvaluator::CheckNegToSubract()
{
    // Starts at 1 because the first token has nothing to subtract from. In "1--2" the first minus
    // follows a NUMBER and becomes SUB; the second follows that SUB and stays NEG.
    for (size_t i = 1; i < m_vecTokens.size(); ++i) {
        if (m_vecTokens[i].m_type == NEG && EndsOperand(m_vecTokens[i - 1]))
            SetToken(m_vecTokens[i], SUB, " - ", 6, 1);
    }
    return true;
}

bool KvFunctionEvaluator::CheckSubractToNeg()
{
    // Covers a minus typed with a space after it but no operand before it: in "2 * - 3" the SUB
    // follows MULT and becomes NEG.
    for (size_t i = 0; i < m_vecTokens.size(); ++i) {
        if (m_vecTokens[i].m_type == SUB && (i == 0 || !EndsOperand(m_vecTokens[i - 1])))
            SetToken(m_vecTokens[i], NEG, "-", 10, 2);
    }
    return true;
}

} // namespace KvCalc
} // namespace KV
