#pragma once

#include <string>
#include <vector>

#include "kelbase/KelString.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Text algorithms, each for KelString and for the standard string with the
// same behaviour. Without case sensitivity two characters match when their
// GetUpper values are equal. Character classes are 7-bit ASCII tests on
// signed characters: bytes of 0x80 and above belong to none.
namespace KelStringAlg {

KELBASE_EXPORT bool Contains(const KelString& strText, const KelString& strSub, bool blnCaseSensitive);
KELBASE_EXPORT bool Contains(const std::string& strText, const std::string& strSub, bool blnCaseSensitive);
KELBASE_EXPORT bool Contains(const KelString& strText, char chrValue, bool blnCaseSensitive);
KELBASE_EXPORT bool Contains(const std::string& strText, char chrValue, bool blnCaseSensitive);
KELBASE_EXPORT bool StartsWith(const KelString& strText, const KelString& strPrefix, bool blnCaseSensitive);
KELBASE_EXPORT bool StartsWith(const std::string& strText, const std::string& strPrefix, bool blnCaseSensitive);
KELBASE_EXPORT bool EndsWith(const KelString& strText, const KelString& strSuffix, bool blnCaseSensitive);
KELBASE_EXPORT bool EndsWith(const std::string& strText, const std::string& strSuffix, bool blnCaseSensitive);
// First (last) index of a matching character, or -1. The int is not used.
KELBASE_EXPORT int IndexOf(const KelString& strText, char chrValue, int intUnused, bool blnCaseSensitive);
KELBASE_EXPORT int IndexOf(const std::string& strText, char chrValue, int intUnused, bool blnCaseSensitive);
KELBASE_EXPORT int LastIndexOf(const KelString& strText, char chrValue, int intUnused, bool blnCaseSensitive);
KELBASE_EXPORT int LastIndexOf(const std::string& strText, char chrValue, int intUnused, bool blnCaseSensitive);
// Same size, same characters; always case-sensitive.
KELBASE_EXPORT bool IsStringEqual(const KelString& strA, const KelString& strB);
KELBASE_EXPORT bool IsStringEqual(const std::string& strA, const std::string& strB);

// Each returns whether it changed something.
KELBASE_EXPORT bool Remove(KelString& strText, const KelString& strSub, bool blnCaseSensitive);
KELBASE_EXPORT bool Remove(std::string& strText, const std::string& strSub, bool blnCaseSensitive);
KELBASE_EXPORT bool Remove(KelString& strText, char chrValue, bool blnCaseSensitive);
KELBASE_EXPORT bool Remove(std::string& strText, char chrValue, bool blnCaseSensitive);
// Drops len characters from start; false for an empty text or a range
// that does not lie inside it.
KELBASE_EXPORT bool Remove(KelString& strText, int intStart, int intLen);
KELBASE_EXPORT bool Remove(std::string& strText, int intStart, int intLen);
KELBASE_EXPORT bool Replace(KelString& strText, const KelString& strFrom, const KelString& strTo, bool blnCaseSensitive);
KELBASE_EXPORT bool Replace(std::string& strText, const std::string& strFrom, const std::string& strTo, bool blnCaseSensitive);
KELBASE_EXPORT bool Replace(KelString& strText, char chrFrom, char chrTo, bool blnCaseSensitive);
KELBASE_EXPORT bool Replace(std::string& strText, char chrFrom, char chrTo, bool blnCaseSensitive);

// The value as a signed 32-bit number in radix 10 and as its unsigned 32
// bits in any other radix (2 to 36, lower-case digits); empty for a radix
// outside that range.
KELBASE_EXPORT void SetNumber(KelString& strText, short shtValue, int intRadix);
KELBASE_EXPORT void SetNumber(KelString& strText, unsigned short ushtValue, int intRadix);
KELBASE_EXPORT void SetNumber(KelString& strText, int intValue, int intRadix);
KELBASE_EXPORT void SetNumber(KelString& strText, unsigned int uintValue, int intRadix);
KELBASE_EXPORT void SetNumber(KelString& strText, long lngValue, int intRadix);
KELBASE_EXPORT void SetNumber(KelString& strText, unsigned long ulngValue, int intRadix);
KELBASE_EXPORT void SetNumber(std::string& strText, short shtValue, int intRadix);
KELBASE_EXPORT void SetNumber(std::string& strText, unsigned short ushtValue, int intRadix);
KELBASE_EXPORT void SetNumber(std::string& strText, int intValue, int intRadix);
KELBASE_EXPORT void SetNumber(std::string& strText, unsigned int uintValue, int intRadix);
KELBASE_EXPORT void SetNumber(std::string& strText, long lngValue, int intRadix);
KELBASE_EXPORT void SetNumber(std::string& strText, unsigned long ulngValue, int intRadix);
// "%6.<precision>f"; for the library's own use.
KELBASE_EXPORT void SetNumber(KelString& strText, float sngValue, int intPrecision);
KELBASE_EXPORT void SetNumber(KelString& strText, double dblValue, int intPrecision);
KELBASE_EXPORT void SetNumber(std::string& strText, float sngValue, int intPrecision);
KELBASE_EXPORT void SetNumber(std::string& strText, double dblValue, int intPrecision);

// Appends the fields between delimiters, skipping empty ones except a last
// one; a text without the delimiter appends nothing.
KELBASE_EXPORT void StringTokenize(const KelString& strText, std::vector<std::string>& arrTokens, char chrDelimiter);
KELBASE_EXPORT void StringTokenize(const std::string& strText, std::vector<std::string>& arrTokens, char chrDelimiter);

KELBASE_EXPORT void ToLower(KelString& strText);
KELBASE_EXPORT void ToLower(std::string& strText);
KELBASE_EXPORT void ToUpper(KelString& strText);
KELBASE_EXPORT void ToUpper(std::string& strText);
KELBASE_EXPORT void ToLower(char& chrValue);
KELBASE_EXPORT void ToUpper(char& chrValue);
KELBASE_EXPORT char GetLower(char chrValue);
KELBASE_EXPORT char GetUpper(char chrValue);

KELBASE_EXPORT bool IsAlpha(char chrValue);
KELBASE_EXPORT bool IsAlphaNumeric(char chrValue);  // also '.' and ','
KELBASE_EXPORT bool IsLower(char chrValue);
KELBASE_EXPORT bool IsUpper(char chrValue);
KELBASE_EXPORT bool IsNumeric(char chrValue);       // '0' to '9', '.' and ','
KELBASE_EXPORT bool IsPunct(char chrValue);
KELBASE_EXPORT bool IsPrint(char chrValue);         // 0x20 to 0x7F
KELBASE_EXPORT bool IsWhiteSpace(char chrValue);    // space, tab, line feed, carriage return
KELBASE_EXPORT bool IsMark(char chrValue);          // '#' and '@'
KELBASE_EXPORT bool IsNull(char chrValue);          // the zero character and '0'

} // namespace KelStringAlg
} // namespace KEL
