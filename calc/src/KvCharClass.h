#pragma once

// ASCII-only character classes of the formula alphabet: the locale's
// classes would accept letters outside ASCII.
namespace KV {
namespace KvCalc {

inline bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
inline bool IsDigitOrPoint(char ch) { return IsDigit(ch) || ch == '.'; }
inline bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
inline bool IsAlnum(char ch) { return IsLetter(ch) || IsDigit(ch); }

} // namespace KvCalc
} // namespace KV
