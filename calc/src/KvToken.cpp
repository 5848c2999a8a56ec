/*
 * Turns a token type into a readable name by table lookup.
 */
#include "kvcalc/KvToken.h"

namespace KV {
namespace KvCalc {

std::string TokenTypeToString(KvTokenType eType)
{
    static const char* const s_arrNames[] = {
        "NOOP",  "OPENPAREN", "OPENBRACKET", "OPENBLOCK", "CLOSEPAREN", "CLOSEBRACKET", "CLOSEBLOCK", "COMMA",
        "RANGE", "LT",        "GT",          "LTE",       "GTE",        "NEQ",          "EQ",         "AND",
        "OR",    "NOT",       "SUB",         "ADD",       "DIV",        "MULT",         "POW",        "NEG",
        "ASSIGN", "CELL",     "SHEET",       "NUMBER",    "VAR",        "FUNC"};
    // Both ends are checked before the table is read, so an out-of-range value gives "nil". The +
    // 1 lets a type of -1 land on index 0.
    if (eType < NOOP || eType > FUNC)
        return "nil";
    return s_arrNames[static_cast<int32_t>(eType) + 1];
}

} // namespace KvCalc
} // namespace KV
