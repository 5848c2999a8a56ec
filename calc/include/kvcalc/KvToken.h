#pragma once

#include <cstdint>
#include <string>

#include "kvcalc/KvTokenType.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// One token of a formula. Copies take type, precedence, text, associativity
// and value only: row and column belong to the token the cell recogniser
// filled, so a copy starts with -1 there and an assignment keeps the
// target's own. Consumers read a cell position again from the text.
struct KVCALC_EXPORT KvToken {
    KvToken();
    KvToken(const KvToken& objSrc);
    KvToken(KvToken&& objSrc) noexcept;
    KvToken& operator=(const KvToken& objSrc);
    KvToken& operator=(KvToken&& objSrc) noexcept;
    ~KvToken();

    KvTokenType m_type;
    int32_t m_intPrecedence;
    std::string m_strText;
    int32_t m_intAssociativity;
    double m_dblValue;
    int32_t m_lngRow;
    int32_t m_lngColumn;
};

// The type's name ("NOOP" ... "FUNC"); "nil" outside -1 to 28.
KVCALC_EXPORT std::string TokenTypeToString(KvTokenType eType);

} // namespace KvCalc
} // namespace KV
