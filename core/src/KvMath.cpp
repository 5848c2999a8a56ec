/*
 * Offers rounding to decimals, interpolation, number-to-text and angle conversion as free
 * functions. The decimal functions scale by a power of ten, cut to an int and divide back, so
 * their range is that of an int divided by the scale. Text conversion is passed on to KEL::Math.
 */
#include "kvcore/KvMath.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "kelbase/KelMath.h"

namespace {

const size_t kTextBufferSize = 256;

// Truncation toward zero that stays defined for every double.
int TruncToInt(double dblX)
{
    // NaN fails both range checks below, and casting it to int is undefined, so it is caught
    // first.
    if (std::isnan(dblX))
        return 0;
    if (dblX >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (dblX <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(dblX);
}

int DecimalScale(unsigned uintDecimals)
{
    // Three decimals give 1000. Nine is the most that fits an int; from ten on the scale stays at
    // INT_MAX.
    return TruncToInt(std::pow(10.0, static_cast<double>(uintDecimals)));
}

} // namespace

int gRound(double dblX)
{
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return TruncToInt(dblX > 0 ? dblX + 0.5 : dblX - 0.5);
}

double gRound(double dblX, unsigned uintDecimals)
{
    return KEL::Math::hround(dblX, uintDecimals);
}

double gTrunc(double dblX, unsigned uintDecimals)
{
    if (uintDecimals == 0)
        return std::floor(dblX);
    int intScale = DecimalScale(uintDecimals);
    // Floor moves negative values down: -1.25 with one decimal scales to -12.5, drops to -13 and
    // gives -1.3.
    return TruncToInt(std::floor(intScale * dblX)) / static_cast<double>(intScale);
}

double floor(double dblX, unsigned uintDecimals)
{
    int intScale = DecimalScale(uintDecimals);
    double dblScaled = intScale * dblX;
    // Toward zero is downward for positive values; below zero go downward too.
    return TruncToInt(dblX > 0 ? dblScaled : std::floor(dblScaled)) / static_cast<double>(intScale);
}

double ceil(double dblX, unsigned uintDecimals)
{
    int intScale = DecimalScale(uintDecimals);
    // With one decimal, 1.21 scales to 12.1 and gives 1.3, while -1.25 scales to -12.5 and gives
    // -1.2.
    double dblScaled = intScale * dblX;
    // Toward zero is upward for values up to zero; above zero go upward too.
    return TruncToInt(dblX <= 0 ? dblScaled : std::ceil(dblScaled)) / static_cast<double>(intScale);
}

float linterp(float sngX0, float sngX, float sngX1, float sngY0, float sngY1)
{
    // X0 and X1 must differ, as their distance is the divisor. For X from 0 to 10 and Y from 100
    // to 200, X = 5 gives 500 / 10 + 100 = 150.
    float sngNum = (sngX - sngX0) * (sngY1 - sngY0);
    float sngQuot = sngNum / (sngX1 - sngX0);
    return sngQuot + sngY0;
}

double gFactorial(int intN)
{
    return KEL::Math::factorial(intN);
}

char* itoa(char* ptrBuffer, int intValue)
{
    return KEL::Math::itoa(ptrBuffer, intValue);
}

char* ltoa(char* ptrBuffer, long lngValue)
{
    return KEL::Math::ltoa(ptrBuffer, lngValue);
}

char* uitoa(char* ptrBuffer, unsigned int uintValue)
{
    return KEL::Math::uitoa(ptrBuffer, uintValue);
}

char* ultoa(char* ptrBuffer, unsigned long ulngValue)
{
    return KEL::Math::ultoa(ptrBuffer, ulngValue);
}

char* dtoa(char* ptrBuffer, double dblValue)
{
    return KEL::Math::dtoa(ptrBuffer, dblValue);
}

char* dtoa(char* ptrBuffer, double dblValue, unsigned uintDecimals)
{
    return KEL::Math::dtoa(ptrBuffer, dblValue, uintDecimals);
}

char* ftoa(char* ptrBuffer, float sngValue)
{
    return KEL::Math::ftoa(ptrBuffer, sngValue);
}

char* ftoa(char* ptrBuffer, float sngValue, unsigned uintDecimals)
{
    return KEL::Math::ftoa(ptrBuffer, sngValue, uintDecimals);
}

// Pies and instruments call these on several dialog threads: one text
// buffer per thread.
char* deg2rad(double dblDegrees, double& dblRadians)
{
    // The next call on the same thread overwrites the returned text, so copy it to keep it.
    thread_local char arrText[kTextBufferSize];
    dblRadians = dblDegrees * (3.1415926 / 180.0);
    std::snprintf(arrText, kTextBufferSize, "%6.6f", dblRadians);
    return arrText;
}

char* rad2deg(double dblRadians, double& dblDegrees)
{
    thread_local char arrText[kTextBufferSize];
    dblDegrees = dblRadians * (180.0 / 3.1415926);
    std::snprintf(arrText, kTextBufferSize, "%6.3f", dblDegrees);
    return arrText;
}
