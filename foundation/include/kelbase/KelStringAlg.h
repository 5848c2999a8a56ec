#pragma once

#include <string>
#include <vector>

#include "kelbase/KelString.h"

namespace KEL {

// Text algorithms, each for KelString and for the standard string with the
// same behaviour. Without case sensitivity two characters match when their
// GetUpper values are equal. Character classes are 7-bit ASCII tests on
// signed characters: bytes of 0x80 and above belong to none.
namespace KelStringAlg {

bool Contains(const KelString& strText, const KelString& strSub, bool blnCaseSensitive);
bool Contains(const std::string& strText, const std::string& strSub, bool blnCaseSensitive);
bool Contains(const KelString& strText, char chrValue, bool blnCaseSensitive);
bool Contains(const std::string& strText, char chrValue, bool blnCaseSensitive);
bool StartsWith(const KelString& strText, const KelString& strPrefix, bool blnCaseSensitive);
bool StartsWith(const std::string& strText, const std::string& strPrefix, bool blnCaseSensitive);
bool EndsWith(const KelString& strText, const KelString& strSuffix, bool blnCaseSensitive);
bool EndsWith(const std::string& strText, const std::string& strSuffix, bool blnCaseSensitive);
// First (last) index of a matching character, or -1. The int is not used.
int IndexOf(const KelString& strText, char chrValue, int intUnused, bool blnCaseSensitive);
int IndexOf(const std::string& strText, char chrValue, int intUnused, bool blnCaseSensitive);
int LastIndexOf(const KelString& strText, char chrValue, int intUnused, bool blnCaseSensitive);
int LastIndexOf(const std::string& strText, char chrValue, int intUnused, bool blnCaseSensitive);
// Same size, same characters; always case-sensitive.
bool IsStringEqual(const KelString& strA, const KelString& strB);
bool IsStringEqual(const std::string& strA, const std::string& strB);

// Each returns whether it changed something.
bool Remove(KelString& strText, const KelString& strSub, bool blnCaseSensitive);
bool Remove(std::string& strText, const std::string& strSub, bool blnCaseSensitive);
bool Remove(KelString& strText, char chrValue, bool blnCaseSensitive);
bool Remove(std::string& strText, char chrValue, bool blnCaseSensitive);
// Drops len characters from start; false for an empty text or a range
// that does not lie inside it.
bool Remove(KelString& strText, int intStart, int intLen);
bool Remove(std::string& strText, int intStart, int intLen);
bool Replace(KelString& strText, const KelString& strFrom, const KelString& strTo, bool blnCaseSensitive);
bool Replace(std::string& strText, const std::string& strFrom, const std::string& strTo, bool blnCaseSensitive);
bool Replace(KelString& strText, char chrFrom, char chrTo, bool blnCaseSensitive);
bool Replace(std::string& strText, char chrFrom, char chrTo, bool blnCaseSensitive);

// The value as a signed 32-bit number in radix 10 and as its unsigned 32
// bits in any other radix (2 to 36, lower-case digits); empty for a radix
// outside that range.
void SetNumber(KelString& strText, short shtValue, int intRadix);
void SetNumber(KelString& strText, unsigned short ushtValue, int intRadix);
void SetNumber(KelString& strText, int intValue, int intRadix);
void SetNumber(KelString& strText, unsigned int uintValue, int intRadix);
void SetNumber(KelString& strText, long lngValue, int intRadix);
void SetNumber(KelString& strText, unsigned long ulngValue, int intRadix);
void SetNumber(std::string& strText, short shtValue, int intRadix);
void SetNumber(std::string& strText, unsigned short ushtValue, int intRadix);
void SetNumber(std::string& strText, int intValue, int intRadix);
void SetNumber(std::string& strText, unsigned int uintValue, int intRadix);
void SetNumber(std::string& strText, long lngValue, int intRadix);
void SetNumber(std::string& strText, unsigned long ulngValue, int intRadix);
// "%6.<precision>f"; for the library's own use.
void SetNumber(KelString& strText, float sngValue, int intPrecision);
void SetNumber(KelString& strText, double dblValue, int intPrecision);
void SetNumber(std::string& strText, float sngValue, int intPrecision);
void SetNumber(std::string& strText, double dblValue, int intPrecision);

// Appends the fields between delimiters, skipping empty ones except a last
// one; a text without the delimiter appends nothing.
void StringTokenize(const KelString& strText, std::vector<std::string>& arrTokens, char chrDelimiter);
void StringTokenize(const std::string& strText, std::vector<std::string>& arrTokens, char chrDelimiter);

void ToLower(KelString& strText);
void ToLower(std::string& strText);
void ToUpper(KelString& strText);
void ToUpper(std::string& strText);
void ToLower(char& chrValue);
void ToUpper(char& chrValue);
char GetLower(char chrValue);
char GetUpper(char chrValue);

bool IsAlpha(char chrValue);
bool IsAlphaNumeric(char chrValue);  // also '.' and ','
bool IsLower(char chrValue);
bool IsUpper(char chrValue);
bool IsNumeric(char chrValue);       // '0' to '9', '.' and ','
bool IsPunct(char chrValue);
bool IsPrint(char chrValue);         // 0x20 to 0x7F
bool IsWhiteSpace(char chrValue);    // space, tab, line feed, carriage return
bool IsMark(char chrValue);          // '#' and '@'
bool IsNull(char chrValue);          // the zero character and '0'

} // namespace KelStringAlg
} // namespace KEL
