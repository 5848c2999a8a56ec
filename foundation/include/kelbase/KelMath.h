#pragma once

#include "kelbase/kelbase_export.h"

namespace KEL {
namespace Math {

// Number-to-text: each writes at most 256 characters (terminator included)
// into the caller's buffer and returns it.
KELBASE_EXPORT char* dtoa(char* ptrBuffer, double dblValue);
KELBASE_EXPORT char* dtoa(char* ptrBuffer, double dblValue, unsigned int uintDigits);
KELBASE_EXPORT char* ftoa(char* ptrBuffer, float sngValue);
KELBASE_EXPORT char* ftoa(char* ptrBuffer, float sngValue, unsigned int uintDigits);
KELBASE_EXPORT char* itoa(char* ptrBuffer, int intValue);
KELBASE_EXPORT char* ltoa(char* ptrBuffer, long lngValue);
KELBASE_EXPORT char* uitoa(char* ptrBuffer, unsigned int uintValue);
KELBASE_EXPORT char* ultoa(char* ptrBuffer, unsigned long ulngValue);

// n! as a double; 0 for a negative n.
KELBASE_EXPORT double factorial(int intN);

// Decimal rounding to a number of decimals.
KELBASE_EXPORT double hround(double dblX, unsigned int uintDigits);  // halves away from zero
KELBASE_EXPORT double hceil(double dblX, unsigned int uintDigits);   // away from zero
KELBASE_EXPORT double hfloor(double dblX, unsigned int uintDigits);  // towards zero
KELBASE_EXPORT double htrunc(double dblX, unsigned int uintDigits);  // towards zero

} // namespace Math
} // namespace KEL
