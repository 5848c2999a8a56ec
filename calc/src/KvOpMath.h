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

} // namespace KvCalc
} // namespace KV
