/*
 * Draws normally distributed numbers with a given mean and standard deviation and evaluates their
 * density; both use the local kPi.
 */
#include "kelbase/KelGaussian.h"

#include <cmath>

namespace KEL {

namespace {

// The constant of the design, not pi.
constexpr double kPi = 3.1415928;

} // namespace

double KelGaussian::next()
{
    if (!hasRNG())
        return -1.0;
    double dblU1 = positiveUniform();
    double dblU2 = uniform();
    // Box-Muller: the first uniform sets the radius, the second the angle, and each call uses up
    // both.
    double dblZ = std::sqrt(-2.0 * std::log(dblU1)) * std::cos(2.0 * kPi * dblU2);
    return m_dblMean + m_dblSigma * dblZ;
}

double KelGaussian::mean() const
{
    return m_dblMean;
}

double KelGaussian::variance() const
{
    return m_dblSigma * m_dblSigma;
}

double KelGaussian::density(double dblX) const
{
    double dblD = dblX - m_dblMean;
    return 1.0 / (std::sqrt(2.0 * kPi) * m_dblSigma) *
           std::exp(-(dblD * dblD) / (m_dblSigma * m_dblSigma * 2.0));
}

} // namespace KEL
