#include "kvcalc/KvToken.h"

#include <utility>

namespace KV {
namespace KvCalc {

KvToken::KvToken()
    : m_type(NOOP), m_intPrecedence(0), m_strText("nil"), m_intAssociativity(0), m_dblValue(0.0), m_lngRow(-1),
      m_lngColumn(-1)
{
}

KvToken::KvToken(const KvToken& objSrc)
    : m_type(objSrc.m_type), m_intPrecedence(objSrc.m_intPrecedence), m_strText(objSrc.m_strText),
      m_intAssociativity(objSrc.m_intAssociativity), m_dblValue(objSrc.m_dblValue), m_lngRow(-1), m_lngColumn(-1)
{
}

KvToken::KvToken(KvToken&& objSrc) noexcept
    : m_type(objSrc.m_type), m_intPrecedence(objSrc.m_intPrecedence), m_strText(std::move(objSrc.m_strText)),
      m_intAssociativity(objSrc.m_intAssociativity), m_dblValue(objSrc.m_dblValue), m_lngRow(-1), m_lngColumn(-1)
{
}

KvToken& KvToken::operator=(const KvToken& objSrc)
{
    if (this != &objSrc) {
        m_type = objSrc.m_type;
        m_intPrecedence = objSrc.m_intPrecedence;
        m_strText = objSrc.m_strText;
        m_intAssociativity = objSrc.m_intAssociativity;
        m_dblValue = objSrc.m_dblValue;
    }
    return *this;
}

KvToken& KvToken::operator=(KvToken&& objSrc) noexcept
{
    if (this != &objSrc) {
        m_type = objSrc.m_type;
        m_intPrecedence = objSrc.m_intPrecedence;
        m_strText = std::move(objSrc.m_strText);
        m_intAssociativity = objSrc.m_intAssociativity;
        m_dblValue = objSrc.m_dblValue;
    }
    return *this;
}

KvToken::~KvToken() = default;

std::string TokenTypeToString(KvTokenType eType)
{
    static const char* const s_arrNames[] = {
        "NOOP",  "OPENPAREN", "OPENBRACKET", "OPENBLOCK", "CLOSEPAREN", "CLOSEBRACKET", "CLOSEBLOCK", "COMMA",
        "RANGE", "LT",        "GT",          "LTE",       "GTE",        "NEQ",          "EQ",         "AND",
        "OR",    "NOT",       "SUB",         "ADD",       "DIV",        "MULT",         "POW",        "NEG",
        "ASSIGN", "CELL",     "SHEET",       "NUMBER",    "VAR",        "FUNC"};
    if (eType < NOOP || eType > FUNC)
        return "nil";
    return s_arrNames[static_cast<int32_t>(eType) + 1];
}

} // namespace KvCalc
} // namespace KV
