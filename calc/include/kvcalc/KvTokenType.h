#pragma once

#include <cstdint>

namespace KV {
namespace KvCalc {

// The kinds of formula token. 0 to 7 are the control tokens, 8 to 23 the
// operators, 24 to 27 the operands and 28 a function name.
enum KvTokenType : int32_t {
    NOOP = -1,
    OPENPAREN = 0,
    OPENBRACKET = 1,
    OPENBLOCK = 2,
    CLOSEPAREN = 3,
    CLOSEBRACKET = 4,
    CLOSEBLOCK = 5,
    COMMA = 6,
    RANGE = 7,
    LT = 8,
    GT = 9,
    LTE = 10,
    GTE = 11,
    NEQ = 12,
    EQ = 13,
    AND = 14,
    OR = 15,
    NOT = 16,
    SUB = 17,
    ADD = 18,
    DIV = 19,
    MULT = 20,
    POW = 21,
    NEG = 22,
    ASSIGN = 23,
    CELL = 24,
    SHEET = 25,
    NUMBER = 26,
    VAR = 27,
    FUNC = 28
};

} // namespace KvCalc
} // namespace KV
