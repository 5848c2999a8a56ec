#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "kelbase/KelString.h"

// Byte-array work shared by the three identifier sizes.
namespace KEL {

class KelRandNumDist;

namespace GUIDBytes {

// count draws of 0 .. 255 from a size's shared generator, under its mutex.
void Draw(KelRandNumDist& objRNG, std::mutex& objMutex, unsigned char* ptrBytes, std::size_t uintCount);

// Two upper-case hex digits per byte, groups of four bytes joined by '-'.
// The buffer holds 9 * count / 4 characters (terminator included).
void Format(const unsigned char* ptrBytes, std::size_t uintCount, char* ptrText);
std::string FormatStd(const unsigned char* ptrBytes, std::size_t uintCount);
KelString FormatKel(const unsigned char* ptrBytes, std::size_t uintCount);

// Reads the text as sscanf reads "%02X%02X%02X%02X-..." and stores each
// converted value as one byte; the bytes after the last conversion are 0.
// False for a null text.
bool Parse(const char* ptrText, unsigned char* ptrBytes, std::size_t uintCount);

// Exactly the text form of count bytes.
bool IsKelText(const char* ptrText, std::size_t uintCount);
// The 36-character Windows form: groups of 8, 4, 4, 4 and 12 hex digits.
bool IsWinText(const char* ptrText);

// Every byte of a is at most (at least) the byte of b at the same place.
bool AllLessEqual(const unsigned char* ptrA, const unsigned char* ptrB, std::size_t uintCount);
bool AllGreaterEqual(const unsigned char* ptrA, const unsigned char* ptrB, std::size_t uintCount);

// 32-bit and 16-bit values, most significant byte first.
void PutWord32(unsigned char* ptrBytes, unsigned int uintValue);
void PutWord16(unsigned char* ptrBytes, unsigned int uintValue);

} // namespace GUIDBytes
} // namespace KEL
