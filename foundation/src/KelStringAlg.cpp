/*
 * Searches, compares, edits, splits and formats text for KelString and std::string with one set of
 * byte-wise algorithms. Public overloads for the two kinds pass their text to a shared template,
 * which reaches it through small overloaded helpers or operator[], so a change in a template
 * affects both. Edits that can change the length build the result in a std::string and write it
 * back at the end. Letter case and character classes rest on plain ASCII ranges, without locale.
 */
#include "kelbase/KelStringAlg.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace KEL {
namespace KelStringAlg {

namespace {

// The two string kinds behind one set of algorithms.
unsigned int Size(const KelString& strText)
{
    return strText.size();
}

unsigned int Size(const std::string& strText)
{
    return static_cast<unsigned int>(strText.size());
}

char At(const KelString& strText, unsigned int i)
{
    return strText[i];
}

char At(const std::string& strText, unsigned int i)
{
    return strText[i];
}

// Every byte kept, zeros included.
void Assign(KelString& strText, const std::string& strBytes)
{
    strText.clear();
    strText.reserve(static_cast<unsigned int>(strBytes.size()));
    for (unsigned int i = 0; i < strBytes.size(); ++i)
        strText.at(i) = strBytes[i];
}

void Assign(std::string& strText, const std::string& strBytes)
{
    strText = strBytes;
}

// Copies by pointer and length, so a zero byte inside the range does not end the piece.
std::string Bytes(const KelString& strText, unsigned int uintStart, unsigned int uintLen)
{
    return std::string(strText.unicode() + uintStart, uintLen);
}

std::string Bytes(const std::string& strText, unsigned int uintStart, unsigned int uintLen)
{
    return strText.substr(uintStart, uintLen);
}

// Without case sensitivity both characters are folded to upper case, so 'a' matches 'A', while
// digits, punctuation and bytes from 0x80 up still have to be equal.
bool Match(char chrA, char chrB, bool blnCaseSensitive)
{
    return blnCaseSensitive ? chrA == chrB : GetUpper(chrA) == GetUpper(chrB);
}

// Compares strSub with the text from uintPos on, after a bounds test so that nothing past the end
// is read. An empty strSub would match, which is why callers turn it away first.
template <class S>
bool MatchAt(const S& strText, unsigned int uintPos, const S& strSub, bool blnCaseSensitive)
{
    unsigned int uintLen = Size(strSub);
    if (uintPos + uintLen > Size(strText))
        return false;
    for (unsigned int i = 0; i < uintLen; ++i)
        if (!Match(At(strText, uintPos + i), At(strSub, i), blnCaseSensitive))
            return false;
    return true;
}

// An empty search text counts as not contained, unlike with std::string::find. The loop condition
// adds instead of subtracting the sizes, as an unsigned difference would wrap for a longer strSub.
// With 5 characters and a strSub of 3, positions 0 to 2 are tried.
template <class S>
bool ContainsT(const S& strText, const S& strSub, bool blnCaseSensitive)
{
    if (Size(strSub) == 0 || Size(strText) == 0)
        return false;
    for (unsigned int i = 0; i + Size(strSub) <= Size(strText); ++i)
        if (MatchAt(strText, i, strSub, blnCaseSensitive))
            return true;
    return false;
}

template <class S>
int IndexOfT(const S& strText, char chrValue, bool blnCaseSensitive)
{
    for (unsigned int i = 0; i < Size(strText); ++i)
        if (Match(At(strText, i), chrValue, blnCaseSensitive))
            return static_cast<int>(i);
    return -1;
}

// Scans forward over the whole text and lets a later hit overwrite the earlier one: for 'a' in
// "abca" intFound goes to 0, then 3. It stays -1 without a hit.
template <class S>
int LastIndexOfT(const S& strText, char chrValue, bool blnCaseSensitive)
{
    int intFound = -1;
    for (unsigned int i = 0; i < Size(strText); ++i)
        if (Match(At(strText, i), chrValue, blnCaseSensitive))
            intFound = static_cast<int>(i);
    return intFound;
}

template <class S>
bool StartsWithT(const S& strText, const S& strPrefix, bool blnCaseSensitive)
{
    if (Size(strPrefix) == 0 || Size(strText) < Size(strPrefix))
        return false;
    return MatchAt(strText, 0, strPrefix, blnCaseSensitive);
}

template <class S>
bool EndsWithT(const S& strText, const S& strSuffix, bool blnCaseSensitive)
{
    // The length test has to precede the unsigned subtraction below, which would wrap for a suffix
    // longer than the text. For "report.txt" and ".txt" the comparison starts at 10 - 4 = 6.
    if (Size(strSuffix) == 0 || Size(strText) < Size(strSuffix))
        return false;
    return MatchAt(strText, Size(strText) - Size(strSuffix), strSuffix, blnCaseSensitive);
}

template <class S>
bool IsStringEqualT(const S& strA, const S& strB)
{
    if (Size(strA) != Size(strB))
        return false;
    for (unsigned int i = 0; i < Size(strA); ++i)
        if (At(strA, i) != At(strB, i))
            return false;
    return true;
}

// Non-overlapping occurrences of from, left to right, replaced by to; the
// text is only rewritten when one was found.
template <class S>
bool ReplaceT(S& strText, const S& strFrom, const S& strTo, bool blnCaseSensitive)
{
    if (Size(strFrom) == 0 || Size(strText) == 0)
        return false;
    std::string strResult;
    // Copied out before the loop. Neither strFrom nor strTo is read after Assign, so either may be
    // the same object as strText.
    std::string strReplacement = Bytes(strTo, 0, Size(strTo));
    bool blnFound = false;
    unsigned int i = 0;
    while (i < Size(strText)) {
        if (MatchAt(strText, i, strFrom, blnCaseSensitive)) {
            strResult += strReplacement;
            // Jumps past the whole match, and inserted text is not searched again: "aaa" with "aa"
            // replaced by "b" becomes "ba".
            i += Size(strFrom);
            blnFound = true;
        } else {
            strResult += At(strText, i);
            ++i;
        }
    }
    if (blnFound)
        Assign(strText, strResult);
    return blnFound;
}

template <class S>
bool RemoveCharT(S& strText, char chrValue, bool blnCaseSensitive)
{
    if (Size(strText) == 0)
        return false;
    std::string strResult;
    for (unsigned int i = 0; i < Size(strText); ++i)
        if (!Match(At(strText, i), chrValue, blnCaseSensitive))
            strResult += At(strText, i);
    bool blnDropped = strResult.size() != Size(strText);
    Assign(strText, strResult);
    return blnDropped;
}

// Works in place since the length stays the same. chrTo is written as given: when case is ignored,
// 'a' to 'x' turns both 'a' and 'A' into 'x'.
template <class S>
bool ReplaceCharT(S& strText, char chrFrom, char chrTo, bool blnCaseSensitive)
{
    if (Size(strText) == 0)
        return false;
    bool blnFound = false;
    for (unsigned int i = 0; i < Size(strText); ++i) {
        if (Match(strText[i], chrFrom, blnCaseSensitive)) {
            strText[i] = chrTo;
            blnFound = true;
        }
    }
    return blnFound;
}

// A negative argument, a start past the end or an empty text changes nothing and gives false. A
// start equal to the size is accepted and removes nothing.
template <class S>
bool RemoveRangeT(S& strText, int intStart, int intLen)
{
    unsigned int uintSize = Size(strText);
    if (uintSize == 0 || intStart < 0 || intLen < 0 || unsigned(intStart) > uintSize)
        return false;
    unsigned int uintStart = unsigned(intStart);
    // Comparing with the room left avoids a sum that could overflow. With size 10, start 7 and
    // length 5, 5 > 3 sets the end to 10, and the first 7 characters remain.
    unsigned int uintEnd = unsigned(intLen) > uintSize - uintStart ? uintSize : uintStart + unsigned(intLen);
    Assign(strText, Bytes(strText, 0, uintStart) + Bytes(strText, uintEnd, uintSize - uintEnd));
    return true;
}

// Appends to arrTokens without clearing it. Empty pieces before a delimiter are dropped, so "a,,b"
// gives "a" and "b".
template <class S>
void TokenizeT(const S& strText, std::vector<std::string>& arrTokens, char chrDelimiter)
{
    unsigned int uintSize = Size(strText);
    if (uintSize == 0)
        return;
    unsigned int uintStart = 0;
    for (unsigned int i = 0; i < uintSize; ++i) {
        if (At(strText, i) != chrDelimiter)
            continue;
        if (i != uintStart)
            arrTokens.push_back(Bytes(strText, uintStart, i - uintStart));
        uintStart = i + 1;
    }
    // uintStart is above 0 only once a delimiter was seen, so a text without one adds no token.
    // The rest is added even when empty: "a," gives "a" and an empty token.
    if (uintStart > 0)
        arrTokens.push_back(Bytes(strText, uintStart, uintSize - uintStart));
}

template <class S>
void CaseT(S& strText, char (*fnConvert)(char))
{
    for (unsigned int i = 0; i < Size(strText); ++i)
        strText[i] = fnConvert(strText[i]);
}

// The 32 bits as the design's signed long: radix 10 signed, others unsigned.
// Written backwards into a buffer of its own (32 binary digits, a sign and
// the terminator at most), so that no temporary string is built.
class Number32 {
public:
    Number32(uint32_t uintBits, int intRadix)
    {
        // The digits go through a local pointer: a character store could
        // alias a member, which would make the compiler store and reload the
        // member around every digit.
        char* ptrStart = m_arrBuffer + sizeof m_arrBuffer - 1;
        *ptrStart = 0;
        // Set before the radix test, so that the early return for a radix outside 2 to 36 leaves a
        // pointer to the terminator, which reads as an empty string.
        m_ptrStart = ptrStart;
        if (intRadix < 2 || intRadix > 36)
            return;
        static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        bool blnNegative = intRadix == 10 && static_cast<int32_t>(uintBits) < 0;
        // Negating as unsigned is defined for every value: for the lowest one, 0x80000000, it
        // gives 2147483648, which int32_t could not hold.
        uint32_t uintMagnitude = blnNegative ? 0u - uintBits : uintBits;
        // Radix 10 by a constant, two digits a step: the compiler turns the
        // division into a multiplication, many times cheaper than dividing
        // by a variable.
        if (intRadix == 10) {
            static constexpr char kPairs[] =
                "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                "8081828384858687888990919293949596979899";
            // For 12345 the pairs 45 and 23 are written from the right, which leaves 1 for the
            // step after the loop. uintPair is doubled because an entry in kPairs takes two
            // characters.
            while (uintMagnitude >= 100u) {
                const uint32_t uintPair = (uintMagnitude % 100u) * 2u;
                uintMagnitude /= 100u;
                ptrStart -= 2;
                std::memcpy(ptrStart, kPairs + uintPair, 2);
            }
            if (uintMagnitude >= 10u) {
                ptrStart -= 2;
                std::memcpy(ptrStart, kPairs + uintMagnitude * 2u, 2);
            } else {
                *--ptrStart = kDigits[uintMagnitude];
            }
        } else {
            // The body runs before the test so that zero still yields one digit. 255 in radix 16
            // writes 'f' twice.
            do {
                *--ptrStart = kDigits[uintMagnitude % unsigned(intRadix)];
                uintMagnitude /= unsigned(intRadix);
            } while (uintMagnitude != 0);
        }
        if (blnNegative)
            *--ptrStart = '-';
        m_ptrStart = ptrStart;
    }

