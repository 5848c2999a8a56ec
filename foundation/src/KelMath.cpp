/*
 * Writes numbers as text into buffers the caller supplies, and rounds doubles to a number of
 * decimals. Each text function returns the buffer it was given and may write up to 256 bytes, so
 * the buffer has to be that large. The rounding functions scale by a power of ten, cut towards
 * zero and scale back.
 */
#include "kelbase/KelMath.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace KEL {
namespace Math {

namespace {

constexpr int kBufferBound = 256;
// Precisions past the buffer bound only lengthen text that is cut anyway.
constexpr unsigned int kMaxDigits = kBufferBound;

// The cap comes before the cast, so a huge count cannot turn into a negative precision, which
// snprintf would treat as none given.
int Precision(unsigned int uintDigits)
{
    return static_cast<int>(uintDigits < kMaxDigits ? uintDigits : kMaxDigits);
}

// The decimal multiplier, whole: 10 to the power digits. Kept in double so
// that large values and many digits stay defined.
double Multiplier(unsigned int uintDigits)
{
    return std::trunc(std::pow(10.0, static_cast<double>(uintDigits)));
}

// Truncation towards zero as the integer conversion does it: never -0.
double Trunc(double dblValue)
{
    // Adding positive zero turns -0.0 into 0.0, so -0.4 gives a plain 0.
    return std::trunc(dblValue) + 0.0;
}

} // namespace

char* dtoa(char* ptrBuffer, double dblValue)
{
    std::snprintf(ptrBuffer, kBufferBound, "%3.12f", dblValue);
    return ptrBuffer;
}

char* dtoa(char* ptrBuffer, double dblValue, unsigned int uintDigits)
{
    std::snprintf(ptrBuffer, kBufferBound, "%6.*f", Precision(uintDigits), dblValue);
    return ptrBuffer;
}

char* ftoa(char* ptrBuffer, float sngValue)
{
    std::snprintf(ptrBuffer, kBufferBound, "%3.6f", static_cast<double>(sngValue));
    return ptrBuffer;
}

char* ftoa(char* ptrBuffer, float sngValue, unsigned int uintDigits)
{
    return dtoa(ptrBuffer, static_cast<double>(sngValue), uintDigits);
}

char* itoa(char* ptrBuffer, int intValue)
{
    std::snprintf(ptrBuffer, kBufferBound, "%d", intValue);
    return ptrBuffer;
}

char* ltoa(char* ptrBuffer, long lngValue)
{
    std::snprintf(ptrBuffer, kBufferBound, "%d", static_cast<int32_t>(lngValue));
    return ptrBuffer;
}

char* uitoa(char* ptrBuffer, unsigned int uintValue)
{
    std::snprintf(ptrBuffer, kBufferBound, "%u", uintValue);
    return ptrBuffer;
}

char* ultoa(char* ptrBuffer, unsigned long ulngValue)
{
    std::snprintf(ptrBuffer, kBufferBound, "%u", static_cast<uint32_t>(ulngValue));
    return ptrBuffer;
}

double factorial(int intN)
{
    // Negative input gives 0, while 0 and 1 skip the loop and give 1.
    if (intN < 0)
        return 0.0;
    double dblResult = 1.0;
    // Past 170! the product is infinite: stop there.
    for (int i = intN; i > 1 && std::isfinite(dblResult); --i)
        dblResult *= i;
    return dblResult;
}

double hround(double dblX, unsigned int uintDigits)
{
    double dblM = Multiplier(uintDigits);
    // Halves go away from zero: 1.25 at one digit becomes 12.5 + 0.5 = 13, so 1.3, and -1.25 gives
    // -1.3.
    if (dblX > 0)
        return Trunc(dblM * dblX + 0.5) / dblM;
    return Trunc(dblM * dblX - 0.5) / dblM;
}

double hfloor(double dblX, unsigned int uintDigits)
{
    double dblM = Multiplier(uintDigits);
    return Trunc(dblM * dblX) / dblM;
}

double htrunc(double dblX, unsigned int uintDigits)
{
    if (uintDigits == 0)
        return hfloor(dblX, 0);
    double dblP = std::pow(10.0, static_cast<double>(uintDigits));
    return hfloor(dblX * dblP, 0) / dblP;
}

double hceil(double dblX, unsigned int uintDigits)
{
    double dblM = Multiplier(uintDigits);
    double dblS = dblM * dblX;
    // 1.21 at one digit scales to 12.1 and rounds to 12; being above that, it is raised to 13.1
    // and rounds to 1.3. 1.27 already rounds up to 13 and stays as it is.
    double dblR = hround(dblX, uintDigits) * dblM;
    if (dblX > 0 && dblS > dblR)
        dblS = dblS + 1;
    if (dblX <= 0 && dblS < dblR)
        dblS = dblS - 1;
    return hround(dblS / dblM, uintDigits);
}

} // namespace Math
} // namespace KEL
