#pragma once

#include <cmath>

namespace KV {
namespace KvCalc {

// Rounding and cutting to a number of decimals, in doubles throughout so
// that no value or count falls outside an integer type.
namespace OpMath {

// The count rounded half away from zero; 0 when negative or not a number.
inline double DecimalCount(double dblCount)
{
    const double dblRounded = std::round(dblCount);
    return dblRounded > 0.0 ? dblRounded : 0.0;
}

// fnCut works on x scaled by 10^d. Past 2^52 a double has no fraction left
// to cut, and a scale that overflows leaves nothing to do either: x stays.
template <class Cut>
double ScaledCut(double dblValue, double dblCount, Cut fnCut)
{
    const double dblScale = std::pow(10.0, DecimalCount(dblCount));
    const double dblScaled = dblValue * dblScale;
    if (!std::isfinite(dblScaled) || std::fabs(dblScaled) >= 4503599627370496.0)
        return dblValue;
    // +0.0 turns a cut -0 into 0.
    return fnCut(dblScaled) / dblScale + 0.0;
}

} // namespace OpMath

// Half away from zero: (v*s + 0.5) cut toward zero, or (v*s - 0.5) for v <= 0.
inline double RoundToDecimals(double dblValue, double dblCount)
{
    return OpMath::ScaledCut(dblValue, dblCount, [dblValue](double dblScaled) {
        return std::trunc(dblValue > 0.0 ? dblScaled + 0.5 : dblScaled - 0.5);
    });
}

inline double TruncateToDecimals(double dblValue, double dblCount)
{
    return OpMath::ScaledCut(dblValue, dblCount, [](double dblScaled) { return std::trunc(dblScaled); });
}

// 0.0 where x*x < 1 (or x is not a number); not a number for x <= -1.
inline double InverseHyperbolicCosine(double dblValue)
{
    if (!(dblValue * dblValue >= 1.0))
        return 0.0;
    return dblValue >= 1.0 ? std::acosh(dblValue) : std::nan("");
}

// 0.0 within 0.000001 of the pole at +1 (or for not a number).
inline double InverseHyperbolicTangent(double dblValue)
{
    if (!(std::fabs(dblValue - 1.0) >= 0.000001))
        return 0.0;
    return std::log((1.0 + dblValue) / (1.0 - dblValue)) / 2.0;
}

// The double nearest to pi.
constexpr double kPi = 3.141592653589793;

inline bool IsInt32(double dblValue) { return dblValue >= -2147483648.0 && dblValue <= 2147483647.0; }

// x rounded half away from zero, and the size of its remainder by 2, all in
// doubles: no value falls outside an integer type, and a negative odd
// number is odd.
inline double RemainderOfHalf(double dblValue) { return std::fabs(std::fmod(std::round(dblValue), 2.0)); }
inline bool IsEven(double dblValue) { return RemainderOfHalf(dblValue) <= 0.001; }
inline bool IsOdd(double dblValue) { return RemainderOfHalf(dblValue) > 0.001; }

// n! of x rounded half away from zero; 0 for a negative n. Past 170 the
// product is infinite, so it is not formed.
inline double Factorial(double dblValue)
{
    const double dblN = std::round(dblValue);
    if (std::isnan(dblN))
        return dblN;
    if (dblN < 0.0)
        return 0.0;
    if (dblN > 170.0)
        return HUGE_VAL;
    double dblProduct = 1.0;
    for (double dblFactor = dblN; dblFactor >= 1.0; dblFactor -= 1.0)
        dblProduct *= dblFactor;
    return dblProduct;
}

// The remainder of the operands cut toward zero, with the dividend's sign.
// In doubles no division traps: a divisor cut to 0 gives not a number.
inline double Modulo(double dblDividend, double dblDivisor)
{
    return std::fmod(std::trunc(dblDividend), std::trunc(dblDivisor)) + 0.0;
}

} // namespace KvCalc
} // namespace KV