    // Points into this object's own buffer, so it is valid only while the object lives. In
    // SetNumber the temporary lasts until the assignment is done.
    operator const char*() const { return m_ptrStart; }

private:
    char m_arrBuffer[34];
    char* m_ptrStart;
};

// The width of 6 pads on the left with spaces: 1.5 with precision 2 gives two spaces and "1.50".
// At most 255 characters come back, and a negative precision counts as not given, which means 6
// decimals.
std::string Fixed(double dblValue, int intPrecision)
{
    char arrBuffer[256];
    std::snprintf(arrBuffer, sizeof arrBuffer, "%6.*f", intPrecision, dblValue);
    return std::string(arrBuffer);
}

} // namespace

bool Contains(const KelString& strText, const KelString& strSub, bool blnCaseSensitive)
{
    return ContainsT(strText, strSub, blnCaseSensitive);
}

bool Contains(const std::string& strText, const std::string& strSub, bool blnCaseSensitive)
{
    return ContainsT(strText, strSub, blnCaseSensitive);
}

bool Contains(const KelString& strText, char chrValue, bool blnCaseSensitive)
{
    return IndexOfT(strText, chrValue, blnCaseSensitive) >= 0;
}

bool Contains(const std::string& strText, char chrValue, bool blnCaseSensitive)
{
    return IndexOfT(strText, chrValue, blnCaseSensitive) >= 0;
}

bool StartsWith(const KelString& strText, const KelString& strPrefix, bool blnCaseSensitive)
{
    return StartsWithT(strText, strPrefix, blnCaseSensitive);
}

bool StartsWith(const std::string& strText, const std::string& strPrefix, bool blnCaseSensitive)
{
    return StartsWithT(strText, strPrefix, blnCaseSensitive);
}

bool EndsWith(const KelString& strText, const KelString& strSuffix, bool blnCaseSensitive)
{
    return EndsWithT(strText, strSuffix, blnCaseSensitive);
}

bool EndsWith(const std::string& strText, const std::string& strSuffix, bool blnCaseSensitive)
{
    return EndsWithT(strText, strSuffix, blnCaseSensitive);
}

int IndexOf(const KelString& strText, char chrValue, int, bool blnCaseSensitive)
{
    return IndexOfT(strText, chrValue, blnCaseSensitive);
}

int IndexOf(const std::string& strText, char chrValue, int, bool blnCaseSensitive)
{
    return IndexOfT(strText, chrValue, blnCaseSensitive);
}

int LastIndexOf(const KelString& strText, char chrValue, int, bool blnCaseSensitive)
{
    return LastIndexOfT(strText, chrValue, blnCaseSensitive);
}

int LastIndexOf(const std::string& strText, char chrValue, int, bool blnCaseSensitive)
{
    return LastIndexOfT(strText, chrValue, blnCaseSensitive);
}

bool IsStringEqual(const KelString& strA, const KelString& strB)
{
    return IsStringEqualT(strA, strB);
}

bool IsStringEqual(const std::string& strA, const std::string& strB)
{
    return IsStringEqualT(strA, strB);
}

// Removal is replacement by nothing, in a single pass: taking "ab" out of "aabb" leaves "ab", as
// the joined ends are not searched again.
bool Remove(KelString& strText, const KelString& strSub, bool blnCaseSensitive)
{
    return ReplaceT(strText, strSub, KelString(), blnCaseSensitive);
}

bool Remove(std::string& strText, const std::string& strSub, bool blnCaseSensitive)
{
    return ReplaceT(strText, strSub, std::string(), blnCaseSensitive);
}

bool Remove(KelString& strText, char chrValue, bool blnCaseSensitive)
{
    return RemoveCharT(strText, chrValue, blnCaseSensitive);
}

bool Remove(std::string& strText, char chrValue, bool blnCaseSensitive)
{
    return RemoveCharT(strText, chrValue, blnCaseSensitive);
}

// Two ints select this overload, a char with a bool the one that drops a character, so the
// argument types decide which removal runs.
bool Remove(KelString& strText, int intStart, int intLen)
{
    return RemoveRangeT(strText, intStart, intLen);
}

bool Remove(std::string& strText, int intStart, int intLen)
{
    return RemoveRangeT(strText, intStart, intLen);
}

bool Replace(KelString& strText, const KelString& strFrom, const KelString& strTo, bool blnCaseSensitive)
{
    return ReplaceT(strText, strFrom, strTo, blnCaseSensitive);
}

bool Replace(std::string& strText, const std::string& strFrom, const std::string& strTo, bool blnCaseSensitive)
{
    return ReplaceT(strText, strFrom, strTo, blnCaseSensitive);
}

bool Replace(KelString& strText, char chrFrom, char chrTo, bool blnCaseSensitive)
{
    return ReplaceCharT(strText, chrFrom, chrTo, blnCaseSensitive);
}

bool Replace(std::string& strText, char chrFrom, char chrTo, bool blnCaseSensitive)
{
    return ReplaceCharT(strText, chrFrom, chrTo, blnCaseSensitive);
}

// The sign is extended to 32 bits, so -1 in radix 16 gives "ffffffff" and not "ffff".
void SetNumber(KelString& strText, short shtValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(static_cast<int32_t>(shtValue)), intRadix);
}

