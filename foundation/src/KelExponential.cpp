/*
 * Draws exponentially distributed numbers with scale m_dblBeta and gives their mean, variance and
 * density.
 */
#include "kelbase/KelExponential.h"

#include <cmath>

namespace KEL {

double KelExponential::next()
{
    if (!hasRNG())
        return -1.0;
    // Inverts the distribution function; a uniform of 0 would make the logarithm infinite. With
    // beta 2 and a uniform of 0.5 the draw is about 1.386.
    return -m_dblBeta * std::log(positiveUniform());
}

double KelExponential::mean() const
{
    return m_dblBeta;
}

double KelExponential::variance() const
{
    return m_dblBeta * m_dblBeta;
}

double KelExponential::density(double dblX) const
{
    return (1.0 / m_dblBeta) * std::exp(-dblX / m_dblBeta);
}

} // namespace KEL
