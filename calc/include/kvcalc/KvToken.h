#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kvcalc/KvTokenType.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// One token of a formula. Copies take type, precedence, text, associativity
// and value only: row and column belong to the token the cell recogniser
// filled, so a copy starts with -1 there and an assignment keeps the
// target's own. Consumers read a cell position again from the text.
// The members are inline: evaluation copies and moves units all the time.
struct KVCALC_EXPORT KvToken {
    KvToken() = default;
    KvToken(const KvToken& objSrc)
        : m_type(objSrc.m_type), m_intPrecedence(objSrc.m_intPrecedence), m_strText(objSrc.m_strText),
          m_intAssociativity(objSrc.m_intAssociativity), m_dblValue(objSrc.m_dblValue)
    {
    }
    KvToken(KvToken&& objSrc) noexcept
        : m_type(objSrc.m_type), m_intPrecedence(objSrc.m_intPrecedence), m_strText(std::move(objSrc.m_strText)),
          m_intAssociativity(objSrc.m_intAssociativity), m_dblValue(objSrc.m_dblValue)
    {
    }
    KvToken& operator=(const KvToken& objSrc)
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
    KvToken& operator=(KvToken&& objSrc) noexcept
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
    ~KvToken() = default;

    KvTokenType m_type = NOOP;
    int32_t m_intPrecedence = 0;
    std::string m_strText = "nil";
    int32_t m_intAssociativity = 0;
    double m_dblValue = 0.0;
    int32_t m_lngRow = -1;
    int32_t m_lngColumn = -1;
};

// The type's name ("NOOP" ... "FUNC"); "nil" outside -1 to 28.
KVCALC_EXPORT std::string TokenTypeToString(KvTokenType eType);

} // namespace KvCalc
} // namespace KV