void SetNumber(KelString& strText, unsigned short ushtValue, int intRadix)
{
    strText = Number32(ushtValue, intRadix);
}

void SetNumber(KelString& strText, int intValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(intValue), intRadix);
}

// Radix 10 reads the bits as signed, so from 2147483648 up the text is negative: 3000000000 gives
// "-1294967296".
void SetNumber(KelString& strText, unsigned int uintValue, int intRadix)
{
    strText = Number32(uintValue, intRadix);
}

// Only the low 32 bits are kept; where long has 64 bits, 4294967296 gives "0".
void SetNumber(KelString& strText, long lngValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(lngValue), intRadix);
}

void SetNumber(KelString& strText, unsigned long ulngValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(ulngValue), intRadix);
}

void SetNumber(std::string& strText, short shtValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(static_cast<int32_t>(shtValue)), intRadix);
}

void SetNumber(std::string& strText, unsigned short ushtValue, int intRadix)
{
    strText = Number32(ushtValue, intRadix);
}

void SetNumber(std::string& strText, int intValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(intValue), intRadix);
}

void SetNumber(std::string& strText, unsigned int uintValue, int intRadix)
{
    strText = Number32(uintValue, intRadix);
}

void SetNumber(std::string& strText, long lngValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(lngValue), intRadix);
}

