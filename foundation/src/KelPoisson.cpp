/*
 * Draws Poisson-distributed counts, returned as doubles, and gives the mean, variance and density
 * for the same lambda. A draw multiplies uniforms until the product falls below e^-lambda, and
 * turns to a rejection method only when that threshold is not above zero. Without a generator a
 * draw is -1.
 */
#include "kelbase/KelPoisson.h"

#include <cmath>
#include <limits>

#include "kelbase/KelMath.h"

namespace KEL {

double KelPoisson::next()
{
    if (!hasRNG())
        return -1.0;
    double dblL = std::exp(-m_dblLambda);
    if (dblL > 0.0) {
        double dblProduct = 1.0;
        for (double k = 0.0;; k += 1.0) {
            // With lambda 1 the threshold is about 0.368: uniforms 0.8, 0.5 and 0.6 give products
            // 0.8, 0.4 and 0.24, so the draw is 2.
            dblProduct *= uniform();
            if (dblProduct < dblL)
                return k;
        }
    }
    // e^-lambda underflows (about 745 and above): the product never falls
    // below it, so another method is needed.
    if (std::isnan(m_dblLambda) || std::isinf(m_dblLambda))
        return m_dblLambda;
    return rejectionDraw();
}

// Hormann's transformed rejection with squeeze (PTRS), exact for large
// lambda and a few uniforms per draw.
double KelPoisson::rejectionDraw()
{
    const double dblSqrt = std::sqrt(m_dblLambda);
    const double dblLogLambda = std::log(m_dblLambda);
    const double dblB = 0.931 + 2.53 * dblSqrt;
    const double dblA = -0.059 + 0.02483 * dblB;
    const double dblInvAlpha = 1.1239 + 1.1328 / (dblB - 3.4);
    const double dblVr = 0.9277 - 3.6224 / (dblB - 2.0);
    for (;;) {
        double dblU = uniform() - 0.5;
        double dblV = uniform();
        double dblUs = 0.5 - std::fabs(dblU);
        // A uniform of exactly 0 gives dblUs = 0, which the next step would divide by.
        if (dblUs <= 0.0)
            continue;
        double k = std::floor((2.0 * dblA / dblUs + dblB) * dblU + m_dblLambda + 0.43);
        // Accepts early, without the logarithms and lgamma of the full test below.
        if (dblUs >= 0.07 && dblV <= dblVr)
            return k;
        if (k < 0.0 || (dblUs < 0.013 && dblV > dblUs))
            continue;
        if (std::log(dblV) + std::log(dblInvAlpha) - std::log(dblA / (dblUs * dblUs) + dblB) <=
            -m_dblLambda + k * dblLogLambda - std::lgamma(k + 1.0))
            return k;
    }
}

double KelPoisson::mean() const
{
    return m_dblLambda;
}

double KelPoisson::variance() const
{
    return m_dblLambda;
}

double KelPoisson::density(double dblX) const
{
    // Written as a negation so that NaN gives 0 too.
    if (!(dblX >= 0.0))
        return 0.0;
    double dblK = Math::hround(dblX, 0);
    // Capped before the cast, because converting a double beyond the int range is undefined.
    int intK = dblK < double(std::numeric_limits<int>::max()) ? static_cast<int>(dblK)
                                                             : std::numeric_limits<int>::max();
    return std::exp(-m_dblLambda) * std::pow(m_dblLambda, intK) / Math::factorial(intK);
}

} // namespace KEL
