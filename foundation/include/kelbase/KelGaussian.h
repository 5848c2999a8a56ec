/*
 * Declares a random source for the normal distribution, with its mean, variance and density.
 */
#pragma once

#include "kelbase/KelRandNumDist.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Normal distribution by Box-Muller (the first value of each pair).
class KELBASE_EXPORT KelGaussian : public KelRandNumDist {
public:
    KelGaussian() = default;

    double next() override;
    double mean() const override;
    double variance() const override;
    double density(double dblX) const override;

    double Get_dblMean() const { return m_dblMean; }
    // The non-const reference means a caller must pass a named double; a literal does not bind.
    void Set_dblMean(double& dblMean) { m_dblMean = dblMean; }
    double Get_dblSigma() const { return m_dblSigma; }
    void Set_dblSigma(double& dblSigma) { m_dblSigma = dblSigma; }

private:
    double m_dblMean = 0.0;
    double m_dblSigma = 1.0;
};

} // namespace KEL