void SetNumber(std::string& strText, unsigned long ulngValue, int intRadix)
{
    strText = Number32(static_cast<uint32_t>(ulngValue), intRadix);
}

void SetNumber(KelString& strText, float sngValue, int intPrecision)
{
    strText = Fixed(static_cast<double>(sngValue), intPrecision);
}

void SetNumber(KelString& strText, double dblValue, int intPrecision)
{
    strText = Fixed(dblValue, intPrecision);
}

void SetNumber(std::string& strText, float sngValue, int intPrecision)
{
    strText = Fixed(static_cast<double>(sngValue), intPrecision);
}

void SetNumber(std::string& strText, double dblValue, int intPrecision)
{
    strText = Fixed(dblValue, intPrecision);
}

void StringTokenize(const KelString& strText, std::vector<std::string>& arrTokens, char chrDelimiter)
{
    TokenizeT(strText, arrTokens, chrDelimiter);
}

void StringTokenize(const std::string& strText, std::vector<std::string>& arrTokens, char chrDelimiter)
{
    TokenizeT(strText, arrTokens, chrDelimiter);
}

void ToLower(KelString& strText)
{
    CaseT(strText, GetLower);
}

void ToLower(std::string& strText)
{
    CaseT(strText, GetLower);
}

void ToUpper(KelString& strText)
{
    CaseT(strText, GetUpper);
}

