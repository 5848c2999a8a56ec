/*
 * Does the byte work for identifiers of different lengths: formatting, parsing, checking text,
 * drawing random bytes and storing integers. Functions take a pointer and a count and keep no
 * state, so the caller supplies buffers of the right size and, for Draw, the generator and its
 * mutex. Parsing is lenient and the two text checks are strict, so a caller who needs exact input
 * runs a check before Parse.
 */
#include "KelGUIDBytes.h"

#include <cstdio>
#include <cstring>

#include "kelbase/KelRandNumDist.h"

namespace KEL {
namespace GUIDBytes {

namespace {

bool IsHexDigit(char chr)
{
    return (chr >= '0' && chr <= '9') || (chr >= 'a' && chr <= 'f') || (chr >= 'A' && chr <= 'F');
}

// True when the text has length chars, '-' exactly where the predicate says
// and a hex digit everywhere else.
template <class IsHyphenAt>
bool MatchesForm(const char* ptrText, std::size_t uintLength, IsHyphenAt fnHyphen)
{
    // The null test must come before strlen, and the length test keeps the loop inside the text.
    if (ptrText == nullptr || std::strlen(ptrText) != uintLength)
        return false;
    for (std::size_t i = 0; i < uintLength; ++i) {
        bool blnOk = fnHyphen(i) ? ptrText[i] == '-' : IsHexDigit(ptrText[i]);
        if (!blnOk)
            return false;
    }
    return true;
}

} // namespace

void Format(const unsigned char* ptrBytes, std::size_t uintCount, char* ptrText)
{
    static const char kDigits[] = "0123456789ABCDEF";
    char* ptrOut = ptrText;
    for (std::size_t i = 0; i < uintCount; ++i) {
        // The hyphen goes before bytes 4, 8, 12 and so on, never at the start or the end. Sixteen
        // bytes give 32 digits, 3 hyphens and the terminator, 36 characters in all.
        if (i > 0 && i % 4 == 0)
            *ptrOut++ = '-';
        *ptrOut++ = kDigits[ptrBytes[i] >> 4];
        *ptrOut++ = kDigits[ptrBytes[i] & 0x0f];
    }
    *ptrOut = 0;
}

std::string FormatStd(const unsigned char* ptrBytes, std::size_t uintCount)
{
    // The longest identifier, 32 bytes, needs 64 digits, 7 hyphens and a terminator, 72
    // characters; a larger count would need a larger buffer.
    char arrText[80];
    Format(ptrBytes, uintCount, arrText);
    return std::string(arrText);
}

KelString FormatKel(const unsigned char* ptrBytes, std::size_t uintCount)
{
    char arrText[80];
    Format(ptrBytes, uintCount, arrText);
    return KelString(arrText, static_cast<int>(std::strlen(arrText)));
}

void Draw(KelRandNumDist& objRNG, std::mutex& objMutex, unsigned char* ptrBytes, std::size_t uintCount)
{
    // Held for the whole loop, so the bytes of one identifier are drawn without another thread's
    // draws in between.
    std::lock_guard<std::mutex> objGuard(objMutex);
    for (std::size_t i = 0; i < uintCount; ++i)
        ptrBytes[i] = static_cast<unsigned char>(objRNG.intNextAB(0, 255));
}

bool Parse(const char* ptrText, unsigned char* ptrBytes, std::size_t uintCount)
{
    // Clearing first is what leaves zeros after the point where conversion stops.
    std::memset(ptrBytes, 0, uintCount);
    if (ptrText == nullptr)
        return false;
    const char* ptrPos = ptrText;
    for (std::size_t i = 0; i < uintCount; ++i) {
        // One conversion at a time, as the whole format would go on: the
        // value lands in an int first, never straight in a byte.
        unsigned int uintValue = 0;
        int intUsed = 0;
        // From the fifth byte on, each group must begin with a hyphen. In "0102030405" the fifth
        // conversion finds '0' instead, so the result is 01 02 03 04 followed by zeros.
        const char* ptrFormat = (i > 0 && i % 4 == 0) ? "-%2X%n" : "%2X%n";
        // %n does not count towards the return value, so 1 means the hex value was read; a
        // mismatch gives 0 and the end of the text EOF.
        if (std::sscanf(ptrPos, ptrFormat, &uintValue, &intUsed) != 1)
            break;
        ptrBytes[i] = static_cast<unsigned char>(uintValue);
        ptrPos += intUsed;
    }
    return true;
}

bool IsKelText(const char* ptrText, std::size_t uintCount)
{
    // For 16 bytes the length is 16 * 9 / 4 - 1 = 35, with hyphens at 8, 17 and 26. The count must
    // be a multiple of 4.
    return MatchesForm(ptrText, uintCount * 9 / 4 - 1, [](std::size_t i) { return i % 9 == 8; });
}

bool IsWinText(const char* ptrText)
{
    return MatchesForm(ptrText, 36, [](std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; });
}

// Equal arrays pass this test and AllGreaterEqual alike, while 01 02 against 02 01 passes neither.
bool AllLessEqual(const unsigned char* ptrA, const unsigned char* ptrB, std::size_t uintCount)
{
    for (std::size_t i = 0; i < uintCount; ++i)
        if (ptrA[i] > ptrB[i])
            return false;
    return true;
}

bool AllGreaterEqual(const unsigned char* ptrA, const unsigned char* ptrB, std::size_t uintCount)
{
    return AllLessEqual(ptrB, ptrA, uintCount);
}

// Shifting makes the stored order independent of the machine's own byte order: 0x01020304 becomes
// 01 02 03 04.
void PutWord32(unsigned char* ptrBytes, unsigned int uintValue)
{
    ptrBytes[0] = static_cast<unsigned char>(uintValue >> 24);
    ptrBytes[1] = static_cast<unsigned char>(uintValue >> 16);
    ptrBytes[2] = static_cast<unsigned char>(uintValue >> 8);
    ptrBytes[3] = static_cast<unsigned char>(uintValue);
}

// Only the low 16 bits of the value are stored.
void PutWord16(unsigned char* ptrBytes, unsigned int uintValue)
{
    ptrBytes[0] = static_cast<unsigned char>(uintValue >> 8);
    ptrBytes[1] = static_cast<unsigned char>(uintValue);
}

} // namespace GUIDBytes
} // namespace KEL
