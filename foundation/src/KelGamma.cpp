/*
 * Draws gamma-distributed numbers with shape m_dblAlpha and scale m_dblBeta by the Marsaglia-Tsang
 * rejection method, and gives their mean, variance and density.
 */
#include "kelbase/KelGamma.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace KEL {

// Box-Muller transform; the first uniform must be above 0 for the logarithm.
double KelGamma::standardNormal()
{
    double dblU1 = positiveUniform();
    double dblU2 = uniform();
    return std::sqrt(-2.0 * std::log(dblU1)) * std::cos(2.0 * std::numbers::pi * dblU2);
}

double KelGamma::next()
{
    if (!hasRNG())
        return -1.0;
    // Written as a negation so that a NaN shape is caught too.
    if (!(m_dblAlpha > 0.0) || !std::isfinite(m_dblAlpha))
        return std::numeric_limits<double>::quiet_NaN();
    double dblShape = m_dblAlpha;
    double dblBoost = 1.0;
    // Shapes below 1 draw with shape + 1 and scale by u^(1/alpha).
    if (dblShape < 1.0) {
        dblBoost = std::pow(positiveUniform(), 1.0 / dblShape);
        dblShape += 1.0;
    }
    // Shape 0.5 is raised to 1.5, giving d of about 1.167 and c of about 0.309.
    double dblD = dblShape - 1.0 / 3.0;
    double dblC = 1.0 / std::sqrt(9.0 * dblD);
    for (;;) {
        double dblX;
        double dblV;
        do {
            dblX = standardNormal();
            // Draws with v at or below 0 are repeated, as log(v) is needed below.
            dblV = 1.0 + dblC * dblX;
        } while (dblV <= 0.0);
        dblV = dblV * dblV * dblV;
        double dblU = positiveUniform();
        double dblX2 = dblX * dblX;
        // The cheap polynomial test accepts most candidates, so the logarithms are seldom
        // computed.
        if (dblU < 1.0 - 0.0331 * dblX2 * dblX2 ||
            std::log(dblU) < 0.5 * dblX2 + dblD * (1.0 - dblV + std::log(dblV)))
            return dblD * dblV * m_dblBeta * dblBoost;
    }
}

double KelGamma::mean() const
{
    return m_dblAlpha * m_dblBeta;
}

double KelGamma::variance() const
{
    return m_dblBeta * m_dblBeta * m_dblAlpha;
}

double KelGamma::density(double dblX) const
{
    if (!(dblX >= 0.0))
        return 0.0;
    // Zero is handled apart because log(0) is infinite.
    if (dblX == 0.0) {
        if (m_dblAlpha < 1.0)
            return std::numeric_limits<double>::infinity();
        return m_dblAlpha == 1.0 ? 1.0 / m_dblBeta : 0.0;
    }
    // Summing logarithms avoids overflow of the gamma function for large shapes.
    return std::exp((m_dblAlpha - 1.0) * std::log(dblX) - dblX / m_dblBeta - std::lgamma(m_dblAlpha) -
                    m_dblAlpha * std::log(m_dblBeta));
}

} // namespace KEL