void ToUpper(std::string& strText)
{
    CaseT(strText, GetUpper);
}

void ToLower(char& chrValue)
{
    chrValue = GetLower(chrValue);
}

void ToUpper(char& chrValue)
{
    chrValue = GetUpper(chrValue);
}

// Only 'A' to 'Z' change: 'Q' is 81, and 81 - 65 + 97 = 113 is 'q'.
char GetLower(char chrValue)
{
    return IsUpper(chrValue) ? static_cast<char>(chrValue - 'A' + 'a') : chrValue;
}

char GetUpper(char chrValue)
{
    return IsLower(chrValue) ? static_cast<char>(chrValue - 'a' + 'A') : chrValue;
}

namespace {

// The cast gives the same answer whether plain char is signed or not: bytes from 0x80 up become
// negative and fall below every range used here.
bool InRange(char chrValue, int intLow, int intHigh)
{
    int intCode = static_cast<signed char>(chrValue);
    return intCode >= intLow && intCode <= intHigh;
}

} // namespace

bool IsAlpha(char chrValue)
{
    return IsUpper(chrValue) || IsLower(chrValue);
}

// Holds for '.' and ',' too, through IsNumeric.
bool IsAlphaNumeric(char chrValue)
{
    return IsAlpha(chrValue) || IsNumeric(chrValue);
}

bool IsLower(char chrValue)
{
    return InRange(chrValue, 'a', 'z');
}

bool IsUpper(char chrValue)
{
    return InRange(chrValue, 'A', 'Z');
}

bool IsNumeric(char chrValue)
{
    return InRange(chrValue, '0', '9') || chrValue == '.' || chrValue == ',';
}

// Three ASCII blocks: '!' to '/', ':' to '@' and '[' to the backquote. '.' and ',' lie in the
// first, so they are both punctuation and numeric.
bool IsPunct(char chrValue)
{
    return InRange(chrValue, 0x21, 0x2F) || InRange(chrValue, 0x3A, 0x40) || InRange(chrValue, 0x5B, 0x60);
}

bool IsPrint(char chrValue)
{
    return InRange(chrValue, 0x20, 0x7F);
}

bool IsWhiteSpace(char chrValue)
{
    return chrValue == ' ' || chrValue == '\t' || chrValue == '\n' || chrValue == '\r';
}

bool IsMark(char chrValue)
{
    return chrValue == '#' || chrValue == '@';
}

bool IsNull(char chrValue)
{
    return chrValue == '\0' || chrValue == '0';
}

} // namespace KelStringAlg
} // namespace KEL
