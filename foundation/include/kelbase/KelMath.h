#pragma once

namespace KEL {
namespace Math {

// Number-to-text: each writes at most 256 characters (terminator included)
// into the caller's buffer and returns it.
char* dtoa(char* ptrBuffer, double dblValue);
char* dtoa(char* ptrBuffer, double dblValue, unsigned int uintDigits);
char* ftoa(char* ptrBuffer, float sngValue);
char* ftoa(char* ptrBuffer, float sngValue, unsigned int uintDigits);
char* itoa(char* ptrBuffer, int intValue);
char* ltoa(char* ptrBuffer, long lngValue);
char* uitoa(char* ptrBuffer, unsigned int uintValue);
char* ultoa(char* ptrBuffer, unsigned long ulngValue);

// n! as a double; 0 for a negative n.
double factorial(int intN);

// Decimal rounding to a number of decimals.
double hround(double dblX, unsigned int uintDigits);  // halves away from zero
double hceil(double dblX, unsigned int uintDigits);   // away from zero
double hfloor(double dblX, unsigned int uintDigits);  // towards zero
double htrunc(double dblX, unsigned int uintDigits);  // towards zero

} // namespace Math
} // namespace KEL
